/*
 * Covers the settings file gamedata.txt, from a first start to unreadable content, and the
 * conversions between setting texts and values. A load ends with either a record read from the
 * file or the defaults record NewgameDateSet, and the tests tell them apart by comparing pointers.
 * SaveGameBaseDate writes the record with the language and id taken from BaseData, so a change
 * made only to those fields of the record is lost. The conversion test at the end needs no
 * fixture, since it only maps inputs to results.
 */
#include <nlohmann/json.hpp>

#include "DataFixture.h"
#include "engine/core/Log.h"
#include "game/data/SettingsText.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameDataSet.h"

namespace {

using Settings = DataTest;

// The first load finds no file, adopts the defaults record and writes it out. The second finds
// that file and builds a separate record from it.
TEST_F(Settings, FirstStartWritesTheDefaultsWithTheStatesId) {
  engine::LogCapture capture;
  _GameUtilTools::LoadGameDateOne();
  EXPECT_EQ(BaseData::_GameDataOne, BaseData::NewgameDateSet);
  EXPECT_TRUE(capture.Contains("SaveGameDateOne保存成功"));
  EXPECT_EQ(ReadUserFile("gamedata.txt"),
            R"({"GameUniqueID":"123","VideoQuality":null,"ResolutionWidth":"1920","ResolutionHeight":"1080",)"
            R"("Windows":"false","Languages":"cn","Voice":"0.5","Music":"0.5","UnLockInfo":["1","0","0","0","0"]})");
  EXPECT_EQ(BaseData::GameUniqueID, "123");
  EXPECT_EQ(BaseData::LevelUnLockInfo, (std::vector<std::string>{"1", "0", "0", "0", "0"}));

  // Cleared so that the file location must have been logged by the second load.
  capture.Clear();
  _GameUtilTools::LoadGameDateOne();
  EXPECT_TRUE(capture.Contains("file://" + UserFile("gamedata.txt").string()));
  EXPECT_NE(BaseData::_GameDataOne, BaseData::NewgameDateSet);  // read back from the file
  EXPECT_EQ(BaseData::_GameDataOne->ResolutionWidth, "1920");
}

// The limit lies between three and four characters. The three-character text is not valid JSON,
// yet it counts as no file at all, so nothing is kept aside as it would be for a damaged one.
TEST_F(Settings, ShortTextsCountAsMissing) {
  WriteUserFile("gamedata.txt", R"({"})");  // 3 characters
  _GameUtilTools::LoadGameDateOne();
  EXPECT_EQ(BaseData::_GameDataOne, BaseData::NewgameDateSet);
  EXPECT_TRUE(KeptAside("gamedata.txt").empty());

  WriteUserFile("gamedata.txt", "{  }");  // 4 characters: a record of constructor defaults
  _GameUtilTools::LoadGameDateOne();
  EXPECT_NE(BaseData::_GameDataOne, BaseData::NewgameDateSet);
  EXPECT_EQ(BaseData::_GameDataOne->Music, "0.5");
  // The file names no id, so one of eight characters is made up instead of taking the "123" of the
  // defaults record.
  EXPECT_EQ(BaseData::GameUniqueID.size(), 8u);
  EXPECT_NE(BaseData::GameUniqueID, "123");
}

TEST_F(Settings, ReadsTheFileAndWritesTheStateValuesBack) {
  WriteUserFile("gamedata.txt",
                R"({"GameUniqueID":"p1ayer01","Languages":"jp","Music":"0.25","UnLockInfo":["2","1"],"Extra":1})");
  _GameUtilTools::LoadGameDateOne();
  EXPECT_EQ(BaseData::GameUniqueID, "p1ayer01");
  EXPECT_EQ(BaseData::GameLanguages, "jp");
  // The shorter list is taken as it stands, not filled up to the five entries of the defaults.
  EXPECT_EQ(BaseData::LevelUnLockInfo, (std::vector<std::string>{"2", "1"}));

  BaseData::_GameDataOne->Languages = "en";  // a page writing the record directly loses to the state
  BaseData::GameUniqueID = "fromSave";
  _GameUtilTools::SaveGameBaseDate();
  const auto written = nlohmann::ordered_json::parse(ReadUserFile("gamedata.txt"));
  EXPECT_EQ(written["Languages"], "jp");
  EXPECT_EQ(written["GameUniqueID"], "fromSave");
  EXPECT_EQ(written["Music"], "0.25");
  // Writing goes through the record's own fields, so a key that the record does not know is gone
  // after a load and a save.
  EXPECT_FALSE(written.contains("Extra"));
}

// The text stops after the colon of "Music", so it cannot be parsed. Its exact bytes must be found
// in the kept copy while gamedata.txt itself holds the defaults.
TEST_F(Settings, AnUnparsableFileIsKeptAsideBeforeDefaultsAreWritten) {
  const std::string broken = R"({"GameUniqueID": "mine", "Music": )";
  WriteUserFile("gamedata.txt", broken);
  engine::LogCapture capture;
  _GameUtilTools::LoadGameDateOne();
  EXPECT_TRUE(capture.Contains("LoadGameDateOne"));
  const auto kept = KeptAside("gamedata.txt");
  ASSERT_EQ(kept.size(), 1u);
  std::ifstream in(kept.front());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), broken);
  EXPECT_EQ(BaseData::_GameDataOne, BaseData::NewgameDateSet);
  EXPECT_NE(ReadUserFile("gamedata.txt").find("\"ResolutionWidth\":\"1920\""), std::string::npos);
}

// A non-empty directory blocks the path. Both the write during the load and the explicit save
// afterwards have to be withheld, since the obstacle is still there.
TEST_F(Settings, AFileThatCannotBeReadOrKeptIsNotOverwritten) {
  std::filesystem::create_directories(UserFile("gamedata.txt") / "inside");
  engine::LogCapture capture;
  _GameUtilTools::LoadGameDateOne();
  EXPECT_EQ(BaseData::_GameDataOne, BaseData::NewgameDateSet);  // the game goes on with defaults
  EXPECT_FALSE(capture.Contains("SaveGameDateOne保存成功"));
  _GameUtilTools::SaveGameBaseDate();
  EXPECT_FALSE(capture.Contains("SaveGameDateOne保存成功"));
  EXPECT_TRUE(std::filesystem::is_directory(UserFile("gamedata.txt") / "inside"));
}

TEST(SettingsText, VolumesIgnoreTheLocaleAndWindowsIgnoresCase) {
  struct Volume {
    const char* text;
    float value;
  };
  // Text that is not wholly a number falls back to 0.5: "loud", the empty text, and "0.3 " because
  // of its trailing space. Numbers outside 0 to 1 are clamped, 7 to 1 and -1 to 0, while "nan"
  // takes the fallback.
  for (const Volume& v : {Volume{"0.5", 0.5f}, Volume{"0.25", 0.25f}, Volume{"1", 1.0f}, Volume{"0", 0.0f},
                          Volume{"0,5", 0.5f}, Volume{"", 0.5f}, Volume{"loud", 0.5f}, Volume{"0.3 ", 0.5f},
                          Volume{"7", 1.0f}, Volume{"-1", 0.0f}, Volume{"nan", 0.5f}}) {
    EXPECT_EQ(VolumeFromText(v.text), v.value) << '"' << v.text << '"';
  }
  // Compared without tolerance: the text must carry enough digits for 0.1f and 0.7f to come back
  // as the very same floats.
  for (float volume : {0.0f, 0.1f, 0.5f, 0.7f, 1.0f}) EXPECT_EQ(VolumeFromText(VolumeToText(volume)), volume);
  EXPECT_EQ(VolumeToText(0.5f), "0.5");
  // Negative zero is written without its sign.
  EXPECT_EQ(VolumeToText(-0.0f), "0");

  for (const char* on : {"True", "true", "TRUE"}) EXPECT_TRUE(WindowsFromText(on)) << on;
  // "truer" shows that the whole word has to match, not just its beginning.
  for (const char* off : {"False", "false", "", "yes", "truer"}) EXPECT_FALSE(WindowsFromText(off)) << off;
  EXPECT_TRUE(WindowsFromText(WindowsToText(true)));
  EXPECT_FALSE(WindowsFromText(WindowsToText(false)));
}

}  // namespace
