/*
 * Small steps the reward pages call to set texts, show nodes, play sounds and close themselves.
 * They keep no state between calls: the re-roll line reads its count from BaseData, while sound
 * and hiding look up the battle controller in the current world when they run.
 */
#include "game/run/rewards/RewardSteps.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/PageCall.h"
#include "game/battle/hud/HudText.h"
#include "game/data/GameUtilTools.h"
#include "game/display/GameUIController.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"

namespace reward_steps {

namespace {

// Null when there is no current world, no MainControll node or no controller on it, so callers
// have to test the result.
BallGroudBaseControll* Controller() {
  if (!engine::World::HasCurrent()) return nullptr;
  engine::Node* main = engine::World::Current().Find("MainControll");
  return main ? main->GetComponent<BallGroudBaseControll>() : nullptr;
}

// The search resumes behind the inserted text, so a replacement that contains the pattern is not
// replaced again. The pattern must not be empty, because it would match at each position and the
// loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

}  // namespace

void SetText(const engine::Handle<engine::UiText>& text, std::string value) { hud_text::Set(text, std::move(value)); }

void SetShown(const engine::Handle<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

void ReRollLine(const engine::Handle<engine::Button>& button, const engine::Handle<engine::UiText>& text, bool usable,
                bool shopNote) {
  const int left = BaseData::TurnReRollCoreNum;
  // The button needs both a re-roll left and the caller's consent; the text below depends on the
  // count alone.
  if (button) button->SetInteractable(left > 0 && usable);
  if (left <= 0) {
    SetText(text, _GameUtilTools::GetLanguage("reward_reroll_none"));
    return;
  }
  // With 3 re-rolls left, "[num]" in the translated line becomes "3".
  std::string line = ReplaceAll(_GameUtilTools::GetLanguage("newUI_text6"), "[num]", std::to_string(left));
  if (shopNote) line += _GameUtilTools::GetLanguage("reward_list_comma") + _GameUtilTools::GetLanguage("newUI_text7");
  SetText(text, std::move(line));
}

void PlaySfx(const std::string& clip) {
  if (BallGroudBaseControll* c = Controller()) {
    c->PlaySfx(clip);
    return;
  }
  engine::Log::Warningf("reward page: no battle controller to play \"{}\"", clip);
}

void ShowRarityFrame(const std::vector<engine::Handle<engine::Node>>& frames, int rare) {
  for (const auto& frame : frames) SetShown(frame, false);
  // With four frames, 3 shows the last one, while 4 or -1 leaves them all hidden.
  if (rare >= 0 && rare < static_cast<int>(frames.size())) SetShown(frames[static_cast<std::size_t>(rare)], true);
}

const GameCoreEffectBaseItem* CoreRow(CoreEffectEnum kind, std::string_view page) {
  const auto* row = BaseData::GameCoreEffectBaseDic.Find(kind);
  // Both a missing key and an empty entry count as no row. The pointer returned does not own the
  // row.
  if (row && *row) return row->get();
  engine::Log::Warningf("{}: core {} has no row in the core table", page, EnumToString(kind));
  return nullptr;
}

void HideView(GUIManager::VieName view) {
  if (BallGroudBaseControll* c = Controller())
    if (c->GameUICtl) c->GameUICtl->HideUIPage(GUIManager::ViewCategory::GamePlay, view);
}

void CloseThroughWinPage(const engine::Handle<engine::Behaviour>& winPage, std::string_view closer,
                         GUIManager::VieName view) {
  // A false result from CallPage is taken to mean that the win page did not handle the close, so
  // the view is hidden directly.
  if (!CallPage(winPage, "WinloseCtl", closer)) HideView(view);
}

}  // namespace reward_steps
