#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/display/GUIManager.h"
#include "game/state/Enums.h"

namespace engine {
class Behaviour;
class Button;
class Node;
class UiText;
}  // namespace engine
struct GameCoreEffectBaseItem;

// Steps the four reward pages share: the re-roll line, the effect sound, rarity frames and the
// hand-back to the win page.
namespace reward_steps {
// The re-roll button and its line from the run's budget; usable=false disables the button even with
// re-rolls left. The shop adds its note that unbought offers are replaced.
void ReRollLine(const engine::Handle<engine::Button>& button, const engine::Handle<engine::UiText>& text,
                bool usable = true, bool shopNote = false);
// PlaySfx of the scene's battle controller; a warning when the scene has none.
void PlaySfx(const std::string& clip);
// Shows only the frame at index rare; an index outside the list shows none.
void ShowRarityFrame(const std::vector<engine::Handle<engine::Node>>& frames, int rare);
// The table row of a kind, null (with a warning naming the page) when the table has none.
const GameCoreEffectBaseItem* CoreRow(CoreEffectEnum kind, std::string_view page);
// Calls the win page's closer; without a win page in the scene the view is hidden here, so a page
// opened on its own still closes.
void CloseThroughWinPage(const engine::Handle<engine::Behaviour>& winPage, std::string_view closer,
                         GUIManager::VieName view);
void HideView(GUIManager::VieName view);
void SetText(const engine::Handle<engine::UiText>& text, std::string value);
void SetShown(const engine::Handle<engine::Node>& node, bool shown);
}  // namespace reward_steps
