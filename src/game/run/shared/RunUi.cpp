/*
 * Forwards text writing to hud_text and word lookup to _GameUtilTools, so the run pages share one
 * entry point for both.
 */
#include "game/run/shared/RunUi.h"

#include "engine/ui/UiText.h"
#include "game/battle/hud/HudText.h"
#include "game/data/GameUtilTools.h"

namespace run_ui {

void SetText(const engine::Handle<engine::UiText>& text, std::string value) { hud_text::Set(text, std::move(value)); }

std::string Words(std::string_view id) { return _GameUtilTools::GetLanguage(id); }

}  // namespace run_ui
