/*
 * Covers loading, upgrading and writing the player's save file. Each test puts a file, or an
 * obstacle, in place, calls LoadGameSaveDateOne and compares the static state in BaseData, the log
 * and the text left on disk. An older save is rewritten as version 4 during the load, while a
 * version 4 save stays as it is. BaseData keeps its values between calls, so what a test sets
 * beforehand is what a new save is made from when no usable one exists.
 */
#include <nlohmann/json.hpp>

#include "DataFixture.h"
#include "engine/core/Log.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameSaveDataSet.h"

namespace {

using Save = DataTest;
using nlohmann::ordered_json;

constexpr const char* kSave = "save/savedata.txt";

// Level, experience and gold are quoted text in the file but numbers in the state, so "57" has to
// arrive as 57.
TEST_F(Save, AVersion3SaveLoadsAndIsWrittenBackAsVersion4) {
  WriteUserFile(kSave, R"({"GameUniqueID":"id3","GameLevel":"2","GameExp":"5","GameGold":"57","SaveVersion":3,)"
                       R"("FinishGameNum":1,"FinishDifficultyList":[3,-1],"BuyTeaItemList":{"UPCoreHP":2}})");
  engine::LogCapture capture;
  _GameUtilTools::LoadGameSaveDateOne();
  EXPECT_EQ(BaseData::GameGold, 57);
  EXPECT_EQ(BaseData::GameLevel, 2);
  EXPECT_EQ(BaseData::GameExp, 5);
  EXPECT_EQ(BaseData::GameUniqueID, "id3");
  ASSERT_NE(BaseData::CapableActiveDic.Find(CapableItemEnum::UPCoreHP), nullptr);
  EXPECT_EQ(BaseData::CapableActiveDic.at(CapableItemEnum::UPCoreHP), 2);
  EXPECT_TRUE(capture.Contains("EndLoadCheck SaveVersion=3"));
  EXPECT_TRUE(capture.Contains("升级版本4"));
  EXPECT_TRUE(capture.Contains("SaveGamesaveDateOne保存成功"));

  // Comparing raw text also fixes the key order, the quoted numbers and the lack of spaces. The
  // difficulty list keeps its 3 and -1 and gains eight more -1 to reach ten entries.
  EXPECT_EQ(ReadUserFile(kSave),
            R"({"GameUniqueID":"id3","GameLevel":"2","GameExp":"5","GameGold":"57","SaveVersion":4,)"
            R"("FinishGameNum":1,"FinishDifficultyList":[3,-1,-1,-1,-1,-1,-1,-1,-1,-1],)"
            R"("BuyTeaItemList":{"UPCoreHP":2}})");
}

// One entry grows to ten in memory by adding nine -1, but that difference alone must not cause a
// write: the file keeps its exact text.
TEST_F(Save, AVersion4SaveIsNotWrittenByTheLoadButIsPaddedInMemory) {
  const std::string text = R"({"GameGold":"9","SaveVersion":4,"FinishDifficultyList":[2]})";
  WriteUserFile(kSave, text);
  engine::LogCapture capture;
  _GameUtilTools::LoadGameSaveDateOne();
  EXPECT_FALSE(capture.Contains("SaveGamesaveDateOne保存成功"));
  EXPECT_EQ(ReadUserFile(kSave), text);
  EXPECT_EQ(BaseData::_GameSaveDataOne->FinishDifficultyList, (std::vector<int>{2, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
  EXPECT_TRUE(capture.Contains(text));  // the whole text is logged
}

// A null list ends up as ten -1 entries, the same as a list that was too short, and the version
// goes from absent to 4 in a single load.
TEST_F(Save, ASaveWithoutVersionCountsAsVersion1) {
  WriteUserFile(kSave, R"({"GameGold":"3","FinishDifficultyList":null})");
  _GameUtilTools::LoadGameSaveDateOne();
  const auto written = ordered_json::parse(ReadUserFile(kSave));
  EXPECT_EQ(written["SaveVersion"], 4);
  EXPECT_EQ(written["GameGold"], "3");
  EXPECT_EQ(written["FinishDifficultyList"], ordered_json(std::vector<int>(10, -1)));
}

// The first load finds no file and writes the current state as a version 1 save; the second load
// finds that save and raises it to version 4.
TEST_F(Save, AMissingSaveKeepsTheStatesProgressAndIsUpgradedAtTheNextLoad) {
  BaseData::GameGold = 40;
  BaseData::GameLevel = 3;
  // An upgrade with count 0 is still an entry. It has to survive both the writing and the later
  // upgrade, not be dropped as if it were absent.
  BaseData::CapableActiveDic.Set(CapableItemEnum::TicketUP, 0);
  _GameUtilTools::LoadGameSaveDateOne();
  EXPECT_EQ(BaseData::GameGold, 40);
  EXPECT_EQ(BaseData::GameLevel, 3);
  EXPECT_EQ(BaseData::CapableActiveDic.at(CapableItemEnum::TicketUP), 0);
  EXPECT_EQ(BaseData::GameUniqueID.size(), 8u);
  auto written = ordered_json::parse(ReadUserFile(kSave));
  EXPECT_EQ(written["SaveVersion"], 1);
  EXPECT_EQ(written["GameGold"], "40");
  EXPECT_EQ(written["BuyTeaItemList"], ordered_json::parse(R"({"TicketUP":0})"));

  // Gold is cleared between the loads, so the 40 seen afterwards can only have come from the file.
  BaseData::GameGold = 0;
  _GameUtilTools::LoadGameSaveDateOne();
  EXPECT_EQ(BaseData::GameGold, 40);
  written = ordered_json::parse(ReadUserFile(kSave));
  EXPECT_EQ(written["SaveVersion"], 4);
  EXPECT_EQ(written["BuyTeaItemList"], ordered_json::parse(R"({"TicketUP":0})"));
}

// TicketUP stands after the unknown name, so its value of 2 shows that reading goes on past the
// entry that was skipped.
TEST_F(Save, AnUnknownUpgradeNameIsSkippedAndTheOthersKept) {
  WriteUserFile(kSave, R"({"SaveVersion":4,"BuyTeaItemList":{"UPCoreHP":1,"NoSuchUpgrade":3,"TicketUP":2}})");
  engine::LogCapture capture;
  _GameUtilTools::LoadGameSaveDateOne();
  EXPECT_TRUE(capture.Contains("NoSuchUpgrade"));
  EXPECT_EQ(BaseData::CapableActiveDic.Count(), 2u);
  EXPECT_EQ(BaseData::CapableActiveDic.at(CapableItemEnum::TicketUP), 2);
}

// A save that exists but cannot be used is renamed aside untouched, and a new one takes its place.
TEST_F(Save, AnUnusableSaveIsKeptAsideAndNotOverwritten) {
  // Three ways to be unusable: text that stops in the middle of an object, valid JSON whose gold
  // is not a number, and valid JSON whose top level is an array.
  for (const std::string& broken : {std::string(R"({"GameGold":"57","BuyTeaItemList":)"),
                                   std::string(R"({"GameGold":"lots","SaveVersion":4})"),
                                   std::string(R"(["GameGold"])")}) {
    SCOPED_TRACE(broken);
    // Copies kept by the previous round are removed, so that exactly one can be expected in this
    // round.
    for (const auto& old : KeptAside(kSave)) std::filesystem::remove(old);
    WriteUserFile(kSave, broken);
    // No broken text holds a 7, so finding it in the new save shows that the save was made from
    // the state.
    BaseData::GameGold = 7;
    engine::LogCapture capture;
    _GameUtilTools::LoadGameSaveDateOne();
    const auto kept = KeptAside(kSave);
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream in(kept.front());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken);
    EXPECT_TRUE(capture.Contains("LoadGameDateOne"));
    EXPECT_EQ(BaseData::GameGold, 7);
    EXPECT_EQ(ordered_json::parse(ReadUserFile(kSave))["GameGold"], "7");
  }
}

TEST_F(Save, ASaveThatCannotBeReadOrKeptIsNeverOverwritten) {
  // A non-empty directory at the save's path cannot be read as a file. The obstacle outlasts the
  // load, so the explicit save that follows must write nothing either, while the gold in memory
  // stays at 6.
  std::filesystem::create_directories(UserFile(kSave) / "inside");
  BaseData::GameGold = 5;
  engine::LogCapture capture;
  _GameUtilTools::LoadGameSaveDateOne();
  BaseData::GameGold = 6;
  _GameUtilTools::SaveGameSaveDateOne();  // the tea shop after a purchase
  EXPECT_FALSE(capture.Contains("SaveGamesaveDateOne保存成功"));
  EXPECT_TRUE(std::filesystem::is_directory(UserFile(kSave) / "inside"));
  EXPECT_EQ(BaseData::GameGold, 6);
}

// Both files bring an id. The one from the save wins in BaseData, and the next settings write
// carries it into gamedata.txt, after which the two files agree.
TEST_F(Save, TheSavesIdReplacesTheSettingsId) {
  WriteUserFile("gamedata.txt", R"({"GameUniqueID":"settings","Languages":"cn"})");
  WriteUserFile(kSave, R"({"GameUniqueID":"savefile","SaveVersion":4})");
  BaseData::InItData();
  EXPECT_EQ(BaseData::GameUniqueID, "savefile");
  _GameUtilTools::SaveGameBaseDate();
  EXPECT_EQ(ordered_json::parse(ReadUserFile("gamedata.txt"))["GameUniqueID"], "savefile");
}

}  // namespace
