#include <gtest/gtest.h>

#include <stdlib.h>
#include "DataFixture.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/io/FileSystem.h"
#include "game/data/GameUtilTools.h"
#include "game/data/check/DataCheck.h"
#include "game/state/BaseData.h"
#include "game/state/JsonRecord.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/MonsterInstInfo.h"

namespace {

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The shipped data as the packaged copy and a fresh per-user folder, whose copies override tables
// as they do for a player.
class ShippedDataTest : public DataTest {
 protected:
  ShippedDataTest() : DataTest(ShippedAssets(), 4242) {}
};

TEST_F(ShippedDataTest, CheckerFindsNothingInTheShippedDataInAnyLanguage) {
  for (const std::string& language : CheckedLanguages()) {
    const DataCheckReport report = CheckGameData(language);
    EXPECT_TRUE(report.Ok()) << report.Text();
  }
}

// Fixed row keys of the sixteen run places: three regular monsters, then the act's own.
std::string RunMonsterRow(int place) {
  static const char* const regular[] = {"level1001", "level2001", "level3001"};
  return place % 4 < 3 ? regular[place % 4] : "Monster100" + std::to_string(place / 4 + 1);
}

TEST_F(ShippedDataTest, InItDataLoadsEveryTableInEachLanguageAndBuildsARunOfSixteenMonsters) {
  for (const std::string& language : CheckedLanguages()) {
    SCOPED_TRACE(language);
    BaseDataState::ResetToInitialValues();
    GameDataSet settings;
    settings.Languages = language;
    WriteUserFile("gamedata.txt", WriteRecord(settings).dump());
    BaseData::InItData();
    ASSERT_EQ(BaseData::GameLanguages, language);
    EXPECT_TRUE(_GameUtilTools::LoadErrors().empty()) << ::testing::PrintToString(_GameUtilTools::LoadErrors());

    for (int difficulty : {0, 10}) {
      BaseData::ChooseGameDifficulty = difficulty;
      std::vector<MonsterInstInfo> run;
      for (int place = 0; place < 16; ++place) {
        const auto* row = BaseData::MonerDic.Find(RunMonsterRow(place));
        ASSERT_TRUE(row && *row) << RunMonsterRow(place);
        MonsterInstInfo monster;
        monster.InitMons(**row, place);
        EXPECT_GT(monster.MonTotalHP, 0);
        EXPECT_FALSE(monster.MyTalkPoem.empty());
        EXPECT_TRUE(BaseData::MonsterAbilityDic.ContainsKey(monster.MyBigSkill));
        run.push_back(monster);
      }
      // Places past the middle of the run fight with their second big skill.
      EXPECT_EQ(run[15].MyBigSkill, (*BaseData::MonerDic.Find("Monster1004"))->BigSkillList[1]);
      EXPECT_EQ(run[3].MyBigSkill, (*BaseData::MonerDic.Find("Monster1001"))->BigSkillList[0]);
      // Random abilities grow with the run place and the difficulty.
      auto stacks = [](const MonsterInstInfo& m) {
        int n = 0;
        for (const auto& entry : m.AbilityList) n += entry.stacks;
        return n;
      };
      EXPECT_EQ(stacks(run[0]), 0);
      EXPECT_EQ(stacks(run[15]), difficulty == 0 ? 4 + 3 + 2 + 1 : 4 + 9 + 8 + 7);
    }
  }
}

// One broken copy of a shipped table per rule; each must fail with its own message.
struct BrokenTable {
  std::string rule, language, file;
  ordered_json fixture;
};

std::vector<BrokenTable> BrokenTables() {
  const std::filesystem::path path = std::filesystem::path(OPERA_TEST_DATA_DIR) / "datacheck" / "broken_tables.json";
  std::vector<BrokenTable> out;
  for (const ordered_json& c : ordered_json::parse(ReadText(path)))
    out.push_back(
        {c.at("rule").get<std::string>(), c.value("language", std::string("cn")), c.at("file").get<std::string>(), c});
  return out;
}

ordered_json* FindRow(ordered_json& rows, const std::string& id) {
  if (!id.empty() && id[0] == '#') return &rows.at(static_cast<std::size_t>(std::stoi(id.substr(1))));
  for (ordered_json& row : rows)
    if (row.value("uniqueID", std::string()) == id) return &row;
  return nullptr;
}

void SetKeys(ordered_json& row, const ordered_json& set) {
  for (auto it = set.begin(); it != set.end(); ++it) {
    if (it->is_null()) row.erase(it.key());
    else row[it.key()] = *it;
  }
}

// The shipped file with the fixture's change applied.
std::string Broken(const BrokenTable& c) {
  ordered_json rows = ordered_json::parse(ReadText(DataTest::ShippedAssets() / "JSON" / c.file));
  const ordered_json& f = c.fixture;
  if (f.value("allRows", false)) {
    for (ordered_json& row : rows) SetKeys(row, f.at("set"));
  } else if (f.contains("append")) {
    rows.push_back(f.at("append"));
  } else {
    const std::string id = f.at("row").get<std::string>();
    ordered_json* row = FindRow(rows, id);
    if (!row) throw std::runtime_error(c.file + " has no row " + id);
    if (f.value("appendCopy", false)) {
      rows.push_back(*row);
    } else if (f.value("remove", false)) {
      for (std::size_t i = 0; i < rows.size(); ++i)
        if (&rows[i] == row) {
          rows.erase(i);
          break;
        }
    } else {
      SetKeys(*row, f.at("set"));
    }
  }
  return rows.dump();
}

TEST_F(ShippedDataTest, EveryBrokenTableFailsWithItsOwnMessage) {
  const std::vector<BrokenTable> cases = BrokenTables();
  ASSERT_FALSE(cases.empty());
  for (const BrokenTable& c : cases) {
    SCOPED_TRACE(c.rule);
    const std::vector<std::string> expect = c.fixture.at("expect").get<std::vector<std::string>>();
    BaseDataState::ResetToInitialValues();
    // The message must come from the break, not from the shipped data.
    ASSERT_FALSE(CheckGameData(c.language).Has(expect)) << "the shipped data already fails this way";
    WriteUserFile(c.file, Broken(c));
    const DataCheckReport report = CheckGameData(c.language);
    EXPECT_TRUE(report.Has(expect)) << ::testing::PrintToString(expect) << "\n" << report.Text();
    RemoveUserFile(c.file);
  }
}

// A per-user copy the game cannot use is named by the checker, never a crash: a number too large for
// a double (with its line, column, row and key) and a linked copy (refused, and left in place).
TEST_F(ShippedDataTest, PerUserCopiesTheGameCannotUseAreNamed) {
  WriteUserFile("cn/warr2.json", "[{\"uniqueID\":\"W1\",\n  \"WarrHP\": 1e400}]");
  DataCheckReport report;
  ASSERT_NO_THROW(report = CheckGameData("cn"));
  EXPECT_TRUE(report.Has({"cn/warr2.json: row \"W1\": key \"WarrHP\"", "line 2, column 13", "number overflow"}))
      << report.Text();
  EXPECT_TRUE(report.Has({"the game cannot load it", UserFile("cn/warr2.json").string(), "line 2, column 13"}))
      << report.Text();
  RemoveUserFile("cn/warr2.json");

  const std::filesystem::path target = userDir_ / "my-operas.json";
  std::filesystem::copy_file(ShippedAssets() / "JSON/en/operalist.json", target);
  std::filesystem::create_directories(UserFile("en"));
  std::filesystem::create_symlink(target, UserFile("en/operalist.json"));
  report = CheckGameData("en");
  EXPECT_TRUE(report.Has({"en/operalist.json", "symbolic link"})) << report.Text();
  EXPECT_TRUE(std::filesystem::is_symlink(UserFile("en/operalist.json")));
  EXPECT_EQ(ReadText(target), ReadText(ShippedAssets() / "JSON/en/operalist.json"));
}

}  // namespace
