// TITLE_SCREENSHOTS=folder writes the title in each language and each of its pages as PNGs, drawn by
// the software renderer, to look at. Without it the test is skipped.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"
#include "support/GameHarness.h"

namespace {

// Click has already run one frame, so a picture shows the page at least three frames after the
// last click. A failed save is only an EXPECT, so the tour goes on to the next page.
void Shot(GameHarness& game, const std::string& folder, const std::string& name) {
  game.Step(2);
  std::string error;
  EXPECT_TRUE(game.SavePng(folder + "/" + name + ".png", &error)) << error;
}

TEST(TitleScreenshots, EveryLanguageAndEveryPage) {
  const char* folder = std::getenv("TITLE_SCREENSHOTS");
  if (!folder) GTEST_SKIP() << "set TITLE_SCREENSHOTS to a folder to write the pictures";
  GameHarness::Options options;
  options.softwareRenderer = true;
  for (const char* code : {"cn", "en", "trcn", "jp"}) {
    // A harness for each language: its constructor resets BaseData and makes an empty player
    // folder, so no language starts from another's save. It is destroyed at the end of the pass,
    // before the next one is made.
    GameHarness game(options);
    _GameUtilTools::LoadGameDateOne();
    BaseData::GameLanguages = code;
    _GameUtilTools::SaveGameBaseDate();
    game.LoadScene("startRoud");
    // Set after the load, so nothing the scene load does can replace it; the frames in Shot then
    // run with it.
    BaseData::GameGold = 40;
    Shot(game, folder, std::string("title_") + code);
    // Every later click needs the page this one opens, so a miss ends the whole test, remaining
    // languages included.
    ASSERT_TRUE(game.Click("Canvas/StartPage/Menu/TeaBtn"));
    // 30 frames at the default dt of 1/60 give the page half a second to open.
    game.Step(30);
    Shot(game, folder, std::string("tea_") + code);
    ASSERT_TRUE(game.Click("Canvas/TeaPage/BackBtn"));
    game.Step(30);
    ASSERT_TRUE(game.Click("Canvas/StartPage/Menu/BaikeBtn"));
    game.Step(30);
    Shot(game, folder, std::string("baike_") + code);
    ASSERT_TRUE(game.Click("Canvas/BaiKeView/BackBtn"));
    game.Step(30);
    ASSERT_TRUE(game.Click("Canvas/StartPage/Menu/SettingBtn"));
    game.Step(30);
    ASSERT_TRUE(game.Click("Canvas/SettingView/ResBtn"));
    Shot(game, folder, std::string("settings_") + code);
    ASSERT_TRUE(game.Click("Canvas/SettingView/CancelBtn"));
    game.Step(30);
    ASSERT_TRUE(game.Click("Canvas/StartPage/Jukebox/PlaySongBtn"));
    game.Step(5);
    Shot(game, folder, std::string("jukebox_") + code);
    ASSERT_TRUE(game.Click("Canvas/StartPage/Menu/StartBtn"));
    game.Step(30);
    Shot(game, folder, std::string("story1_") + code);
    // Each Click runs one frame, so these two presses land on successive frames.
    ASSERT_TRUE(game.Click("Canvas/GameStoryView/NextBtn"));
    ASSERT_TRUE(game.Click("Canvas/GameStoryView/NextBtn"));
    game.Step(60);
    Shot(game, folder, std::string("story2_") + code);
    ASSERT_TRUE(game.Click("Canvas/GameStoryView/NextBtn"));
    ASSERT_TRUE(game.Click("Canvas/GameStoryView/NextBtn"));
    Shot(game, folder, std::string("story3_") + code);
  }
}

}  // namespace
