/*
 * Checks the settings and save records as they go to JSON and back, and the ids they are given.
 * WriteRecord and ReadRecordAs do the conversion: output follows field order, absent keys keep
 * their defaults, unknown keys are ignored and a wrong type throws JsonMappingError. The save
 * record also converts tea shop levels between names in the file and enum members in the state.
 * The last test covers the random strings that player ids are made of.
 */
#include <gtest/gtest.h>

#include <limits>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/JsonRecord.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/GameSaveDataSet.h"
#include "game/state/records/RandomIdString.h"

namespace {

// Accepts exactly eight letters or digits. The cast to unsigned char is needed because isalnum is
// undefined for negative char values.
bool IsPlayerId(const std::string& id) {
  if (id.size() != 8) return false;
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

TEST(SettingsRecord, DefaultsAreWrittenInFieldOrderAndReadBack) {
  GameDataSet settings;
  ASSERT_TRUE(IsPlayerId(settings.GameUniqueID)) << settings.GameUniqueID;
  const std::string text = WriteRecord(settings).dump();
  // The id is random, so the expected text takes it from the record itself. An unset VideoQuality
  // is written as null, and numbers and flags in the settings are strings.
  EXPECT_EQ(text, "{\"GameUniqueID\":\"" + settings.GameUniqueID +
                      "\",\"VideoQuality\":null,\"ResolutionWidth\":\"1920\",\"ResolutionHeight\":\"1080\","
                      "\"Windows\":\"false\",\"Languages\":\"cn\",\"Voice\":\"0.5\",\"Music\":\"0.5\","
                      "\"UnLockInfo\":[\"1\",\"0\",\"0\",\"0\",\"0\"]}");
  auto back = ReadRecordAs<GameDataSet>(ordered_json::parse(text));
  // Comparing the two texts covers every written field at once, including the null.
  EXPECT_EQ(WriteRecord(back).dump(), text);
}

TEST(SettingsRecord, ReadKeepsDefaultsForAbsentKeysAndIgnoresUnknownOnes) {
  auto settings = ReadRecordAs<GameDataSet>(ordered_json::parse(
      R"({"Languages":"en","VideoQuality":"high","Music":"0.25","UnLockInfo":["1","1"],"Extra":5})"));
  EXPECT_TRUE(IsPlayerId(settings.GameUniqueID));  // a file without an id gets a fresh one
  EXPECT_EQ(settings.Languages, "en");
  EXPECT_EQ(settings.VideoQuality, std::optional<std::string>("high"));
  EXPECT_EQ(settings.Music, "0.25");
  EXPECT_EQ(settings.Voice, "0.5");
  EXPECT_EQ(settings.ResolutionWidth, "1920");
  // A list in the file replaces the default whole: two entries remain, not two merged into the
  // default five.
  EXPECT_EQ(settings.UnLockInfo, (std::vector<std::string>{"1", "1"}));
}

TEST(SaveRecord, DefaultsAreWrittenInFieldOrderAndReadBack) {
  GameSaveDataSet save;
  ASSERT_TRUE(IsPlayerId(save.GameUniqueID)) << save.GameUniqueID;
  // The second name sorts before the first, so the expected text shows that insertion order is
  // kept.
  save.BuyTeaItemList.Set("UPCoreHP", 2);
  save.BuyTeaItemList.Set("AddDefence", 0);
  const std::string text = WriteRecord(save).dump();
  EXPECT_EQ(text, "{\"GameUniqueID\":\"" + save.GameUniqueID +
                      "\",\"GameLevel\":\"1\",\"GameExp\":\"0\",\"GameGold\":\"0\",\"SaveVersion\":1,"
                      "\"FinishGameNum\":0,\"FinishDifficultyList\":[-1,-1,-1,-1,-1,-1,-1,-1,-1,-1],"
                      "\"BuyTeaItemList\":{\"UPCoreHP\":2,\"AddDefence\":0}}");
  auto back = ReadRecordAs<GameSaveDataSet>(ordered_json::parse(text));
  EXPECT_EQ(WriteRecord(back).dump(), text);
}

TEST(SaveRecord, AnOlderSaveReadsItsValuesAndKeepsDefaultsForTheRest) {
  auto save = ReadRecordAs<GameSaveDataSet>(ordered_json::parse(
      R"({"GameUniqueID":"abcDEF12","GameGold":"57","SaveVersion":3,"BuyTeaItemList":{"UPCoreHP":2},"Old":true})"));
  EXPECT_EQ(save.GameUniqueID, "abcDEF12");
  EXPECT_EQ(save.GameGold, "57");
  EXPECT_EQ(save.SaveVersion, 3);
  EXPECT_EQ(save.GameLevel, "1");
  // The file has no such key, so all ten entries stay at -1.
  EXPECT_EQ(save.FinishDifficultyList, std::vector<int>(10, -1));
  ASSERT_EQ(save.BuyTeaItemList.size(), 1u);
  EXPECT_EQ(save.BuyTeaItemList.at("UPCoreHP"), 2);
}

TEST(PersistedRecords, AValueOfTheWrongTypeNamesItsKey) {
  struct Case {
    const char* json;
    const char* key;
  };
  // The key in the message is a path: a bad list element adds its index, as in UnLockInfo[1], and
  // a bad map value adds its name after a dot, as in BuyTeaItemList.UPCoreHP. Numbers and strings
  // are not converted into each other.
  const std::vector<Case> settingsCases = {
      {R"({"ResolutionWidth":1920})", "\"ResolutionWidth\""},
      {R"({"VideoQuality":3})", "\"VideoQuality\""},
      {R"({"UnLockInfo":"1"})", "\"UnLockInfo\""},
      {R"({"UnLockInfo":["1",0]})", "\"UnLockInfo[1]\""},
  };
  for (const auto& c : settingsCases) {
    SCOPED_TRACE(c.json);
    try {
      ReadRecordAs<GameDataSet>(ordered_json::parse(c.json));
      // ADD_FAILURE does not leave the test, so the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const JsonMappingError& e) {
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
  const std::vector<Case> saveCases = {
      {R"({"GameGold":57})", "\"GameGold\""},
      {R"({"SaveVersion":"4"})", "\"SaveVersion\""},
      {R"({"FinishDifficultyList":[1,"x"]})", "\"FinishDifficultyList[1]\""},
      {R"({"BuyTeaItemList":["UPCoreHP"]})", "\"BuyTeaItemList\""},
      {R"({"BuyTeaItemList":{"UPCoreHP":"2"}})", "\"BuyTeaItemList.UPCoreHP\""},
  };
  for (const auto& c : saveCases) {
    SCOPED_TRACE(c.json);
    try {
      ReadRecordAs<GameSaveDataSet>(ordered_json::parse(c.json));
      ADD_FAILURE() << "accepted";
    } catch (const JsonMappingError& e) {
      EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
    }
  }
}

TEST(SaveRecord, TeaShopLevelsGoToTheStateByMemberInOrderSkippingUnknownNames) {
  GameSaveDataSet save;
  save.BuyTeaItemList.Set("TicketUP", 0);
  save.BuyTeaItemList.Set("NoSuchUpgrade", 4);
  save.BuyTeaItemList.Set("upcorehp", 1);  // names are exact
  save.BuyTeaItemList.Set("UPCoreHP", 2);
  engine::LogCapture capture;
  auto levels = save.ToCapableActiveDic();
  // Copied into a vector so that the order is compared too: the two known names keep their places
  // relative to each other, and the skipped ones leave no gap.
  std::vector<std::pair<CapableItemEnum, int>> got(levels.begin(), levels.end());
  EXPECT_EQ(got, (std::vector<std::pair<CapableItemEnum, int>>{{CapableItemEnum::TicketUP, 0},
                                                               {CapableItemEnum::UPCoreHP, 2}}));
  EXPECT_TRUE(capture.Contains("\"NoSuchUpgrade\""));
  EXPECT_TRUE(capture.Contains("\"upcorehp\""));
}

TEST(SaveRecord, ANegativeTeaShopLevelIsDroppedWithAWarning) {
  GameSaveDataSet save;
  save.BuyTeaItemList.Set("UPCoreHP", -1);
  // Level 0 is a real purchase and must survive, which puts the limit between -1 and 0.
  save.BuyTeaItemList.Set("TicketUP", 0);
  save.BuyTeaItemList.Set("HealHeart", std::numeric_limits<int>::min());
  engine::LogCapture capture;
  auto levels = save.ToCapableActiveDic();
  std::vector<std::pair<CapableItemEnum, int>> got(levels.begin(), levels.end());
  EXPECT_EQ(got, (std::vector<std::pair<CapableItemEnum, int>>{{CapableItemEnum::TicketUP, 0}}));
  EXPECT_TRUE(capture.Contains("\"UPCoreHP\" has level -1"));
  EXPECT_TRUE(capture.Contains("\"HealHeart\""));
}

TEST(SaveRecord, TeaShopLevelsFromTheStateReplaceTheListByName) {
  GameSaveDataSet save;
  save.BuyTeaItemList.Set("HealHeart", 3);
  GameSaveDataSet::CapableLevels levels;
  levels.Set(CapableItemEnum::WeakMonsterAttack, 1);
  levels.Set(CapableItemEnum::UPCoreHP, 0);
  // The old HealHeart entry has to vanish: the list is replaced, not merged.
  save.FromCapableActiveDic(levels);
  EXPECT_EQ(WriteValue(save.BuyTeaItemList).dump(), R"({"WeakMonsterAttack":1,"UPCoreHP":0})");
  auto back = save.ToCapableActiveDic();
  // Going back through the names gives the same members, levels and order.
  EXPECT_EQ(std::vector(back.begin(), back.end()), std::vector(levels.begin(), levels.end()));
}

TEST(RandomIdString, DrawsFromTheChosenAlphabetOnly) {
  // A length of 0 or less gives an empty string, and so does an empty alphabet, as in the third
  // call. With every flag off, the custom characters are the whole alphabet.
  EXPECT_EQ(RandomIdString(0, true, true, true, true, "x"), "");
  EXPECT_EQ(RandomIdString(-3, true, true, true, true, "x"), "");
  EXPECT_EQ(RandomIdString(5, false, false, false, false, ""), "");
  EXPECT_EQ(RandomIdString(4, false, false, false, false, "q"), "qqqq");

  // Punctuation is the 32 printable ASCII characters that are neither letters nor digits.
  std::set<char> seen;
  // 200 strings of 50 make 10000 draws from 32 characters, so missing one by chance is practically
  // impossible.
  for (int i = 0; i < 200; ++i)
    for (char c : RandomIdString(50, false, false, false, true, "")) seen.insert(c);
  EXPECT_EQ(seen.size(), 32u);
  for (char c : seen) EXPECT_TRUE(std::ispunct(static_cast<unsigned char>(c))) << c;

  // A player id: 8 characters, every one of the 62 digits and letters can come out.
  seen.clear();
  // 2000 ids of 8 characters make 16000 draws from 62, again enough for each character to turn up.
  for (int i = 0; i < 2000; ++i) {
    std::string id = NewPlayerId();
    ASSERT_TRUE(IsPlayerId(id)) << id;
    seen.insert(id.begin(), id.end());
  }
  EXPECT_EQ(seen.size(), 62u);
}

}  // namespace
