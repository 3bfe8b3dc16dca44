/*
 * Checks that clip names agree between the built archives, the lists in the game's code and the
 * JSON data tables, and that the clip list is put together from config and tables as expected. The
 * first test opens both archives through a mounted file system, turns each into a set of names and
 * looks up in it what code and tables ask for. The ClipListTest cases work without archives: they
 * write a small config and tables into a temporary folder and read them back through ReadClipList.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>

#include "ClipList.h"
#include "engine/audio/ClipArchive.h"
#include "engine/audio/OggInfo.h"
#include "engine/io/FileSystem.h"
#include "engine/io/TempDir.h"
#include "game/display/GameClips.h"

namespace {

// The clip names a data table column holds, when the table is in the game's data.
std::set<std::string> NamesInTable(const std::string& file, const std::string& key) {
  std::set<std::string> names;
  std::ifstream in(std::string(OPERA_SOURCE_DIR) + "/assets/JSON/cn/" + file);
  // A table that cannot be opened gives an empty set, so the loop over it checks nothing and the
  // test can still pass.
  if (!in) return names;
  // Of the rows {"BigSfx": "fan"}, {"BigSfx": ""} and {"uniqueID": "x"}, the key BigSfx yields
  // "fan" alone.
  for (const auto& row : nlohmann::json::parse(in))
    if (row.contains(key) && row[key].is_string() && row[key] != "") names.insert(row[key].get<std::string>());
  return names;
}

std::set<std::string> NamesIn(const engine::FileSystem& fs, const std::string& path) {
  std::string error;
  auto archive = engine::ClipArchive::Open(path, fs.ReadPackaged(path).bytes, &error);
  EXPECT_TRUE(archive) << path << ": " << error;
  std::set<std::string> names;
  // The ASSERT macros need a function returning void, so here an EXPECT records the failure and an
  // explicit return or continue keeps the code below off an empty result.
  if (!archive) return names;
  for (const std::string& name : archive->Names()) {
    names.insert(name);
    // Every entry is a real clip: music at least 30 s long, mono at 22050 Hz.
    auto info = engine::ReadOggVorbisInfo(*archive->Read(name, &error), &error);
    EXPECT_TRUE(info) << path << " " << name << ": " << error;
    if (!info) continue;
    EXPECT_EQ(info->channels, 1) << name;
    EXPECT_EQ(info->sampleRate, 22050) << name;
    if (path == game_clips::kMusicArchive) {
      EXPECT_GE(info->seconds, 30.0) << name;
    }
  }
  return names;
}

TEST(GameClips, TheBuiltArchivesHoldEveryClipTheCodeAndDataNameAndNoNameTwice) {
  TempDir user;
  auto fs = engine::FileSystem::Mount(
      {std::string(OPERA_SOURCE_DIR) + "/assets", user.path(), {std::string(OPERA_GENERATED_ASSETS_DIR)}});
  // Both sets below are read through *fs, so a failed mount has to end the test here.
  ASSERT_TRUE(fs);
  const auto music = NamesIn(*fs, game_clips::kMusicArchive);
  const auto effects = NamesIn(*fs, game_clips::kSfxArchive);

  for (auto name : game_clips::kCodeMusic) EXPECT_TRUE(music.count(std::string(name))) << name;
  for (auto name : game_clips::kCodeEffects) EXPECT_TRUE(effects.count(std::string(name))) << name;
  for (const auto& name : NamesInTable("song.json", "uniqueID")) EXPECT_TRUE(music.count(name)) << "song " << name;
  for (const auto& name : NamesInTable("warr2.json", "BigSfx")) EXPECT_TRUE(effects.count(name)) << "BigSfx " << name;
  for (const auto& name : NamesInTable("RoundMonster3.json", "MonBigSfx"))
    EXPECT_TRUE(effects.count(name)) << "MonBigSfx " << name;
  // Music and effects share one cache by name.
  for (const auto& name : music) EXPECT_FALSE(effects.count(name)) << name << " is in both archives";
}

class ClipListTest : public ::testing::Test {
 protected:
  // Writes the same clips.json that Read opens, so a test calls this before Read or Failure.
  void Config(const std::string& text) { folder.Put("clips.json", text); }
  clips::ClipList Read() { return clips::ReadClipList(folder.path() / "clips.json", folder.path() / "JSON"); }
  // Turns the std::runtime_error that Read throws into its message. An exception of another type
  // escapes and fails the test; nlohmann's parse_error is one, so the broken JSON case also shows
  // that ReadClipList reports it as its own error.
  std::string Failure() {
    try {
      Read();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "";
  }
  // The argument is spliced in as raw JSON, so a case can swap the effects and keep the rest.
  static std::string Base(const std::string& effects = R"([{"name": "getrole", "recipe": "warrior"}])") {
    return R"({"music": [{"name": "start"}], "songStyles": [{"bpm": 90}], "effects": )" + effects +
           R"(, "songsWithoutTable": ["song1"], "warriorBigSfxWithoutTable": ["boom"],
               "monsterBigSfxWithoutTable": ["boom", "getrole"]})";
  }
  TempDir folder;
};

TEST_F(ClipListTest, TablesNameTheSongsAndEffectsAndTheConfigStandsInForMissingOnes) {
  Config(Base());
  auto list = Read();
  ASSERT_EQ(list.music.size(), 2u);
  EXPECT_EQ(list.music[1].name, "song1");
  // Shared effects and a fixed effect reused by a monster are made once.
  std::vector<std::string> effects;
  for (const auto& e : list.effects) effects.push_back(e.name);
  // Four mentions, getrole and boom twice each, give two entries in order of first mention: fixed
  // effects, then warriors, then monsters.
  EXPECT_EQ(effects, (std::vector<std::string>{"getrole", "boom"}));

  folder.Put("JSON/cn/song.json", R"([{"uniqueID": "yeshen"}, {"uniqueID": "guanshan"}])");
  folder.Put("JSON/cn/warr2.json", R"([{"BigSfx": "fan"}, {"BigSfx": ""}, {"uniqueID": "x"}])");
  list = Read();
  // The table replaces songsWithoutTable instead of adding to it: one configured piece and two
  // rows make 3, and song1 is gone.
  ASSERT_EQ(list.music.size(), 3u);
  EXPECT_EQ(list.music[1].name, "yeshen");
  EXPECT_EQ(list.music[2].name, "guanshan");
  effects.clear();
  for (const auto& e : list.effects) effects.push_back(e.name);
  // The warrior table now supplies fan in place of boom. The monster list still stands in for its
  // table and brings boom, which therefore comes after fan.
  EXPECT_EQ(effects, (std::vector<std::string>{"getrole", "fan", "boom"}));
}

TEST_F(ClipListTest, RepeatedOrBadNamesFailNamingTheFileKeyAndValue) {
  struct Case {
    std::string what, config, song, expected;
  };
  const std::vector<Case> cases{
      {"a song named like the title music", Base(), R"([{"uniqueID": "start"}])", "\"start\" repeats"},
      {"a song listed twice", Base(), R"([{"uniqueID": "a"}, {"uniqueID": "a"}])", "\"a\" repeats"},
      {"an effect named like a song", Base(R"([{"name": "song1", "recipe": "core"}])"), "", "\"song1\" repeats"},
      {"a path for a name", Base(), R"([{"uniqueID": "../x"}])", "key \"uniqueID\": \"../x\" is not a clip name"},
      {"a number for a name", Base(), R"([{"uniqueID": 7}])", "row 1: key \"uniqueID\" must be a text"},
      {"a song table that is no list", Base(), R"({"uniqueID": "a"})", "a table is a list of rows"},
      {"broken JSON", Base(), "[{", "song.json: not JSON"},
      {"a short piece", R"({"music": [{"name": "start", "minSeconds": 10}]})", "", "at least 30 s"},
  };
  for (const auto& c : cases) {
    Config(c.config);
    std::filesystem::remove_all(folder.path() / "JSON");
    if (!c.song.empty()) folder.Put("JSON/cn/song.json", c.song);
    const std::string failure = Failure();
    EXPECT_NE(failure.find(c.expected), std::string::npos) << c.what << ": " << failure;
  }
}

}  // namespace
