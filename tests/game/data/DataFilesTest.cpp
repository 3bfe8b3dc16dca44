/*
 * Checks how a data file's name becomes a location and a text when a packaged and a per-user copy
 * may both exist. The tests run on the small fixture tables and a fresh user folder, so a user
 * copy exists only once a test has written one. From the lookups they go on to reads, shadowing,
 * missing and unreadable files, and writes. Where the outcome is a log line, a LogCapture opened
 * before the call collects it.
 */
#include <filesystem>

#include "DataFixture.h"
#include "engine/core/Log.h"

namespace {

using DataFiles = DataTest;

TEST_F(DataFiles, LocationsTakeThePerUserCopyWhenItExistsAndAlwaysForWrites) {
  const std::string user = "file://" + (userDir_ / "JSON").string();
  const std::string packaged = "file://" + (Fixture() / "JSON").string();
  EXPECT_EQ(_GameUtilTools::PersPath(), user);
  EXPECT_EQ(_GameUtilTools::TruePath(), packaged);

  // With no user copy yet, a read falls back to the packaged path, while the write below gets the
  // user path although nothing has been written there.
  EXPECT_EQ(_GameUtilTools::GetFilePath("/gamedata.txt", true, false), packaged + "/gamedata.txt");
  EXPECT_EQ(_GameUtilTools::GetFilePath("/save/savedata.txt", false, false), user + "/save/savedata.txt");
  {
    engine::LogCapture capture;
    // A delete lookup does not fall back to the packaged copy: it yields no path and logs the user
    // path it tried.
    EXPECT_EQ(_GameUtilTools::GetFilePath("/gamedata.txt", true, true), std::nullopt);
    EXPECT_TRUE(capture.Contains("你想要删除的文件不存在, filePath=" + user + "/gamedata.txt"));
  }
  WriteUserFile("gamedata.txt", "{}");
  // The same call gave the packaged path above, so each lookup has to look at the disk again.
  EXPECT_EQ(_GameUtilTools::GetFilePath("/gamedata.txt", true, false), user + "/gamedata.txt");
  EXPECT_EQ(_GameUtilTools::GetFilePath("/gamedata.txt", true, true), user + "/gamedata.txt");
}

TEST_F(DataFiles, EveryReadLogsTheLocationItRead) {
  engine::LogCapture capture;
  _GameUtilTools::LoadJsonString("cn/song.json");
  _GameUtilTools::LoadJsonString("cn/song.json");
  EXPECT_EQ(capture.Count("file://" + (Fixture() / "JSON" / "cn" / "song.json").string()), 2);
  // A file in neither copy: the packaged location it was looked for at.
  _GameUtilTools::LoadJsonString("gamedata.txt");
  EXPECT_EQ(capture.Count(_GameUtilTools::TruePath() + "/gamedata.txt"), 1);
}

TEST_F(DataFiles, APerUserTableShadowsOnlyThatTable) {
  WriteUserFile("cn/warr2.json", R"([{"uniqueID":"X"}])");
  engine::LogCapture capture;
  EXPECT_EQ(_GameUtilTools::LoadJsonString("cn/warr2.json"), R"([{"uniqueID":"X"}])");
  EXPECT_TRUE(capture.Contains("file://" + UserFile("cn/warr2.json").string()));
  // The user folder now has its own "cn", yet this table still comes from the package: shadowing
  // goes file by file, not by folder.
  const DataFileText song = _GameUtilTools::ReadDataFile("cn/song.json");
  EXPECT_EQ(song.origin, engine::FileOrigin::Packaged);
  EXPECT_NE(song.text.find("夜深沉"), std::string::npos);
}

TEST_F(DataFiles, MissingReadsEmptyButUnreadableIsAnErrorNamingTheFile) {
  EXPECT_EQ(_GameUtilTools::ReadDataFile("nothing.json").status, engine::ReadStatus::Missing);
  // The plain string carries no status, so missing shows as empty and unreadable has to throw to
  // be told apart.
  EXPECT_EQ(_GameUtilTools::LoadJsonString("nothing.json"), "");

  std::filesystem::create_directories(UserFile("save/savedata.txt"));  // a folder where the file should be
  EXPECT_EQ(_GameUtilTools::ReadDataFile("save/savedata.txt").status, engine::ReadStatus::Unreadable);
  try {
    _GameUtilTools::LoadJsonString("save/savedata.txt");
    FAIL() << "an unreadable file must not read as empty";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find(UserFile("save/savedata.txt").string()), std::string::npos) << e.what();
  }
}

TEST_F(DataFiles, AWrittenFileIsReadBackFromThePerUserCopy) {
  ASSERT_TRUE(_GameUtilTools::WriteDataFile("save/savedata.txt", "{\"a\":1}"));
  const DataFileText read = _GameUtilTools::ReadDataFile("save/savedata.txt");
  EXPECT_EQ(read.origin, engine::FileOrigin::User);
  EXPECT_EQ(read.text, "{\"a\":1}");
}

TEST_F(DataFiles, AFileThatCannotBeKeptAsideIsNeverOverwritten) {
  std::filesystem::create_directories(UserFile("gamedata.txt"));
  EXPECT_FALSE(_GameUtilTools::KeepUnreadableAside("gamedata.txt"));
  engine::LogCapture capture;
  EXPECT_FALSE(_GameUtilTools::WriteDataFile("gamedata.txt", "{}"));
  EXPECT_TRUE(capture.Contains("was not written"));
  EXPECT_TRUE(std::filesystem::is_directory(UserFile("gamedata.txt")));
}

}  // namespace
