/*
 * Runs the game's table loaders on the fixture's data files and checks what they leave in
 * BaseData, in the list of load errors and in the log. Some tests run the whole start-up load
 * through InItData, which collects errors and carries on; others call a single loader, which
 * throws instead. The results sit in static containers that the tests read after the call.
 * Settings, language overlays and broken copies are therefore put in place before a load, and a
 * log capture has to exist before it too, because the order of reads is recovered from the
 * captured lines.
 */
#include <algorithm>

#include "DataFixture.h"
#include "engine/core/Log.h"
#include "game/state/BaseData.h"
#include "game/state/records/CapableItem.h"
#include "game/state/records/ChorusBlockingItem.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameBaikeItem.h"
#include "game/state/records/GameBaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameLanguagesItem.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/GameSongItem.h"
#include "game/state/records/GroudLevelInfo.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

using Tables = DataTest;
using Strings = std::vector<std::string>;

// The data files named by the log, in the order they were read.
Strings FilesRead(const engine::LogCapture& capture) {
  Strings files;
  const std::string marker = "/JSON/";
  for (const std::string& line : capture.Texts()) {
    // With a start position of 0, rfind can match only at the beginning, so this is a prefix test
    // and not a search through the line.
    if (line.rfind("file://", 0) != 0) continue;
    auto at = line.find(marker);
    // Keeps what follows the first marker: a line ending in "/JSON/cn/song.json" yields
    // "cn/song.json". This drops the machine-dependent folder, so tests can compare with fixed
    // names.
    if (at != std::string::npos) files.push_back(line.substr(at + marker.size()));
  }
  return files;
}

// Writes the settings file that InItData reads first, so it has to be called before the load. The
// code is pasted into the JSON without escaping and must hold no quote or backslash; "en" gives
// {"GameUniqueID":"abc12345","Languages":"en"}.
void UseLanguage(DataTest& test, const std::string& code) {
  test.WriteUserFile("gamedata.txt", R"({"GameUniqueID":"abc12345","Languages":")" + code + R"("})");
}

TEST_F(Tables, InItDataReadsSettingsSaveAndTheFifteenTablesInOrder) {
  engine::LogCapture capture;
  // Set to true beforehand so that the check after the load proves InItData clears it.
  BaseData::_TimeIsPause = true;
  BaseData::InItData();
  EXPECT_FALSE(BaseData::_TimeIsPause);
  // The streamed text is evaluated only when the check fails, which is when the list has an
  // element, so front() is valid there.
  EXPECT_TRUE(_GameUtilTools::LoadErrors().empty()) << _GameUtilTools::LoadErrors().front();
  // Two files of settings and save come first, then the fifteen tables. The whole list is
  // compared, so an extra, missing or reordered read fails the test.
  const Strings expected{"gamedata.txt",
                         "save/savedata.txt",
                         "languageText.json",
                         "cn/RoundMonster3.json",
                         "cn/baike.json",
                         "cn/song.json",
                         "base/groudlevel.json",
                         "cn/effectSkill.json",
                         "cn/corePart.json",
                         "cn/gamebuff.json",
                         "cn/operalist.json",
                         "cn/NeItem.json",
                         "cn/ChorusBlockingItem.json",
                         "cn/GameCapable.json",
                         "cn/MonsterAbility.json",
                         "cn/warr2.json",
                         "base/basedata.json"};
  EXPECT_EQ(FilesRead(capture), expected);  // "cn" reads no overlay at all

  EXPECT_EQ(BaseData::_GameLanguagesDict.Count(), 3u);
  EXPECT_EQ(BaseData::MonerDic.Count(), 2u);
  EXPECT_EQ(BaseData::GameBaikeItemDic.Count(), 1u);
  EXPECT_EQ(BaseData::GameSongItemDic.Count(), 1u);
  // The dictionary key is the number 2, while the row itself carries the text id "L2".
  EXPECT_EQ(BaseData::GroudLevelDic.at(2)->LevelID, "L2");
  EXPECT_EQ(BaseData::GameMonsterBuffDic.Count(), 1u);
  EXPECT_EQ(BaseData::GameOperaDic.at(GameWarrOpearEnum::zhameian)->OperaName, "铡美案");
  EXPECT_TRUE(BaseData::CapableItemDic.ContainsKey(CapableItemEnum::TicketUP));
  EXPECT_TRUE(BaseData::MonsterAbilityDic.ContainsKey(MonsterAbilityEnum::FaHaiBigAttack));
  EXPECT_EQ(BaseData::WarrModelBaseDic.at("BAI0001")->RoleType, WarrRoleEnum::dpser);  // prepared after adding
  ASSERT_NE(BaseData::BaseLoadData, nullptr);
  EXPECT_EQ(BaseData::BaseLoadData->MonsterHPList, (std::vector<int>{10, 20, 30}));
}

TEST_F(Tables, SideListsFollowFileOrderAndTheirRules) {
  BaseData::InItData();
  // Two effect skills are loaded but one is listed here, so this list is a selection from the
  // table and not a copy of it.
  EXPECT_EQ(BaseData::RandomWarriorSeasonEffectList, std::vector<WarriorSkillEnum>{WarriorSkillEnum::ThornsDamage});
  EXPECT_EQ(BaseData::GameEffectSkillDic.Count(), 2u);
  EXPECT_EQ(BaseData::GetNewCoreRandList, std::vector<CoreEffectEnum>{CoreEffectEnum::TimeReduceCoreHP});
  EXPECT_TRUE(BaseData::GameCoreEffectBaseDic.ContainsKey(CoreEffectEnum::GetTicketUP));
  ASSERT_EQ(BaseData::GameNeEquieItemList.size(), 2u);
  // Compares references, not contents: the list and the dictionary have to hold the same row
  // object, so a change made through one shows in the other.
  EXPECT_EQ(BaseData::GameNeEquieItemList[1], BaseData::GameNeEquieItemDic.at("Ne2"));
  ASSERT_EQ(BaseData::ChorusBlockingItemList.size(), 2u);
  EXPECT_EQ(BaseData::ChorusBlockingItemList[0]->ChorusBlockingSkill, WarriorSkillEnum::BaoChorus1Line);
}

TEST_F(Tables, EnglishOverlayReplacesOnlyTheListedTexts) {
  UseLanguage(*this, "en");
  BaseData::InItData();
  // Stops here if the settings file was not taken up, since the overlay checks below would then
  // say nothing.
  ASSERT_EQ(BaseData::GameLanguages, "en");

  const auto& opera = *BaseData::GameOperaDic.at(GameWarrOpearEnum::baishezhuan);
  EXPECT_EQ(opera.OperaName, "The White Snake");
  // The name in this row was replaced while the description stays in the base language, so an
  // overlay works text by text and not row by row.
  EXPECT_EQ(opera.OperaDes, "许仙与白娘子");
  EXPECT_EQ(BaseData::GameOperaDic.at(GameWarrOpearEnum::zhameian)->OperaName, "铡美案");  // not in the overlay

  const auto& monster = *BaseData::MonerDic.at("Mon1");
  EXPECT_EQ(monster.MonsterName, "Fahai");
  EXPECT_EQ(monster.MonsterBattleTalkList, (Strings{"Take this", "And this"}));  // replaced whole
  EXPECT_EQ(monster.MonsterInPlayTalkList, Strings{"来者何人"});
  EXPECT_EQ(monster.MonsterOutPlayTalkList, Strings{"去也"});
  EXPECT_EQ(BaseData::MonerDic.Count(), 2u);  // an unknown overlay id adds nothing

  const auto& formation = *BaseData::ChorusBlockingItemDic.at(WarriorSkillEnum::BaoChorus2OneCircle);
  EXPECT_EQ(formation.ChorusBlockingName, "One Circle");
  EXPECT_EQ(formation.ChorusBlockingDes, "A ring");
  EXPECT_EQ(BaseData::ChorusBlockingItemDic.at(WarriorSkillEnum::BaoChorus1Line)->ChorusBlockingName, "一字长蛇");

  // An overlay row carrying only some of the listed keys keeps the base texts of the others.
  const auto& warrior = *BaseData::WarrModelBaseDic.at("BAI0001");
  EXPECT_EQ(warrior.WarrName, "Lady White");
  EXPECT_EQ(warrior.InPlayTalkList, Strings{"Here I come"});
  EXPECT_EQ(warrior.WarrDes, "千年修行");
  EXPECT_EQ(warrior.BattleTalkList, Strings{"看剑"});

  EXPECT_EQ(BaseData::GameSongItemDic.at("song1")->SongName, "夜深沉");  // songs are never overlaid
  EXPECT_TRUE(_GameUtilTools::LoadErrors().empty());
}

TEST_F(Tables, MissingOrBlankOverlayMeansNoOverlay) {
  UseLanguage(*this, "en");
  engine::LogCapture capture;
  BaseData::InItData();
  EXPECT_TRUE(_GameUtilTools::LoadErrors().empty());
  // Covers two ways of having no overlay, an absent file and a file without content. Each leaves
  // the base text in place and logs its own message, and neither counts as a load error.
  EXPECT_EQ(BaseData::GameBaikeItemDic.at("bk1")->BaiKeName, "京剧");                           // no en/baike.json
  EXPECT_EQ(BaseData::GameEffectSkillDic.at(WarriorSkillEnum::LifeSteal)->EffectName, "吸血");  // blank file
  EXPECT_TRUE(capture.Contains("no overlay"));
  EXPECT_TRUE(capture.Contains("empty overlay"));
  EXPECT_EQ(BaseData::WarrModelBaseDic.at("BAI0001")->WarrName, "Lady White");  // later tables still overlaid
}

TEST_F(Tables, ALanguageCodeOutsideTheFourNeverBecomesAPath) {
  // The list holds a code that would climb out of the folder, an unknown one, and one that differs
  // from "en" only in case, which shows that the match is case-sensitive.
  for (const std::string code : {"../cn", "kr", "EN", ""}) {
    SCOPED_TRACE(code);
    // Sets the code directly, past the settings file, so that the loader itself has to reject it.
    BaseData::GameLanguages = code;
    // Created inside the loop so that each pass sees just its own reads.
    engine::LogCapture capture;
    _GameUtilTools::Load_GameOpera();
    EXPECT_EQ(FilesRead(capture), Strings{"cn/operalist.json"});
    EXPECT_EQ(BaseData::GameOperaDic.at(GameWarrOpearEnum::baishezhuan)->OperaName, "白蛇传");
  }
}

TEST_F(Tables, LoadingTwiceBuildsFreshRows) {
  _GameUtilTools::Load_Warr();
  // Holding the first row keeps it alive through the second load. A new row therefore cannot reuse
  // its address, which makes the inequality below meaningful.
  const Ref<WarrBaseInfo> first = BaseData::WarrModelBaseDic.at("BAI0001");
  first->WarrName = "changed";
  _GameUtilTools::Load_Warr();
  EXPECT_NE(BaseData::WarrModelBaseDic.at("BAI0001"), first);
  EXPECT_EQ(BaseData::WarrModelBaseDic.at("BAI0001")->WarrName, "白娘子");
  // Loaders reject a repeated key, so the second load succeeds only because the dictionary is
  // emptied first; the count stays 2 and does not grow to 4.
  EXPECT_EQ(BaseData::WarrModelBaseDic.Count(), 2u);
}

// A broken per-user copy of one table: the loader stops with an error naming the file and what is
// wrong; InItData reports it and still loads every other table.
struct BrokenTable {
  // Becomes the suffix of the test name, so it may hold only letters and digits.
  const char* name;
  // Path below the user's data folder, in the same form as the names in the read order, for
  // example "cn/song.json".
  const char* file;
  const char* text;
  // Each part has to occur somewhere in the error text; their order is not checked.
  std::vector<const char*> messageParts;
  // Stays last with a default, so a case names a language only when the broken file is an overlay,
  // which "cn" would not read.
  const char* language = "cn";
};

class BrokenTables : public DataTest, public ::testing::WithParamInterface<BrokenTable> {};

TEST_P(BrokenTables, AreReportedWithFileAndPlace) {
  const BrokenTable& c = GetParam();
  WriteUserFile(c.file, c.text);
  UseLanguage(*this, c.language);
  engine::LogCapture capture;
  BaseData::InItData();
  // Exactly one error shows that the broken table did not make others fail, and guarantees an
  // element for front() below.
  ASSERT_EQ(_GameUtilTools::LoadErrors().size(), 1u);
  const std::string error = _GameUtilTools::LoadErrors().front();
  // Looks for the full path of the user's copy, so the message tells which file on disk to mend
  // and not just which table failed.
  EXPECT_NE(error.find(UserFile(c.file).string()), std::string::npos) << error;
  for (const char* part : c.messageParts) EXPECT_NE(error.find(part), std::string::npos) << error;
  EXPECT_TRUE(capture.Contains(error));
  // The tables after the broken one still loaded.
  EXPECT_EQ(BaseData::WarrModelBaseDic.Count(), c.file == std::string("cn/warr2.json") ? 1u : 2u);
  // Comparing two booleans checks both directions: the data is null when its own file is the
  // broken one, and present in every other case. The std::string makes this a comparison of text
  // and not of pointers.
  EXPECT_EQ(BaseData::BaseLoadData == nullptr, c.file == std::string("base/basedata.json"));
}

// In the overflow case 1e400 exceeds the largest double, about 1.8e308. The reported column 25 is
// where that number starts on the second line, counting the leading space as column 1. In the case
// of two warriors with one id, row 1 is already added when row 2 fails, which is why the test
// above expects one warrior there and two elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenTables,
    ::testing::Values(
        BrokenTable{
            "TwoRowsOfOneKey",
            "cn/operalist.json",
            R"([{"uniqueID":"zhameian","OpearSkillString":"none"},{"uniqueID":"zhameian","OpearSkillString":"none"}])",
            {"row 2", "zhameian"}},
        BrokenTable{"TwoWarriorsOfOneId",
                    "cn/warr2.json",
                    R"([{"uniqueID":"W1","OpearNameString":"none","RoleTypeString":"dpser"},{"uniqueID":"W1"}])",
                    {"row 2", "\"W1\""}},
        BrokenTable{"SyntaxError", "cn/song.json", "[\n{\"uniqueID\": \"a\",}\n]", {"line 2"}},
        BrokenTable{"NumberTooLargeForADouble",
                    "cn/song.json",
                    "[{\"uniqueID\": \"a\"},\n {\"uniqueID\": \"b\", \"x\": 1e400}]",
                    {"line 2, column 25", "row 2 (uniqueID \"b\")", "key \"x\"", "number overflow"}},
        BrokenTable{"NotAList", "cn/gamebuff.json", R"({"uniqueID":"B_Poison"})", {"expected a list"}},
        BrokenTable{
            "WrongValueType", "cn/NeItem.json", R"([{"uniqueID":"Ne1","NeName":5}])", {"row 1", "Ne1", "NeName"}},
        BrokenTable{"UnknownEnumMember",
                    "cn/MonsterAbility.json",
                    R"([{"uniqueID":"NoSuchAbility"}])",
                    {"row 1", "NoSuchAbility"}},
        BrokenTable{"EmptyFile", "base/basedata.json", "", {"empty"}},
        BrokenTable{"MalformedOverlay", "en/RoundMonster3.json", "[{", {"line 1"}, "en"}),
    [](const auto& info) { return std::string(info.param.name); });

// A linked copy is refused, not followed and not replaced by the package: the player hears of it,
// the other tables load, and neither the link nor its target is touched.
TEST_F(Tables, ALinkedTableCopyIsRefusedAndLeftAlone) {
  const std::filesystem::path target = userDir_ / "my-operas.json";
  // The temporary stream closes at the end of the statement, so the content is on disk before the
  // load. It is a valid table, which leaves the link as the sole reason for a refusal.
  std::ofstream(target) << R"([{"uniqueID":"zhameian","OpearSkillString":"none"}])";
  // Creating a link does not create its parent folder, so the folder has to come first.
  std::filesystem::create_directories(UserFile("cn"));
  std::filesystem::create_symlink(target, UserFile("cn/operalist.json"));
  engine::LogCapture capture;
  BaseData::InItData();
  ASSERT_EQ(_GameUtilTools::LoadErrors().size(), 1u);
  const std::string error = _GameUtilTools::LoadErrors().front();
  EXPECT_NE(error.find(UserFile("cn/operalist.json").string()), std::string::npos) << error;
  EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
  EXPECT_TRUE(capture.Contains("refused to read " + UserFile("cn/operalist.json").string()));
  // Warriors are read after the operas, so their count shows that loading went on past the
  // refusal.
  EXPECT_EQ(BaseData::WarrModelBaseDic.Count(), 2u);
  EXPECT_TRUE(std::filesystem::is_symlink(UserFile("cn/operalist.json")));
  EXPECT_TRUE(KeptAside("cn/operalist.json").empty());
  std::ifstream in(target);
  // Reads the target to its end, the empty braces being the end-of-stream iterator, and shows that
  // its content was not rewritten.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            R"([{"uniqueID":"zhameian","OpearSkillString":"none"}])");
}

TEST_F(Tables, AFailingRowLeavesTheRowsAddedBeforeIt) {
  WriteUserFile("cn/operalist.json",
                R"([{"uniqueID":"zhameian","OpearSkillString":"none"},{"uniqueID":"nope","OpearSkillString":"none"},
                    {"uniqueID":"wushu","OpearSkillString":"none"}])");
  // Row 1 is added, row 2 has an unknown id and throws, and row 3 is not reached although it
  // follows a bad row. Called directly, the loader lets the exception out and does not roll back,
  // so a caller that catches it finds a partly filled table.
  EXPECT_THROW(_GameUtilTools::Load_GameOpera(), DataFileError);
  EXPECT_EQ(BaseData::GameOperaDic.Count(), 1u);
  EXPECT_TRUE(BaseData::GameOperaDic.ContainsKey(GameWarrOpearEnum::zhameian));
}

TEST_F(Tables, AMissingBaseTableIsAnErrorNamingIt) {
  BaseData::GameBaseLanguages = "jp";  // the fixture has no "jp" folder
  // Caught by hand because the message has to be examined, which EXPECT_THROW does not allow.
  try {
    _GameUtilTools::Load_GameOpera();
    FAIL() << "a missing table must not load as empty";
  } catch (const DataFileError& e) {
    EXPECT_NE(std::string(e.what()).find("jp/operalist.json"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("missing"), std::string::npos) << e.what();
  }
}

}  // namespace
