/*
 * Drives the older title, the board level screen and the one-level screen as a player would: a
 * GameHarness loads a scene, clicks buttons by node path and steps frames, and the checks read
 * node texts, marks, captured log lines and BaseData. BaseData is static, so it outlives a scene
 * load and even a test; tests that depend on its level state start with ClearOlderState. A click
 * changes BaseData at once, but the scene change or the reply to a request arrives on a later
 * Step, so checks placed before the Step deliberately see the old scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/platform/AppLoop.h"
#include "engine/platform/Window.h"
#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameBaseData.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/LevelInfo.h"
#include "game/title/older/GroudLevelControll.h"
#include "game/title/older/LevelChooseItem.h"
#include "game/title/older/LevelControll.h"
#include "game/title/older/StartControll.h"
#include "support/GameHarness.h"

namespace {

// Throws instead of returning null, so a renamed or absent node ends the test with its name in the
// message rather than with a crash in a chained call.
engine::Node& NodeNamed(GameHarness& game, const char* name) {
  engine::Node* n = game.World().Find(name);
  if (!n) throw std::runtime_error(std::string("no node ") + name);
  return *n;
}

// Reads the mark's own flag, not its visibility through its parents. The mark must exist under the
// button, because the FindChild result is used unchecked.
bool Active(GameHarness& game, const std::string& button, const char* mark) {
  return NodeNamed(game, button.c_str()).FindChild(mark)->ActiveSelf();
}

// Which marks each button shows, as "L" (lock), "N" (new + monster), "M" (monster), "F" (finished).
std::string Marks(GameHarness& game) {
  // Builds one group per button, letters in the order L, N, F, M and "-" for none. A new level
  // followed by four locked ones reads "NM L L L L".
  std::string out;
  for (int i = 1; i <= 5; ++i) {
    const std::string b = "Level" + std::to_string(i);
    std::string m;
    if (Active(game, b, "LockTip")) m += "L";
    if (Active(game, b, "NewTip")) m += "N";
    if (Active(game, b, "FinishTip")) m += "F";
    if (Active(game, b, "MonIco")) m += "M";
    out += (i > 1 ? " " : "") + (m.empty() ? std::string("-") : m);
  }
  return out;
}

// Emptying the unlock list matters most: a level screen that loads with no codes fills in "1",
// "0", "0", "0", "0", while any codes left by an earlier test would be kept. Other BaseData
// members, such as BaseLoadData and _GameDataOne, are not reset here.
void ClearOlderState() {
  BaseData::LevelUnLockInfo.clear();
  BaseData::LevelDic = {};
  BaseData::EndLessNum = 0;
  BaseData::IsEndLess = false;
}

TEST(OlderFrontEnd, AnEmptyUnlockListOpensLevelOneAndNamelessButtonsKeepTheirText) {
  GameHarness game;
  ClearOlderState();
  BaseData::EndLessNum = 1500;
  // Created before the load, because the line about missing level names is written while the scene
  // loads.
  engine::LogCapture capture;
  game.LoadScene("level1");
  EXPECT_EQ(BaseData::LevelUnLockInfo, (std::vector<std::string>{"1", "0", "0", "0", "0"}));
  EXPECT_EQ(Marks(game), "NM L L L L");
  EXPECT_EQ(game.Text("Level1/Label"), "第1关");
  // With LevelDic empty all five levels lack a name, and they share a single log line instead of
  // giving five.
  EXPECT_EQ(capture.Count("no level name row for level 1, 2, 3, 4, 5"), 1);
  EXPECT_EQ(game.Text("Canvas/EndNumText"), "目前进度:1500");
  // Green follows the endless progress in thousandths: 1500 would give 1.5 and is held at 1.0,
  // while 250 further down gives 0.25.
  const engine::Color c = NodeNamed(game, "EndNumText").GetComponent<engine::UiText>()->GetColor();
  EXPECT_EQ(c.g, 1.0f) << "green is clamped to the colour range";
  EXPECT_EQ(c.r, 0.0f);

  // Every code shows its marks; an unknown code none; a button past the codes is locked.
  ClearOlderState();
  // Four codes for five buttons: "3" gives FM, "2" gives M, "1" gives NM, the unknown "7" gives
  // "-", and the fifth button, having no code, shows the lock.
  BaseData::LevelUnLockInfo = {"3", "2", "1", "7"};
  BaseData::EndLessNum = 250;
  game.LoadScene("level1");
  EXPECT_EQ(Marks(game), "FM M NM - L");
  // The missing fifth code is treated as locked for display only; the list is not padded to five.
  EXPECT_EQ(BaseData::LevelUnLockInfo.size(), 4u);
  EXPECT_FLOAT_EQ(NodeNamed(game, "EndNumText").GetComponent<engine::UiText>()->GetColor().g, 0.25f);
}

TEST(OlderFrontEnd, LevelButtonsOfTheOneLevelScreenEnterANewLevelAndReloadLevelOne) {
  GameHarness game;
  ClearOlderState();
  BaseData::LevelUnLockInfo = {"2", "1", "0", "0", "0"};
  // Starts as true so that the check after the click proves that choosing a level clears it.
  BaseData::IsEndLess = true;
  game.LoadScene("level1");
  engine::LogCapture capture;
  ASSERT_TRUE(game.Click("Canvas/Levels/Level3"));  // locked: stays locked, still loads
  EXPECT_EQ(BaseData::LevelUnLockInfo[2], "0");
  EXPECT_TRUE(capture.Contains("goto level3"));
  EXPECT_FALSE(BaseData::IsEndLess);
  game.Step();
  // This screen loads "level1" whichever button was pressed; the chosen number shows up only in
  // the log line.
  EXPECT_EQ(game.SceneName(), "level1");
  ASSERT_TRUE(game.Click("Canvas/Levels/Level2"));
  // Entering a new level turns its code from "1" to "2" at the click, before the scene reloads.
  EXPECT_EQ(BaseData::LevelUnLockInfo, (std::vector<std::string>{"2", "2", "0", "0", "0"}));
  game.Step();
  // The reloaded screen draws its marks from the changed list, so Level2 has lost its N.
  EXPECT_EQ(Marks(game), "M M L L L");

  ASSERT_TRUE(game.Click("Canvas/EndLessBtn"));
  EXPECT_TRUE(BaseData::IsEndLess);
  EXPECT_TRUE(capture.Contains("GotoEndLess"));
  game.Step();
  EXPECT_EQ(game.SceneName(), "endlevel");
  EXPECT_EQ(game.SceneBuildIndex(), 9);

  game.LoadScene("level1");
  ASSERT_TRUE(game.Click("Canvas/BackBtn"));
  game.Step();
  EXPECT_EQ(game.SceneName(), "start");
  // The earlier endless click left this true; without the reset the next check would pass even if
  // this button did nothing.
  BaseData::IsEndLess = false;
  ASSERT_TRUE(game.Click("Canvas/StartPage/EndLessBtn"));  // the board screen's endless button
  EXPECT_TRUE(BaseData::IsEndLess);
  game.Step();
  EXPECT_EQ(game.SceneName(), "endlevel");
}

TEST(OlderFrontEnd, TheBoardLevelScreenLoadsEachLevelsSceneAndRefusesIdsOutsideOneToFive) {
  GameHarness game;
  ClearOlderState();
  game.LoadScene("start");
  // A fresh player: the settings' default codes.
  EXPECT_EQ(BaseData::LevelUnLockInfo, (std::vector<std::string>{"1", "0", "0", "0", "0"}));
  EXPECT_EQ(Marks(game), "NM L L L L");
  ASSERT_TRUE(game.Click("Canvas/StartPage/Levels/Level2"));
  // The locked level keeps its "0", yet its scene still loads on the next Step.
  EXPECT_EQ(BaseData::LevelUnLockInfo[1], "0");
  game.Step();
  EXPECT_EQ(game.SceneName(), "groudlevel2");

  // Three codes only (an older settings file): level 4 has no code to change and still loads.
  game.LoadScene("start");
  BaseData::LevelUnLockInfo = {"1", "0", "0"};
  auto* screen = NodeNamed(game, "ManinControll").GetComponent<GroudLevelControll>();
  ASSERT_NE(screen, nullptr);
  engine::LogCapture capture;
  // Called directly because the ids lie just outside 1 to 5 on both sides, plus a negative one;
  // each must log once, hence the count of 3.
  for (int bad : {0, 6, -1}) screen->ChooseLevel(bad);
  // Two frames give a wrongly requested load time to show itself.
  game.Step(2);
  EXPECT_EQ(game.SceneName(), "start");
  EXPECT_EQ(capture.Count("nothing loads"), 3);
  screen->ChooseLevel(1);
  // Level 1 maps to index 0, whose "1" becomes "2" at once, although the load it asked for is
  // about to be replaced.
  EXPECT_EQ(BaseData::LevelUnLockInfo, (std::vector<std::string>{"2", "0", "0"}));
  screen->ChooseLevel(4);  // the last request wins
  game.Step();
  EXPECT_EQ(game.SceneName(), "groudlevel4");
  // Level 4 would be index 3, past the end of three codes, so the list neither changes nor grows.
  EXPECT_EQ(BaseData::LevelUnLockInfo, (std::vector<std::string>{"2", "0", "0"}));
}

TEST(OlderFrontEnd, ALevelButtonWithoutTheOneLevelScreenLogsAndDoesNothing) {
  GameHarness game;
  ClearOlderState();
  game.LoadScene("start");
  auto* item = NodeNamed(game, "Level1").GetComponent<LevelChooseItem>();
  ASSERT_NE(item, nullptr);
  engine::LogCapture capture;
  item->ChooseLevel();  // "ManinControll" here carries the board screen, not the one-level screen
  EXPECT_TRUE(capture.Contains("\"ManinControll\" has no LevelControll"));
  // Renaming the node makes the lookup by name fail, which reaches the other early exit: no object
  // at all, rather than an object without the component.
  NodeNamed(game, "ManinControll").SetName("Other");
  item->ChooseLevel();
  EXPECT_TRUE(capture.Contains("no object \"ManinControll\""));
  game.Step(2);
  EXPECT_EQ(game.SceneName(), "start");
  // Still "1": a successful entry would have made it "2".
  EXPECT_EQ(BaseData::LevelUnLockInfo[0], "1");
}

TEST(OlderFrontEnd, TheSceneChangerPlaysItsTransitionThenLoadsTheNextBuildIndex) {
  GameHarness game;
  game.LoadScene("start");
  engine::LogCapture capture;
  ASSERT_TRUE(game.Click("Canvas/StartPage/StartBtn"));
  EXPECT_TRUE(capture.Contains("start"));
  game.Step();
  EXPECT_EQ(NodeNamed(game, "Transition").GetComponent<engine::Animator>()->CurrentState(), "close");
  // With the Step above, 51 frames have passed since the click and the old scene must still be
  // there; the next wait allows 20 more for the load.
  game.Step(50);  // under the second of transitionTime
  EXPECT_EQ(game.SceneName(), "start");
  ASSERT_TRUE(game.StepUntil([&] { return game.SceneName() == "level1"; }, 20, "level1 after the transition"));

  game.LoadScene("groudlevel5");
  ASSERT_TRUE(game.Click("Canvas/NextBtn"));
  ASSERT_TRUE(game.StepUntil([&] { return game.SceneName() == "endlevel"; }, 70, "endlevel"));
  ASSERT_TRUE(game.Click("Canvas/NextBtn"));
  // As many frames as the successful change was allowed, so the transition has run out before the
  // log is checked. "endlevel" has build index 9, so the next one asked for is 10.
  game.Step(70);
  EXPECT_EQ(game.SceneName(), "endlevel");
  EXPECT_TRUE(capture.Contains("no scene with build index 10"));
  // Leaving by the home button must still work after the failed change.
  ASSERT_TRUE(game.Click("Canvas/HomeBtn"));
  game.Step();
  EXPECT_EQ(game.SceneName(), "start");
}

TEST(OlderFrontEnd, TheOlderTitleShowsTheVersionAndItsRequestsFillTheDataTheyName) {
  GameHarness game;
  ClearOlderState();
  game.LoadScene("start");
  EXPECT_EQ(game.Text("Canvas/StartPage/VerText"), "Ver:" + engine::ApplicationVersion());
  auto* title = NodeNamed(game, "StartControll").GetComponent<StartControll>();
  ASSERT_NE(title, nullptr);
  engine::LogCapture capture;
  const std::string path = title->GetFilePath("/gamedata.txt");
  EXPECT_EQ(path, _GameUtilTools::TruePath() + "/gamedata.txt");
  EXPECT_TRUE(capture.Contains("filePath=" + path));

  const auto dir = game.PlayerDir() / "JSON";
  std::filesystem::create_directories(dir);
  // Level 2 is listed before level 1, so finding "空城计" under 1 proves that rows are keyed by
  // LevelNum and not by position.
  std::ofstream(dir / "levels.json")
      << R"([{"LevelNum": 2, "LevelName": "长坂坡"}, {"LevelNum": 1, "LevelName": "空城计"}])";
  std::ofstream(dir / "base.json") << R"({"MonNextDownTime": 42})";
  std::ofstream(dir / "broken.json") << R"([{"LevelNum": 1}, {"LevelNum": 1}])";
  const std::string at = "file://" + dir.string() + "/";
  // The second argument selects what the reply fills: 4 the level table, 5 BaseLoadData, 1 the
  // settings.
  title->WebGetData(at + "levels.json", 4);
  title->WebGetData(at + "base.json", 5);
  EXPECT_EQ(BaseData::LevelDic.Count(), 0u) << "a GET completes on a later frame";
  game.Step();
  ASSERT_EQ(BaseData::LevelDic.Count(), 2u);
  EXPECT_EQ(BaseData::LevelDic.at(1)->LevelName, "空城计");
  EXPECT_TRUE(capture.Contains("BaseData.LevelDic=2"));
  ASSERT_NE(BaseData::BaseLoadData, nullptr);
  EXPECT_EQ(BaseData::BaseLoadData->MonNextDownTime, 42);
  EXPECT_TRUE(capture.Contains("BaseData.BaseLoadData=42"));

  // Malformed, missing, foreign or of another kind: logged, and nothing changes.
  title->WebGetData(at + "broken.json", 4);
  title->WebGetData(at + "none.json", 4);
  title->WebGetData("https://example.com/levels.json", 4);
  // The file itself is good and was accepted as kind 4, so here it is the kind alone that stops
  // it.
  title->WebGetData(at + "levels.json", 3);
  game.Step();
  // Still the two rows of the good file: the list with a duplicate is refused as a whole and does
  // not replace the table with a partial one.
  EXPECT_EQ(BaseData::LevelDic.Count(), 2u);
  EXPECT_TRUE(capture.Contains("LevelNum 1 appears twice"));
  EXPECT_TRUE(capture.Contains("none.json: in neither the per-user nor the packaged data"));
  EXPECT_TRUE(capture.Contains("https://example.com/levels.json: cannot connect"));

  // Kind 1 ignores the text and installs the default settings, unsaved.
  BaseData::LevelUnLockInfo = {"3", "3", "3", "3", "3"};
  title->WebGetData(at + "base.json", 1);
  game.Step();
  EXPECT_EQ(BaseData::_GameDataOne, BaseData::NewgameDateSet);
  EXPECT_EQ(BaseData::LevelUnLockInfo, BaseData::NewgameDateSet->UnLockInfo);
  EXPECT_EQ(BaseData::GameUniqueID, BaseData::NewgameDateSet->GameUniqueID);

  // The level names now reach the one-level screen's buttons.
  game.LoadScene("level1");
  // LevelDic was filled while "start" was loaded and survives the scene change. It has rows for 1
  // and 2 only, so Level3 keeps its own text.
  EXPECT_EQ(game.Text("Level1/Label"), "空城计");
  EXPECT_EQ(game.Text("Level2/Label"), "长坂坡");
  EXPECT_EQ(game.Text("Level3/Label"), "第3关");

  // A reply for a title that is gone (the scene changed) is dropped.
  game.LoadScene("start");
  // Fetched again because the earlier pointer belongs to a title of a scene that has since been
  // unloaded.
  title = NodeNamed(game, "StartControll").GetComponent<StartControll>();
  title->WebGetData(at + "base.json", 1);
  // Cleared after the request is made, so a value found at the end could have come only from the
  // late reply.
  BaseData::_GameDataOne = nullptr;
  game.LoadScene("level1");
  game.Step(2);
  EXPECT_EQ(BaseData::_GameDataOne, nullptr);

  // Makes sure the request seen below comes from the click and not from something earlier.
  ASSERT_FALSE(engine::QuitRequested());
  game.LoadScene("start");
  ASSERT_TRUE(game.Click("Canvas/StartPage/ExitBtn"));
  EXPECT_TRUE(engine::QuitRequested());
  // The quit request is global rather than part of this harness, so it is withdrawn before another
  // test can see it.
  engine::ClearQuitRequest();
}

}  // namespace
