#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/display/DevPanelLabels.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/start/ChooseEffectCardControll.h"
#include "game/run/winlose/WinloseBoxControll.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameSaveDataSet.h"
#include "game/state/records/MonsterInstInfo.h"
#include "support/GameHarness.h"

namespace {

using S = GroudGameState;
using VC = GUIManager::ViewCategory;
using VN = GUIManager::VieName;

engine::Node* At(GameHarness& game, const std::string& path) {
  const auto slash = path.find('/');
  for (engine::Node* root : game.World().RootNodes())
    if (root->Name() == path.substr(0, slash)) return root->FindChild(path.substr(slash + 1));
  return nullptr;
}
bool Shown(GameHarness& game, const std::string& path) {
  engine::Node* n = At(game, path);
  return n && n->ActiveSelf();
}

struct Case {
  int difficulty;
  const char* lead;
  int slot;
  int tea;
};

// A whole run through the real scenes and pages. The reward pages, the level strip and the story
// are stood in for by their run changes and their closers on the win page.
class WholeRun : public ::testing::TestWithParam<Case> {};

TEST_P(WholeRun, FromTheFirstChoiceThroughALossAndItsUndoToTheEndBox) {
  const Case c = GetParam();
  GameHarness game;
  game.LoadScene("battle");
  auto* ctl = game.World().Find("MainControll")->GetComponent<BallGroudBaseControll>();
  auto* start = At(game, "Pages/FirstWarrChooseView")->GetComponent<ChooseEffectCardControll>();
  auto* win = At(game, "Pages/WinLoseBox")->GetComponent<WinloseBoxControll>();
  ctl->isDebug = true;
  game.Step(30);

  // 1. Difficulty, lead, first core, guide.
  for (int i = 0; i < c.difficulty; ++i)
    ASSERT_TRUE(game.Click("Pages/FirstWarrChooseView/FirstWarriorBox/FirstGuideMsg/UPDiffBtn"));
  ASSERT_EQ(BaseData::ChooseGameDifficulty, c.difficulty);
  ASSERT_TRUE(game.Click(std::string("Pages/FirstWarrChooseView/FirstWarriorBox/Cards/") + c.lead));
  ASSERT_TRUE(game.Click("Pages/FirstWarrChooseView/FirstWarriorBox/SureChooseBtn"));
  ASSERT_TRUE(game.Click("Pages/FirstWarrChooseView/NewCoreBox/CoreOffer0"));
  ASSERT_TRUE(game.Click("Pages/FirstWarrChooseView/NewCoreBox/ExitNewCoreBoxBtn"));
  ASSERT_TRUE(game.StepUntil([&] { return game.ViewVisible("GamePlay", "GuideView"); }, 60, "the guide"));
  game.Step(30);
  ASSERT_TRUE(game.Click("Pages/GuideView/CloseBtn"));
  ASSERT_TRUE(game.Click("GameBaseUI/SpeedBtn"));
  ASSERT_TRUE(game.Click("GameBaseUI/SpeedBtn"));
  ASSERT_TRUE(game.ClickGuiButton(dev_panel_labels::kOneHitOff));
  ASSERT_TRUE(BaseData::IsCheatAttack);
  (void)start;

  // The strip's continue (or the story's end) sets up the win page; the strip may already have
  // handed over to it.
  auto awaitWinPage = [&] {
    EXPECT_TRUE(game.StepUntil(
        [&] {
          return game.ViewVisible("GamePlay", "ChangeOpearPlay") || game.ViewVisible("GamePlay", "GamePlayStoryView") ||
                 game.ViewVisible("GamePlay", "WinLoseBox");
        },
        60 * 120, "the strip, the story or the win page"));
    ctl->GameUICtl->HideUIPage(VC::GamePlay, VN::ChangeOpearPlay);
    ctl->GameUICtl->HideUIPage(VC::GamePlay, VN::GamePlayStoryView);
    ctl->GameUICtl->ShowUIPage(VC::GamePlay, VN::WinLoseBox);
    win->InitWinBox();
    game.Step(20);
  };
  // Takes every reward the win offers through its run change, closing as the reward page would.
  auto takeRewards = [&](int k) {
    const auto want = run_choices::RewardsForWin(k);
    const std::string box = "Pages/WinLoseBox/WinBox/Rewards/";
    EXPECT_EQ(Shown(game, box + "GetNew3CoreBtn"), want.coreChoice) << k;
    EXPECT_EQ(Shown(game, box + "GetNewWarrBtn"), want.newWarrior) << k;
    EXPECT_EQ(Shown(game, box + "GetCoreShopBtn"), want.coreShop) << k;
    EXPECT_EQ(Shown(game, box + "UPWarrBtn"), want.skillUpgrade) << k;
    if (want.coreChoice) {
      const auto offers = run_choices::DrawCoreOffers(3);
      if (!offers.empty()) run_choices::TakeCore(offers[0]);
      win->CloseGetNew3Core();
    }
    if (want.newWarrior) {
      const auto ids = run_choices::OfferWarriors(run_choices::NewWarriorCandidates(), false);
      if (!ids.empty()) run_choices::TakeNewWarrior(ids[0]);
      win->CloseNewWarrFn();
    }
    if (want.coreShop) win->CloseCoreShopFn();
    if (want.skillUpgrade) {
      run_choices::UpgradeSkill(0);
      win->CloseUPWarrFn();
    }
  };
  auto cont = [&] {
    game.Step(20);
    ASSERT_TRUE(game.Click("Pages/WinLoseBox/WinBox/WinContinueBtn"));
  };

  for (int k = 1; k <= 16; ++k) {
    SCOPED_TRACE(k);
    if (k == 5) {
      // 4. Fight 5 is lost to real hits, the one-hit rule off.
      ASSERT_TRUE(game.ClickGuiButton(dev_panel_labels::kOneHitOn));
      ASSERT_FALSE(BaseData::IsCheatAttack);
      ASSERT_TRUE(game.StepUntil([] { return BaseData::GroudState == S::WarriorDoAttack; }, 60 * 30, "fight 5"));
      // Kept low while the fight lasts: heals and shields would otherwise carry the fight. The
      // monster is made to outlast them, so the loss comes from its own hits, not a timer.
      if (auto* first = BaseData::MonsterObjectDic.First(); first && first->second && first->second->MonInfo)
        first->second->MonInfo->MonTotalHP = first->second->MonInfo->MonNowHP = 100000000;
      ASSERT_TRUE(game.StepUntil(
          [&] {
            if (!ctl->IsGameOVer && BaseData::MidHeartNowNum > 1) BaseData::MidHeartNowNum = 1;
            return Shown(game, "Pages/WinLoseBox/LoseBox") && game.ViewVisible("GamePlay", "WinLoseBox");
          },
          60 * 120, "the lose box"))
          << "state " << static_cast<int>(BaseData::GroudState) << ", heart " << BaseData::MidHeartNowNum << ", kills "
          << BaseData::MonsterKillNum << ", game over " << ctl->IsGameOVer << ", win page "
          << game.ViewVisible("GamePlay", "WinLoseBox") << ", strip "
          << game.ViewVisible("GamePlay", "ChangeOpearPlay");
      EXPECT_EQ(BaseData::MonsterKillNum, 4);
      ASSERT_TRUE(Shown(game, "Pages/WinLoseBox/LoseBox/BackBeforeBtn"));
      game.Step(20);
      // 5. Undo, the same win again, refight with the one-hit rule.
      ASSERT_TRUE(game.Click("Pages/WinLoseBox/LoseBox/BackBeforeBtn"));
      EXPECT_FALSE(ctl->IsGameOVer);
      EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.size(), 4u);
      takeRewards(4);
      ASSERT_TRUE(game.ClickGuiButton(dev_panel_labels::kOneHitOff));
      cont();
    }
    awaitWinPage();
    ASSERT_EQ(BaseData::MonsterKillNum, k);
    EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.size(), static_cast<std::size_t>(k));
    takeRewards(k);
    if (k < 16) cont();
  }
  EXPECT_TRUE(Shown(game, "Pages/WinLoseBox/EndBox"));
  const GameSaveDataSet& save = *BaseData::_GameSaveDataOne;
  EXPECT_EQ(save.FinishGameNum, 1);
  for (int slot = 0; slot < static_cast<int>(save.FinishDifficultyList.size()); ++slot)
    EXPECT_EQ(save.FinishDifficultyList[static_cast<std::size_t>(slot)], slot == c.slot ? c.difficulty : -1) << slot;
  EXPECT_EQ(BaseData::GameGold, c.tea);
}

INSTANTIATE_TEST_SUITE_P(Leads, WholeRun, ::testing::Values(Case{0, "NE0001-N", 0, 14}, Case{10, "ZHA0001-B", 1, 94}));

}  // namespace
