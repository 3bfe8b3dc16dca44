#include "game/data/UITextLanguages.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WorldSprites.h"
#include "game/data/GameUtilTools.h"
#include "game/data/LanguageTableReady.h"
#include "game/state/BaseData.h"

namespace {

// The text of key in the current language, or none when the table has no such row.
std::optional<std::string> TextOf(const std::string& key) {
  if (!BaseData::_GameLanguagesDict.ContainsKey(key)) return std::nullopt;
  return _GameUtilTools::GetLanguage(key);
}

void FillWhenEmpty(std::string& slot, const char* path) {
  if (slot.empty()) slot = path;
}

}  // namespace

void UITextLanguages::Awake() {
  FillWhenEmpty(oriFont, kSimplifiedFont);
  FillWhenEmpty(enFont, kSimplifiedFont);
  FillWhenEmpty(trcnFont, kTraditionalFont);
  FillWhenEmpty(jpFont, kJapaneseFont);
}

const std::string& UITextLanguages::FontFor(const std::string& code) const {
  if (code == "en") return enFont;
  if (code == "trcn") return trcnFont;
  if (code == "jp") return jpFont;
  return oriFont;
}

void UITextLanguages::Start() {
  // A widget added in code gets its slots after Awake; fill what is still empty.
  Awake();
  engine::Node& node = GetNode();
  if (auto* text = node.GetComponent<engine::UiText>()) {
    MakeLanguageTableReady();
    if (std::optional<std::string> value = TextOf(LangueKey)) {
      text->SetText(std::move(*value));
    } else {
      engine::Log::Info("<color=#ffffff>多语言表没找到对应的键：</color>" + LangueKey + "------------------------");
    }
    text->font = FontFor(BaseData::GameLanguages);
    // Spacing tuned for the old font squeezes the lines of the new ones together.
    if (text->lineSpacing <= -20) text->lineSpacing = -10;
  } else if (auto* stageText = node.GetComponent<engine::WorldText>()) {
    MakeLanguageTableReady();
    if (std::optional<std::string> value = TextOf(LangueKey)) stageText->SetText(std::move(*value));
    stageText->font = FontFor(BaseData::GameLanguages);
  }
  // A text that sizes itself changes its parent's layout: lay that out now, not a frame late.
  if (node.GetComponent<engine::ContentSizeFitter>()) {
    const engine::Node& parent = node.Parent() ? *node.Parent() : node;
    _GameUtilTools::RefreshContent(_GameUtilTools::GetContentSizeFitters(parent));
  }
}

void UITextLanguages::Bind(engine::Binder<UITextLanguages>& b) {
  b.Field("LangueKey", &UITextLanguages::LangueKey)
      .Field("oriFont", &UITextLanguages::oriFont)
      .Field("enFont", &UITextLanguages::enFont)
      .Field("trcnFont", &UITextLanguages::trcnFont)
      .Field("jpFont", &UITextLanguages::jpFont);
}
