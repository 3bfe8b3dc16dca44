#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/state/BaseData.h"
#include "game/state/records/MonsterAbilityEntry.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "support/GameHarness.h"
#include "support/RunPageSteps.h"

namespace {

using S = GroudGameState;

// What the run-start page would do: the lead (and helpers) into the run, then the guide's close.
BallGroudBaseControll& PrepareRun(GameHarness& game, const std::string& lead, int helpers) {
  auto* ctl = game.World().Find("MainControll")->GetComponent<BallGroudBaseControll>();
  auto own = [ctl](const std::string& id) {
    BaseData::WarrTmpCardBaseDic.Set(id, BaseData::WarrModelBaseDic.at(id)->Clone());
    ctl->CardInBox(id);
  };
  own(lead);
  BaseData::GameDpsWarrInfo = BaseData::WarrCardBaseDic.at(lead);
  BaseData::NowGameBaseOpear = BaseData::GameDpsWarrInfo->WarrOpearName;
  for (const auto& [id, card] : BaseData::WarrModelBaseDic)
    if (card->RoleType == WarrRoleEnum::helper && helpers-- > 0) own(id);
  return *ctl;
}

// OPERA_BATTLE_SCREENSHOT=file.png writes the stage mid-fight, OPERA_GUIDE_SCREENSHOT=file.png the guide
// page before the first fight; OPERA_BATTLE_LANGUAGE=en (or jp, trcn) plays it in that language.
TEST(BattleScenario, AFightFromTheGuideToTheKillAndAScreenshotMidFight) {
  GameHarness::Options options;
  options.softwareRenderer = true;
  GameHarness game(options);
  const char* language = std::getenv("OPERA_BATTLE_LANGUAGE");
  if (language) BaseData::GameLanguages = language;
  game.LoadScene("battle");
  if (language) {
    ASSERT_EQ(BaseData::GameLanguages, language);
  }
  BallGroudBaseControll& ctl = PrepareRun(game, "ZHA0001-B", 3);
  game.Step(30);
  EXPECT_TRUE(game.ViewVisible("GamePlay", "FirstWarrChooseView"));
  // The run-start page closes and opens the guide, as its last choice does.
  ctl.GameUICtl->HideUIPage(GUIManager::ViewCategory::GamePlay, GUIManager::VieName::FirstWarrChooseView);
  ctl.GameUICtl->ShowUIPage(GUIManager::ViewCategory::GamePlay, GUIManager::VieName::GuideView);
  game.Step(30);
  if (const char* out = std::getenv("OPERA_GUIDE_SCREENSHOT")) {
    std::string error;
    EXPECT_TRUE(game.SavePng(out, &error)) << error;
  }
  ASSERT_TRUE(game.Click("Pages/GuideView/CloseBtn"));
  EXPECT_EQ(BaseData::GroudState, S::WarrEnter);
  ASSERT_TRUE(game.StepUntil([] { return BaseData::GroudState == S::WarriorDoAttack; }, 60 * 10, "the fight"));
  BaseData::MidHeartMaxNum = 100000;
  BaseData::MidHeartNowNum = BaseData::MidHeartTotalMaxNum();
  auto* mon = BaseData::MonsterObjectDic.First()->second.Get();
  mon->MonInfo->MonTotalHP = mon->MonInfo->MonNowHP = 1000000;
  game.Step(60 * 4);
  EXPECT_GT(ctl.GroudView->FlyAttackParent->ChildCount() + ctl.GroudView->FlyMonAttackParent->ChildCount(), 0);
  if (const char* out = std::getenv("OPERA_BATTLE_SCREENSHOT")) {
    std::string error;
    EXPECT_TRUE(game.SavePng(out, &error)) << error;
  }
  BaseData::IsCheatAttack = true;
  ASSERT_TRUE(game.StepUntil([] { return BaseData::GroudState == S::TurnDone; }, 60 * 60, "the kill"));
  EXPECT_EQ(BaseData::MonsterKillNum, 1);
  // The strip passes straight on to the win page after a won fight.
  EXPECT_FALSE(game.ViewVisible("GamePlay", "ChangeOpearPlay"));
  EXPECT_TRUE(game.ViewVisible("GamePlay", "WinLoseBox"));
}

TEST(BattleScenario, ThornsEndingTheGameMidHitEndItOnce) {
  GameHarness game;
  game.LoadScene("battle");
  engine::LogCapture log;
  BallGroudBaseControll& ctl = PrepareRun(game, "LIAN0001-D", 0);
  ctl.TurnStartFn();
  ASSERT_TRUE(game.StepUntil([] { return BaseData::GroudState == S::WarriorDoAttack; }, 60 * 10, "the fight"));
  auto* mon = BaseData::MonsterObjectDic.First()->second.Get();
  // The monster's thorns answer every single character with more than the heart holds.
  mon->MonInfo->AbilityList.push_back({MonsterAbilityEnum::ThornsToWarrDamagePoint1, 1, 0, 0, {100000}});
  ASSERT_TRUE(game.StepUntil([&] { return ctl.IsGameOVer; }, 60 * 60, "the game over"));
  game.Step(120);
  EXPECT_EQ(BaseData::GroudState, S::WarrOutArena);
  EXPECT_TRUE(BaseData::_TimeIsPause);
  EXPECT_TRUE(game.ViewVisible("GamePlay", "WinLoseBox"));
  EXPECT_LE(log.Count("no page with ShowLoseBox"), 1);
  EXPECT_TRUE(BaseData::MonsterObjectDic.empty());
  EXPECT_TRUE(BaseData::WarrInstObjectDic.empty());
}

}  // namespace

namespace {

// The display's guide button mid-fight: the guide panel stands over the fight (it is no part of the
// run-start guide page, which is hidden by then), steps to its end, and leaves the fight paused
// with the continue button, which resumes it.
TEST(BattleGuide, TheGuideButtonShowsItsPanelOverTheFightAndEndsPausedWithTheContinueButton) {
  GameHarness game;
  game.LoadScene("battle");
  RunPageSteps run(game);
  ASSERT_TRUE(run.StartRun(0, "NE0001-N")) << run.Failure();
  game.Step(60);
  ASSERT_FALSE(BaseData::_TimeIsPause);
  ASSERT_TRUE(game.Click("GameBaseUI/GuideBtn"));
  engine::Node* panel = game.World().Find("MainControll")->GetComponent<BallGroudBaseView>()->GuideMainBox.Get();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(BaseData::_TimeIsPause);
  ASSERT_TRUE(panel->ActiveInHierarchy());
  for (int i = 0; i < 8 && panel->ActiveInHierarchy(); ++i) ASSERT_TRUE(game.Click(panel->Path() + "/NextBtn"));
  EXPECT_FALSE(panel->ActiveInHierarchy());
  EXPECT_TRUE(BaseData::_TimeIsPause);
  ASSERT_TRUE(game.World().Find("GameBaseUI")->FindChild("ContinueBtn")->ActiveInHierarchy());
  ASSERT_TRUE(game.Click("GameBaseUI/ContinueBtn"));
  EXPECT_FALSE(BaseData::_TimeIsPause);
}

}  // namespace
