// The data the game ships with, loaded through the real loaders: complete translations, texts for
// every id the screens look up, and content that lets every rule of a run be reached.

#include <gtest/gtest.h>

#include "DataFixture.h"
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/io/FileSystem.h"
#include "game/data/EnumExtensions.h"
#include "game/data/GameUtilTools.h"
#include "game/data/check/CheckTables.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/JsonRecord.h"
#include "game/state/records/ChorusBlockingItem.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameBaikeItem.h"
#include "game/state/records/GameBaseData.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/GameSaveDataSet.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

using Card = std::shared_ptr<WarrBaseInfo>;

// Built on the first call and kept until the program ends, so callers can hold the reference. It
// points into the source tree, which means the shipped files themselves are read and not a copy.
const std::filesystem::path& Assets() {
  static const std::filesystem::path path = std::filesystem::path(OPERA_SOURCE_DIR) / "assets";
  return path;
}

// Reads a file without the game's loaders, so that what they leave in BaseData can be compared
// with the raw rows. A file that cannot be opened gives empty text, on which parse throws and the
// test fails.
ordered_json ReadShipped(const std::string& name) {
  std::ifstream in(Assets() / "JSON" / name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return ordered_json::parse(text.str());
}

const std::vector<std::string> kLanguages{"cn", "en", "trcn", "jp"};
const std::vector<GameBaseOpearEnum> kLeadOperas{GameBaseOpearEnum::nezhanaohai, GameBaseOpearEnum::zhameian,
                                                 GameBaseOpearEnum::baishezhuan, GameBaseOpearEnum::lianhuanji};

// The story pages of the opening and of a run, by text id.
std::vector<std::string> StoryTextIds() {
  std::vector<std::string> ids;
  for (const char* part : {"1_1", "1_2", "1_3", "2_1", "3_2", "3_3", "3_4", "3_5"})
    ids.push_back(std::string("story_open_") + part);
  // No underscore joins the prefix to the part here, nor for the endings below: the first id is
  // story_run2_2, whereas the opening gives story_open_1_1.
  for (const char* part : {"2_2", "2_2_1", "2_2_2", "2_3", "2_4", "3_1", "3_2", "3_3_1", "3_3_2", "3_3_3", "3_3_4"})
    ids.push_back(std::string("story_run") + part);
  for (const char* part : {"1", "2_1", "2_3", "2_4", "2_5"}) ids.push_back(std::string("story_end") + part);
  return ids;
}

// Row name for one of the sixteen fights, counted from 0 in acts of four. The first three fights
// of each act share the regular rows and the fourth has a row of its own: place 6 gives 6 % 4 = 2
// and level3001, place 7 gives 7 % 4 = 3 and 7 / 4 + 1 = 2, so Monster1002.
std::string RunMonsterRow(int place) {
  static const char* const regular[] = {"level1001", "level2001", "level3001"};
  return place % 4 < 3 ? regular[place % 4] : "Monster100" + std::to_string(place / 4 + 1);
}

// Code points of a UTF-8 text.
std::u32string Decode(const std::string& text) {
  std::u32string out;
  // The lead byte alone decides the length n of a sequence, so the text is expected to be valid
  // UTF-8. The bound in the inner loop only keeps a sequence cut off at the end from being read
  // past the text.
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // The mask keeps the lead byte's payload bits, and each following byte adds six more. For the
    // bytes E5 A4 9C, n is 3 and the mask 0xFF >> 4 = 0x0F leaves 0x5; adding 0x24 gives 0x164 and
    // adding 0x1C gives 0x591C.
    char32_t cp = n == 1 ? c : c & (0xFF >> (n + 1));
    for (int k = 1; k < n && i + static_cast<std::size_t>(k) < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(n);
  }
  return out;
}

// Returns a set, so a translation may reorder or repeat placeholders, but it may not lose one or
// bring in another. Bracketed text that the pattern does not list is ignored. The pattern is
// static because building a regex is costly and this runs for each text in each language.
std::set<std::string> Placeholders(const std::string& text) {
  static const std::regex pattern(R"(\[(num[0-9]?|snum1|text|buffdes)\])");
  std::set<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
    found.insert(it->str());
  return found;
}

// Runs its tests on the shipped assets. The helpers work on BaseData's static tables, so LoadIn
// has to fill these before CardOf, Offerable or SeatTeam can give anything useful.
class ShippedTables : public DataTest {
 protected:
  ShippedTables() : DataTest(ShippedAssets(), 7001) {}

  // Settings in the player's folder choose the language, then every table loads as at a battle start.
  void LoadIn(const std::string& language) {
    // Tests call this once per language within one process, so the state and the recorded load
    // errors are reset first. Otherwise an error from one language would be reported again under
    // the next.
    BaseDataState::ResetToInitialValues();
    _GameUtilTools::ClearLoadErrors();
    GameDataSet settings;
    settings.Languages = language;
    // Must be written before InItData, which takes the language from this file and loads the
    // tables to match.
    WriteUserFile("gamedata.txt", WriteRecord(settings).dump());
    BaseData::InItData();
    // A failed ASSERT in a helper only leaves the helper. The test that called it carries on with
    // whatever was loaded.
    ASSERT_EQ(BaseData::GameLanguages, language);
    ASSERT_TRUE(_GameUtilTools::LoadErrors().empty()) << ::testing::PrintToString(_GameUtilTools::LoadErrors());
  }

  // Hands out the table's own card, not a copy, or null for an unknown id. Code that changes a
  // card has to clone it first, as SeatTeam does.
  static Card CardOf(const std::string& id) {
    const Card* card = BaseData::WarrModelBaseDic.Find(id);
    return card ? *card : nullptr;
  }

  // Supporting cards the new-warrior page may offer with this lead opera.
  static std::vector<Card> Offerable(GameBaseOpearEnum lead) {
    // Cards already in the team are not left out here. A caller that wants to know what can still
    // be offered must allow for the seats they take.
    std::vector<Card> out;
    for (const auto& entry : BaseData::WarrModelBaseDic) {
      const Card& c = entry.second;
      const bool supporting = c->RoleType == WarrRoleEnum::helper || c->RoleType == WarrRoleEnum::tanker;
      const auto& list = c->CanRandOpearNameList;
      if (supporting && c->IsActiveThisVer && std::find(list.begin(), list.end(), lead) != list.end())
        out.push_back(c);
    }
    return out;
  }

  // A run's team: a copy of the lead and copies of the given cards in the supporting slots.
  static void SeatTeam(const std::string& leadId, const std::vector<std::string>& cast) {
    // Everything is emptied first, so a second call leaves nothing of the previous team behind.
    // Tests rely on this when they seat one team after another.
    BaseData::WarrHaveCardDic = {};
    BaseData::WarrCardBaseDic = {};
    // The cast fills these slots by position, the two tanker slots first and then the three helper
    // slots, whatever role each card has.
    Card* slots[] = {&BaseData::GameTankerWarrInfo1, &BaseData::GameTankerWarrInfo2, &BaseData::GameHelperWarrInfo1,
                     &BaseData::GameHelperWarrInfo2, &BaseData::GameHelperWarrInfo3};
    for (Card* slot : slots) *slot = nullptr;
    // The clone is one object shared by both dictionaries and the slot, so a change made through
    // one is seen through the others, while the card in WarrModelBaseDic stays as loaded. The id
    // has to name a loaded card.
    auto own = [](const std::string& id) {
      Card copy = CardOf(id)->Clone();
      BaseData::WarrHaveCardDic.Set(id, copy);
      BaseData::WarrCardBaseDic.Set(id, copy);
      return copy;
    };
    BaseData::GameDpsWarrInfo = own(leadId);
    BaseData::NowGameBaseOpear = BaseData::GameDpsWarrInfo->WarrOpearName;
    ASSERT_LE(cast.size(), std::size(slots));
    for (std::size_t i = 0; i < cast.size(); ++i) *slots[i] = own(cast[i]);
    // Starts with no opera active, leaving it to the test to call the check that activates one.
    BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::none;
  }
};

// Each translated table names every base row, and what the loaders leave in the table is exactly
// the translation's text.
TEST_F(ShippedTables, EveryTranslationCoversEveryRowAndReplacesItsTexts) {
  struct Table {
    std::string file;
    std::function<ordered_json(const std::string&)> loaded;  // the loaded row by uniqueID, as JSON
  };
  // The table is captured by reference, so one lookup built before the language loop sees the rows
  // of each later load. An unknown id or an empty entry gives null JSON, which the is_object check
  // reports.
  auto byText = [](auto& dict) {
    return [&dict](const std::string& id) -> ordered_json {
      const auto* row = dict.Find(id);
      return row && *row ? WriteRecord(**row) : ordered_json();
    };
  };
  // The sample is used only for its type, which tells the lambda the enum that the id text is
  // parsed into. An id that names no member gives null JSON, like a row that is not in the table.
  auto byEnum = [](auto& dict, auto sample) {
    return [&dict, sample](const std::string& id) -> ordered_json {
      const auto key = TryParseEnum<decltype(sample)>(id);
      const auto* row = key ? dict.Find(*key) : nullptr;
      return row && *row ? WriteRecord(**row) : ordered_json();
    };
  };
  const std::vector<Table> tables{
      {"warr2.json", byText(BaseData::WarrModelBaseDic)},
      {"operalist.json", byEnum(BaseData::GameOperaDic, GameWarrOpearEnum::none)},
      {"NeItem.json", byText(BaseData::GameNeEquieItemDic)},
      {"ChorusBlockingItem.json", byEnum(BaseData::ChorusBlockingItemDic, WarriorSkillEnum::none)},
      {"baike.json", byText(BaseData::GameBaikeItemDic)},
  };
  for (const std::string language : {"en", "trcn", "jp"}) {
    SCOPED_TRACE(language);
    LoadIn(language);
    for (const Table& table : tables) {
      SCOPED_TRACE(table.file);
      std::vector<std::string> baseIds, overlayIds;
      for (const ordered_json& row : ReadShipped("cn/" + table.file)) baseIds.push_back(row.at("uniqueID"));
      const ordered_json overlay = ReadShipped(language + "/" + table.file);
      for (const ordered_json& row : overlay) overlayIds.push_back(row.at("uniqueID"));
      // Comparing the lists whole also compares their order, so a row that is absent, added,
      // doubled or moved in the translation fails here.
      EXPECT_EQ(overlayIds, baseIds);
      for (const ordered_json& row : overlay) {
        const ordered_json loaded = table.loaded(row.at("uniqueID"));
        ASSERT_TRUE(loaded.is_object()) << row.at("uniqueID");
        for (const auto& [key, value] : row.items()) {
          // Only the keys that the translated row brings are compared; other fields of the loaded
          // row are left out of the check. The null default turns a key absent from the loaded row
          // into a mismatch with a message instead of an exception.
          EXPECT_EQ(loaded.value(key, ordered_json()), value) << row.at("uniqueID") << " " << key;
          if (value.is_string()) {
            EXPECT_FALSE(value.get<std::string>().empty()) << row.at("uniqueID") << " " << key;
          }
        }
      }
    }
    // Chinese characters and CJK punctuation lie at or above U+3000, so one left in a name fails,
    // while accented Latin letters pass.
    if (language == std::string("en")) {
      // Nothing of the Chinese names is left behind in English.
      for (const auto& entry : BaseData::WarrModelBaseDic)
        for (char32_t c : Decode(entry.second->WarrName)) EXPECT_LT(c, U'\u3000') << entry.first;
    }
  }
}

// Works in two passes. The raw table is checked first for a text in each language and for the same
// placeholders as the Chinese one. Then the ids that the screens and story pages use are looked up
// through GetLanguage after a real load, where the text "error" counts as a failed lookup.
TEST_F(ShippedTables, EveryTextIdReadsInEveryLanguageWithItsPlaceholders) {
  for (const ordered_json& row : ReadShipped("languageText.json")) {
    const std::string id = row.at("uniqueID");
    ASSERT_TRUE(row.contains("cn")) << id;
    const std::set<std::string> expected = Placeholders(row.at("cn"));
    for (const std::string& language : kLanguages) {
      ASSERT_TRUE(row.contains(language)) << id << " " << language;
      EXPECT_EQ(Placeholders(row.at(language)), expected) << id << " " << language;
    }
  }
  std::vector<std::string> ids = check_tables::LookedUpTextIds();
  for (const std::string& id : StoryTextIds()) ids.push_back(id);
  for (const std::string& language : kLanguages) {
    SCOPED_TRACE(language);
    LoadIn(language);
    for (const std::string& id : ids) {
      const std::string text = _GameUtilTools::GetLanguage(id);
      EXPECT_NE(text, "error") << id;
      EXPECT_FALSE(text.empty()) << id;
    }
    // The enum texts of the statistics and stat rows come from the table, never the member's name.
    // (English words may match a member's name, so that test is left to the other languages.)
    auto fromTable = [&](const std::string& text, std::string_view member) {
      EXPECT_NE(text, "error") << member;
      EXPECT_FALSE(text.empty()) << member;
      if (language != "en") {
        EXPECT_NE(text, member);
      }
    };
    for (const auto& member : EnumMembers<DamageTypeEnum>()) fromTable(EnumExtensions::ToChinese(member.value), member.name);
    for (const auto& member : EnumMembers<WarrOneInfoTypeEnum>())
      fromTable(EnumExtensions::ToChinese(member.value), member.name);
    // A lead opera has the same name in both enums, and the name is what carries it from
    // GameBaseOpearEnum to GameWarrOpearEnum. The parse depends on that match, not on equal
    // numbers.
    for (GameBaseOpearEnum v : kLeadOperas) {
      EXPECT_NE(EnumExtensions::OpearToChinese(v), "error");
      EXPECT_NE(EnumExtensions::ToChinese(ParseEnum<GameWarrOpearEnum>(EnumToString(v))), "error");
    }
  }
}

// The leads of the run-start page, the chorus warrior, and for every lead opera enough supporting
// cards that the new-warrior page offers three even once all five supporting slots hold its cards.
TEST_F(ShippedTables, LeadsAndEnoughSupportingCardsForEveryLeadOpera) {
  LoadIn("cn");
  const std::vector<std::pair<std::string, GameBaseOpearEnum>> leads{{"NE0001-N", GameBaseOpearEnum::nezhanaohai},
                                                                     {"ZHA0001-B", GameBaseOpearEnum::zhameian},
                                                                     {"BAI0003-B", GameBaseOpearEnum::baishezhuan},
                                                                     {"LIAN0001-D", GameBaseOpearEnum::lianhuanji}};
  for (const auto& [id, opera] : leads) {
    const Card lead = CardOf(id);
    ASSERT_NE(lead, nullptr) << id;
    EXPECT_EQ(lead->RoleType, WarrRoleEnum::dpser) << id;
    EXPECT_EQ(lead->WarrOpearName, opera) << id;
    EXPECT_TRUE(lead->IsActiveThisVer) << id;
    EXPECT_GT(lead->BaseHP, 0) << id;
    EXPECT_FALSE(lead->BattleTalkList.empty()) << id;
    EXPECT_TRUE(BaseData::BaseLoadData->GameOperaDic.ContainsKey(EnumToString(opera))) << id;
    // Offerable also counts cards that are already seated, so five taken seats and three new
    // offers need eight cards.
    EXPECT_GE(Offerable(opera).size(), 3u + 5u) << EnumToString(opera);
  }
  // The chorus comes on with the chorus warrior's first skill: members, then their defence.
  ASSERT_EQ(BaseData::ChorusWarrID, "ZHA0001-B");
  const Card chorus = CardOf(BaseData::ChorusWarrID);
  ASSERT_FALSE(chorus->WarrSkillTypeList.empty());
  const std::vector<int> numbers = chorus->GetSkillNum(chorus->WarrSkillTypeList[0], 0);
  ASSERT_GE(numbers.size(), 2u);
  EXPECT_GT(numbers[0], 0);
  EXPECT_GT(numbers[1], 0);
}

// With exactly its cast beside its principal, each opera is the one the new-warrior page activates,
// and the lead then wears its costume.
TEST_F(ShippedTables, EveryOperaBecomesActiveWithItsOwnCast) {
  LoadIn("cn");
  // The enum's member none stands for no opera and has no row, hence one less than the number of
  // members.
  EXPECT_EQ(BaseData::GameOperaDic.Count(), EnumMembers<GameWarrOpearEnum>().size() - 1);
  for (const auto& entry : BaseData::GameOperaDic) {
    const GameOperaItem& opera = *entry.second;
    SCOPED_TRACE(opera.uniqueID);
    const Card lead = CardOf(opera.OpearCoreWarrID);
    ASSERT_NE(lead, nullptr);
    ASSERT_EQ(lead->RoleType, WarrRoleEnum::dpser);
    ASSERT_FALSE(opera.OpearWarrList.empty());
    // Seating the team below bypasses the new-warrior page, so it is checked separately that the
    // page could offer each member to this lead.
    const std::vector<Card> offerable = Offerable(lead->WarrOpearName);
    for (const std::string& member : opera.OpearWarrList)
      EXPECT_TRUE(std::any_of(offerable.begin(), offerable.end(), [&](const Card& c) { return c->uniqueID == member; }))
          << member << " cannot join a run led by " << opera.OpearCoreWarrID;

    SeatTeam(opera.OpearCoreWarrID, opera.OpearWarrList);
    // The call does more than answer: afterwards the seated lead has the opera's costume. SeatTeam
    // cloned that lead, so the table's card keeps its own costume and the two can still be
    // compared.
    EXPECT_EQ(BaseData::CheckNewOperaActive(), opera.OperaID);
    EXPECT_EQ(BaseData::GameDpsWarrInfo->SkinModelID, opera.OperaSkinModelID);
    EXPECT_NE(opera.OperaSkinModelID, lead->SkinModelID);
    EXPECT_TRUE(BaseData::GameEffectSkillDic.ContainsKey(opera.OpearSkill));

    // One member short, the opera is not complete.
    std::vector<std::string> shortCast(opera.OpearWarrList.begin() + 1, opera.OpearWarrList.end());
    // Dropping the first member relies on the earlier check that the cast is not empty. A cast of
    // one leaves the lead alone.
    SeatTeam(opera.OpearCoreWarrID, shortCast);
    EXPECT_FALSE(BaseData::CheckOpearActive(opera.OperaID));
  }
}

// Every equipment row and every formation can be unlocked by a run of its lead: the opera rules
// name an opera of that lead, the counts are reachable.
TEST_F(ShippedTables, EveryEquipmentRowAndFormationCanBeUnlocked) {
  LoadIn("cn");
  ASSERT_FALSE(BaseData::GameNeEquieItemList.empty());
  // Flags are matched to rows by position, so each row needs one. The equipment may have flags to
  // spare, while the formations must match in number exactly.
  ASSERT_LE(BaseData::GameNeEquieItemList.size(), BaseData::NeUnlockList.size());
  EXPECT_EQ(BaseData::GameNeEquieItemList.front()->uniqueID, "Ne1");
  EXPECT_EQ(BaseData::GameNeEquieItemList.front()->UnlockType, WarrGameElementsUnlockEnum::none);
  ASSERT_EQ(BaseData::ChorusBlockingItemList.size(), BaseData::BaoUnlockList.size());
  // The formation skills must follow one another in the enum in the same order as the rows: row 2
  // has to be BaoChorus1Line + 2.
  for (std::size_t i = 0; i < BaseData::ChorusBlockingItemList.size(); ++i)
    EXPECT_EQ(static_cast<int>(BaseData::ChorusBlockingItemList[i]->ChorusBlockingSkill),
              static_cast<int>(WarriorSkillEnum::BaoChorus1Line) + static_cast<int>(i));
  EXPECT_EQ(BaseData::ChorusBlockingItemList.front()->UnlockType, WarrGameElementsUnlockEnum::none);

  // Common shape for the two tables, whose text fields have different names, so that one routine
  // can check both.
  struct Row {
    WarrGameElementsUnlockEnum type;
    std::string value;
    int number;
  };
  // Tries each row twice: with its own condition met its flag must be set, and with team and
  // counters back at the start it must be clear. The flag list is taken by reference, so each
  // recompute is visible here; a copy would show stale flags.
  auto check = [&](const std::string& leadId, const std::vector<Row>& rows, void (*recompute)(),
                   const std::vector<bool>& unlock) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(leadId + " row " + std::to_string(i));
      // Resets what the previous row left behind, so that this row cannot be unlocked by another
      // row's gold, kills or cast.
      SeatTeam(leadId, {});
      BaseData::MonsterKillNum = 0;
      BaseData::GameGold = 0;
      BaseData::_GameSaveDataOne->FinishGameNum = 0;
      switch (rows[i].type) {
        case WarrGameElementsUnlockEnum::none: break;
        case WarrGameElementsUnlockEnum::opera: {
          const auto op = TryParseEnum<GameWarrOpearEnum>(rows[i].value);
          ASSERT_TRUE(op.has_value()) << rows[i].value;
          const GameOperaItem& opera = *BaseData::GameOperaDic.at(*op);
          ASSERT_EQ(opera.OpearCoreWarrID, leadId) << rows[i].value;
          // An opera rule needs the full cast seated, so the lead-only team from the top of the
          // loop is replaced.
          SeatTeam(leadId, opera.OpearWarrList);
          break;
        }
        case WarrGameElementsUnlockEnum::money:
          EXPECT_GT(rows[i].number, 0);
          BaseData::GameGold = rows[i].number;
          break;
        case WarrGameElementsUnlockEnum::finishTurn:
          EXPECT_LE(rows[i].number, 15);  // reached while the run still has its info page
          BaseData::MonsterKillNum = rows[i].number;
          break;
        case WarrGameElementsUnlockEnum::finishGame:
          EXPECT_GT(rows[i].number, 0);
          BaseData::_GameSaveDataOne->FinishGameNum = rows[i].number;
          break;
      }
      recompute();
      EXPECT_TRUE(unlock[i]);
      // A row without a condition is open from the start, so the locked half of the check does not
      // apply to it.
      if (rows[i].type != WarrGameElementsUnlockEnum::none) {
        SeatTeam(leadId, {});
        BaseData::MonsterKillNum = 0;
        BaseData::GameGold = 0;
        BaseData::_GameSaveDataOne->FinishGameNum = 0;
        recompute();
        EXPECT_FALSE(unlock[i]) << "locked at the start of a first run";
      }
    }
  };
  // The routine above writes FinishGameNum through this pointer, so it has to be set before the
  // first call.
  ASSERT_NE(BaseData::_GameSaveDataOne, nullptr);
  std::vector<Row> ne, bao;
  for (const auto& row : BaseData::GameNeEquieItemList) ne.push_back({row->UnlockType, row->UnlockValueString, row->UnlockValue});
  for (const auto& row : BaseData::ChorusBlockingItemList)
    bao.push_back({row->UnlockType, row->ChorusBlockingUnlockValueString, row->UnlockValue});
  check("NE0001-N", ne, &BaseData::CheckNeZhaActiveState, BaseData::NeUnlockList);
  check("ZHA0001-B", bao, &BaseData::CheckBaoActiveState, BaseData::BaoUnlockList);
}

// Built with the real set-up and refreshed when their fight comes, the sixteen monsters get harder
// fight by fight, and harder at difficulty 10 than at 0.
TEST_F(ShippedTables, RunMonstersGrowTougherByFightAndByDifficulty) {
  LoadIn("cn");
  // Index 0 holds the values for difficulty 0 and index 1 those for difficulty 10.
  std::vector<int> hp[2], attack[2];
  for (int d : {0, 1}) {
    BaseData::ChooseGameDifficulty = d * 10;
    std::vector<MonsterInstInfo> run(16);
    for (int place = 0; place < 16; ++place) {
      // All sixteen are set up with no kills yet, as at the start of a run. The second loop then
      // raises the kill count to each monster's place before refreshing it, so the values compared
      // are those of the moment its fight comes.
      BaseData::MonsterKillNum = 0;
      run[static_cast<std::size_t>(place)].InitMons(*BaseData::MonerDic.at(RunMonsterRow(place)), place);
    }
    for (int place = 0; place < 16; ++place) {
      MonsterInstInfo& m = run[static_cast<std::size_t>(place)];
      BaseData::MonsterKillNum = place;
      m.RefreshMon();
      // Difficulty and fight add up to one index, starting at 1, so a level of difficulty counts
      // as much as one fight. Place 3 at difficulty 10 reads entry 10 + 3 + 1 = 14, and the list
      // has to reach entry 26 for the last fight.
      EXPECT_EQ(m.MonTotalHP, BaseData::BaseLoadData->MonsterHPList[static_cast<std::size_t>(d * 10 + place + 1)]);
      EXPECT_EQ(m.MonNowHP, m.MonTotalHP);
      hp[d].push_back(m.MonTotalHP);
      attack[d].push_back(m.CalMonAttack());
      EXPECT_GT(m.CalMonBigAttack(), 0) << place;
    }
  }
  for (int d : {0, 1}) {
    // With less_equal, two equal neighbours already count as out of order, so hit points must rise
    // at each fight: 10, 12, 15 passes and 10, 10, 15 does not.
    EXPECT_TRUE(std::is_sorted(hp[d].begin(), hp[d].end(), std::less_equal<int>())) << d;
    EXPECT_LT(hp[d].front(), hp[d].back()) << d;
  }
  // Compares the same fight at both difficulties, so a rise in the total cannot hide a single
  // fight that got no harder.
  for (std::size_t place = 0; place < 16; ++place) {
    EXPECT_GT(hp[1][place], hp[0][place]) << place;
    EXPECT_GT(attack[1][place], attack[0][place]) << place;
  }
  // Each act's closing monster hits at least as hard as the act's first one.
  for (std::size_t act = 0; act < 4; ++act) EXPECT_GE(attack[0][act * 4 + 3], attack[0][act * 4]) << act;
}

// The poems flung in Chinese are five- or seven-character verse, character for character; every
// language has a poem for every lead and every equipment row.
TEST_F(ShippedTables, PoemsAreFiveOrSevenCharacterVerse) {
  // Punctuation, spaces and Latin letters lie outside the ideograph range and fail the poem. The
  // range test alone would accept an empty text, which the minimum of ten characters rules out.
  auto isVerse = [](const std::string& poem) {
    const std::u32string chars = Decode(poem);
    const bool ideographs =
        std::all_of(chars.begin(), chars.end(), [](char32_t c) { return c >= U'\u4E00' && c <= U'\u9FFF'; });
    // Ten characters are two lines of five. Lengths such as 20 and 28 pass as multiples of 5 and
    // 7, while 12 and 16 fail.
    return ideographs && chars.size() >= 10 && (chars.size() % 5 == 0 || chars.size() % 7 == 0);
  };
  for (const std::string& language : kLanguages) {
    SCOPED_TRACE(language);
    LoadIn(language);
    for (const auto& entry : BaseData::WarrModelBaseDic) {
      for (const std::string& poem : entry.second->BattleTalkList) {
        EXPECT_FALSE(poem.empty()) << entry.first;
        if (language == "cn") {
          EXPECT_TRUE(isVerse(poem)) << entry.first << ": " << poem;
        }
      }
      // Only leads must have a poem. Another card may have an empty list, for which the loop above
      // checks nothing.
      if (entry.second->RoleType == WarrRoleEnum::dpser) {
        EXPECT_FALSE(entry.second->BattleTalkList.empty()) << entry.first;
      }
    }
    for (const auto& row : BaseData::GameNeEquieItemList) {
      EXPECT_FALSE(row->NePoem.empty()) << row->uniqueID;
      if (language == "cn") {
        EXPECT_TRUE(isVerse(row->NePoem)) << row->uniqueID << ": " << row->NePoem;
      }
    }
  }
}

// The encyclopedia has a page for every opera, every card and every monster of a run, each titled
// from its own table.
TEST_F(ShippedTables, EncyclopediaCoversOperasCardsAndRunMonsters) {
  LoadIn("cn");
  // A page that is absent comes back as type none, so it shows up below as a wrong type with its
  // id instead of stopping the test.
  auto typeOf = [](const std::string& id) {
    const auto* row = BaseData::GameBaikeItemDic.Find(id);
    return row && *row ? (*row)->BaikeType : GameBaikeTypeEnum::none;
  };
  for (const auto& op : EnumMembers<GameWarrOpearEnum>())
    if (op.value != GameWarrOpearEnum::none) {
      EXPECT_EQ(typeOf(EnumToString(op.value)), GameBaikeTypeEnum::opera) << EnumToString(op.value);
    }
  for (const auto& entry : BaseData::WarrModelBaseDic) EXPECT_EQ(typeOf(entry.first), GameBaikeTypeEnum::role) << entry.first;
  for (int place = 0; place < 16; ++place) EXPECT_EQ(typeOf(RunMonsterRow(place)), GameBaikeTypeEnum::monster);
  // The check now runs the other way, from the pages to the tables, to find a page whose card or
  // monster does not exist. Introductory pages are not looked up in a table and are only counted,
  // so that at least one is known to be there.
  int intros = 0;
  for (const auto& entry : BaseData::GameBaikeItemDic) {
    const GameBaikeItem& page = *entry.second;
    EXPECT_FALSE(page.BaikeDes1.empty()) << entry.first;
    switch (page.BaikeType) {
      case GameBaikeTypeEnum::role: EXPECT_NE(CardOf(entry.first), nullptr) << entry.first; break;
      case GameBaikeTypeEnum::monster: EXPECT_TRUE(BaseData::MonerDic.ContainsKey(entry.first)) << entry.first; break;
      case GameBaikeTypeEnum::intro: ++intros; break;
      default: break;
    }
  }
  EXPECT_GT(intros, 0);
}

}  // namespace
