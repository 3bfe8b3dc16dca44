/*
 * Draws the level strip from the number of wins in MonsterKillNum, then moves on to the story or
 * the win page. ShowLevelImage redraws the marks and arrows, and with isSkip set goes straight
 * into SureContinue; otherwise SureContinue waits for its own call. Both read the win count
 * afresh, so it must already include the fight just won.
 */
#include "game/run/progress/ChangeOpearPlayControll.h"

#include "engine/ui/Button.h"

#include "engine/core/Node.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/PageCall.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/run/progress/MiniLevelItem.h"
#include "game/run/progress/WinPageReturn.h"
#include "game/state/BaseData.h"

namespace {
using VC = GUIManager::ViewCategory;
using VN = GUIManager::VieName;
// Colour channels run from 0 to 1, so 164 of 255 is about 0.64.
constexpr engine::Color kArrowGrey{164.0f / 255.0f, 164.0f / 255.0f, 164.0f / 255.0f, 1};
constexpr engine::Color kArrowLit{1, 1, 1, 1};
}  // namespace

void ChangeOpearPlayControll::ShowLevelImage(bool isSkip) {
  for (std::size_t i = 0; i < SmallLevelList.size(); ++i)
    if (SmallLevelList[i]) SmallLevelList[i]->InitLevelItem(static_cast<int>(i));
  // All arrows go grey first, which clears the one lit on an earlier showing.
  for (const auto& arrow : LevelArrowList)
    if (arrow) arrow->SetColor(kArrowGrey);
  const int won = BaseData::MonsterKillNum;
  // One win lights index 0 and fifteen light index 14; 0 or 16 wins leave every arrow grey. The
  // size test covers a shorter list.
  if (won >= 1 && won <= 15 && static_cast<std::size_t>(won - 1) < LevelArrowList.size()) {
    if (const auto& arrow = LevelArrowList[static_cast<std::size_t>(won - 1)]) arrow->SetColor(kArrowLit);
  }
  if (isSkip) SureContinue();
}

void ChangeOpearPlayControll::SureContinue() {
  BallGroudModeControll* controller = GroudCtl.Get();
  GameUIController* ui = controller ? controller->GameUICtl.Get() : nullptr;
  if (ui) {
    // Both pages are hidden first, so the story page shown below is not hidden again.
    ui->HideUIPage(VC::GamePlay, VN::ChangeOpearPlay);
    ui->HideUIPage(VC::GamePlay, VN::GamePlayStoryView);
  }
  const int won = BaseData::MonsterKillNum;
  // A lost run goes to the win page even at 8 or 15 wins.
  const bool lost = controller && controller->IsGameOVer && BaseData::MidHeartNowNum <= 0;
  if (!lost && (won == 8 || won == 15)) {
    if (ui) ui->ShowUIPage(VC::GamePlay, VN::GamePlayStoryView);
    // Eight wins start the story with 2, fifteen with 3.
    CallPage(controller ? controller->StoryCtl : engine::Handle<engine::Behaviour>{}, "StoryCtl", "StartStory",
             won == 8 ? 2 : 3);
    return;
  }
  win_page_return::ShowWinPage(controller);
}

void ChangeOpearPlayControll::Bind(engine::Binder<ChangeOpearPlayControll>& b) {
  b.Field("GroudCtl", &ChangeOpearPlayControll::GroudCtl)
      .Field("OpearNameText", &ChangeOpearPlayControll::OpearNameText)
      .Field("BigLevelList", &ChangeOpearPlayControll::BigLevelList)
      .Field("SmallLevelList", &ChangeOpearPlayControll::SmallLevelList)
      .Field("LevelArrowList", &ChangeOpearPlayControll::LevelArrowList)
      .Method("ShowLevelImage", &ChangeOpearPlayControll::ShowLevelImageArg)
      .Method("SureContinue", &ChangeOpearPlayControll::SureContinue);
}
