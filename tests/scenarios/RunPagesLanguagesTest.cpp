/*
 * Takes one battle scene through three in-run pages in order: the strip between fights, a long
 * story and the core page with its offers. Each step writes the shared BaseData state first, then
 * opens a page by a controller call or a click, steps frames and reads back the visible texts and
 * counters. The order matters, since the story is reached by the strip's own continue button and
 * the pages before must be hidden before the core page opens. The whole walk repeats for each
 * language value.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/Node.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/cores/GameCoreControll.h"
#include "game/run/progress/ChangeOpearPlayControll.h"
#include "game/run/progress/GamePlayStoryControll.h"
#include "game/state/BaseData.h"
#include "game/state/rules/CoreRules.h"
#include "support/GameHarness.h"

namespace {

using VC = GUIManager::ViewCategory;
using VN = GUIManager::VieName;

// The strip, a story and the core page in the real battle scene, per language. With
// OPERA_RUN_PAGES_SCREENSHOT_DIR set, each page is drawn at 1920x1080 into that folder.
class RunPagesScene : public ::testing::TestWithParam<const char*> {
 protected:
  // The language is part of the file name, so the instances don't overwrite each other: page
  // "strip" under "en" becomes strip-en.png. Without the variable this does nothing and the test
  // runs its checks alone.
  void Save(GameHarness& game, const std::string& page) {
    const char* dir = std::getenv("OPERA_RUN_PAGES_SCREENSHOT_DIR");
    if (!dir) return;
    std::string error;
    EXPECT_TRUE(game.SavePng(std::string(dir) + "/" + page + "-" + GetParam() + ".png", &error)) << error;
  }
};

TEST_P(RunPagesScene, StripStoryAndCorePageOpenInTheBattleScene) {
  GameHarness::Options options;
  // Save looks at the same variable, so drawing and saving are switched on together.
  options.softwareRenderer = std::getenv("OPERA_RUN_PAGES_SCREENSHOT_DIR") != nullptr;
  GameHarness game(options);
  BaseData::GameLanguages = GetParam();
  game.LoadScene("battle");
  // The language is set before the load so that the scene starts up with it. This check stops the
  // test if loading put another value in its place.
  ASSERT_EQ(BaseData::GameLanguages, GetParam());
  auto* ctl = game.World().Find("MainControll")->GetComponent<BallGroudBaseControll>();
  ASSERT_NE(ctl, nullptr);
  GameUIController& ui = *ctl->GameUICtl;
  ui.HideUIPage(VC::GamePlay, VN::GuideView);
  ui.HideUIPage(VC::GamePlay, VN::FirstWarrChooseView);

  // The strip after three wins, waiting for its continue.
  BaseData::MonsterKillNum = 3;
  ui.ShowUIPage(VC::GamePlay, VN::ChangeOpearPlay);
  auto* strip = game.World().Find("ChangeOpearPlay")->GetComponent<ChangeOpearPlayControll>();
  ASSERT_NE(strip, nullptr);
  strip->ShowLevelImage(false);
  game.Step(30);
  EXPECT_TRUE(game.ViewVisible("GamePlay", "ChangeOpearPlay"));
  EXPECT_FALSE(game.Text("Pages/ChangeOpearPlay/Panel/Title").empty());
  Save(game, "strip");

  // Story 3 (the longest texts), all revealed by one press.
  BaseData::MonsterKillNum = 15;
  // The count became 15 while the strip was already open, so the story must be picked from the
  // value at the press.
  EXPECT_TRUE(game.Click("Pages/ChangeOpearPlay/Panel/ContinueBtn"));
  game.Step(20);
  EXPECT_TRUE(game.ViewVisible("GamePlay", "GamePlayStoryView"));
  auto* story = game.World().Find("GamePlayStoryView")->GetComponent<GamePlayStoryControll>();
  ASSERT_NE(story, nullptr);
  // A lower bound, because the 20 frames just stepped may already have moved the index on. After
  // the press the value is exact: 55.
  EXPECT_GE(story->StoryPageIndex, 50);
  ASSERT_TRUE(game.Click("Pages/GamePlayStoryView/NextBtn"));
  EXPECT_EQ(story->StoryPageIndex, 55);
  game.Step(30);
  EXPECT_FALSE(game.Text("Pages/GamePlayStoryView/Pages/StoryPage3_3_4/Text/Words").empty());
  Save(game, "story3");
  ui.HideUIPage(VC::GamePlay, VN::GamePlayStoryView);
  ui.HideUIPage(VC::GamePlay, VN::WinLoseBox);

  // The core page with three owned kinds, one seated.
  const auto kinds = CoreRules::DrawableCoreKinds();
  // The lines below index kinds 0 to 2, so a shorter list has to stop the test here.
  ASSERT_GE(kinds.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(run_choices::TakeBoxCore(kinds[i]));
  ASSERT_TRUE(run_choices::SeatCore(kinds[1]));
  BaseData::GameTicketNowNum = 4;
  ctl->ShowChooseCoreBox();
  game.Step(30);
  EXPECT_TRUE(game.ViewVisible("GamePlay", "UPCoreVIew"));
  // Three kinds are owned but one is seated, so the first number must be 1 and not 3.
  EXPECT_EQ(game.Text("Pages/UPCoreVIew/Panel/Header/CoreNum"), "1/4");
  EXPECT_EQ(game.Text("Pages/UPCoreVIew/Panel/Header/TicketNum"), "4");
  Save(game, "cores");
  ASSERT_TRUE(game.Click("Pages/UPCoreVIew/Panel/Header/GetNewCoreBtn"));
  game.Step(20);
  // Asking for new cores costs three tickets: 4 before the click, 1 after.
  EXPECT_EQ(BaseData::GameTicketNowNum, 1);
  Save(game, "coreoffers");
}

// The lambda puts the language itself into the test name in place of a running index.
INSTANTIATE_TEST_SUITE_P(Languages, RunPagesScene, ::testing::Values("en", "jp", "trcn"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
