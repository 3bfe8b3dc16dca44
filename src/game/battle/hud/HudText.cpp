/*
 * Writes run-time texts together with the font of the current language.
 */
#include "game/battle/hud/HudText.h"

#include "engine/ui/UiText.h"
#include "game/data/UITextLanguages.h"
#include "game/state/BaseData.h"

namespace hud_text {

// Any language code other than these two gets the simplified font.
const char* LanguageFont() {
  if (BaseData::GameLanguages == "trcn") return UITextLanguages::kTraditionalFont;
  if (BaseData::GameLanguages == "jp") return UITextLanguages::kJapaneseFont;
  return UITextLanguages::kSimplifiedFont;
}

// The font is set again at each write, so a language change shows from the next one.
void Set(const engine::Handle<engine::UiText>& text, std::string value) {
  if (!text) return;
  text->SetText(std::move(value));
  text->font = LanguageFont();
}

}  // namespace hud_text
