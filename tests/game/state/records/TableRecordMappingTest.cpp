/*
 * Checks that table records are read from JSON by ReadRecordAs, written back by WriteRecord, and
 * refused with a JsonMappingError when a value has the wrong type. Enum fields take a second step:
 * reading leaves them unset, and InitData fills them from text columns. The language row is tested
 * through its lookup by language code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/JsonRecord.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameBaseData.h"
#include "game/state/records/GameLanguagesItem.h"
#include "game/state/records/GroudLevelInfo.h"

namespace {

TEST(TableRecordMapping, TuningRecordKeepsItsDictionariesInFileOrder) {
  // The opera keys stand in reverse alphabetical order, so a container that sorted its keys would
  // fail the checks below. "Unused" has no field in the record and must be neither an error nor
  // part of the output.
  auto tuning = ReadRecordAs<GameBaseData>(ordered_json::parse(
      R"({"MonsterHPList":[100,150],"GameOperaDic":{"zhameian":"Z","nezhanaohai":"N","baishezhuan":"B"},
          "Unused":1})"));
  EXPECT_EQ(tuning.MonsterHPList, (std::vector<int>{100, 150}));
  EXPECT_TRUE(tuning.MonsterAddAttackList.empty());
  std::vector<std::string> keys;
  for (const auto& [k, v] : tuning.GameOperaDic) keys.push_back(k + "=" + v);
  EXPECT_EQ(keys, (std::vector<std::string>{"zhameian=Z", "nezhanaohai=N", "baishezhuan=B"}));

  // Fields absent from the input are still written, as 0, [] or {}, and the exact text also pins
  // the field order.
  const std::string text = WriteRecord(tuning).dump();
  EXPECT_EQ(text,
            R"({"MonNextTime":0,"MonNextDownTime":0,"MonNextMinTime":0,"BallTurnTime":0,"BallMinTurnTime":0,)"
            R"("WarrBaseSpeed":0,"MonsterTotalNum":0,"SkillChooseNum":[],"MonsterHPList":[100,150],)"
            R"("MonsterAddAttackList":[],"GameFaceDic":{},"GameOperaDic":{"zhameian":"Z","nezhanaohai":"N",)"
            R"("baishezhuan":"B"},"GameOpearPlayNumDic":{}})");
}

TEST(TableRecordMapping, WrongTypesNameTheKey) {
  struct Case {
    std::string json;
    // The quotes belong to the expected text, so the message must give the full path, down to the
    // dictionary key or list index.
    std::string key;
  };
  const std::vector<Case> tuning = {
      {R"({"GameOperaDic":{"zhameian":3}})", "\"GameOperaDic.zhameian\""},
      {R"({"MonsterHPList":[1,2.5]})", "\"MonsterHPList[1]\""},
  };
  for (const auto& c : tuning) {
    SCOPED_TRACE(c.json);
    EXPECT_THROW(
        {
          try {
            ReadRecordAs<GameBaseData>(ordered_json::parse(c.json));
          } catch (const JsonMappingError& e) {
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
            // Rethrown so that EXPECT_THROW still sees the exception after its message was
            // checked.
            throw;
          }
        },
        JsonMappingError);
  }
  // A number held in a string is refused, not converted.
  EXPECT_THROW(ReadRecordAs<EffectSkillItem>(ordered_json::parse(R"({"RandomType":"2"})")), JsonMappingError);
  EXPECT_THROW(ReadRecordAs<GroudLevelInfo>(ordered_json::parse(R"({"MonsterList":[1]})")), JsonMappingError);
}

TEST(TableRecordMapping, ParsedEnumFieldsAreNoJsonKeys) {
  // The enum is set by InitData from its text column, never straight from the file.
  auto skill = ReadRecordAs<EffectSkillItem>(
      ordered_json::parse(R"({"uniqueID":"LifeSteal","EffectID":7,"EffectBuffID":1,"EffectBuffIDString":"none"})"));
  // The 7 in the JSON has no effect; EffectID stays none until InitData reads uniqueID.
  EXPECT_EQ(skill.EffectID, WarriorSkillEnum::none);
  skill.InitData();
  EXPECT_EQ(skill.EffectID, WarriorSkillEnum::LifeSteal);
  EXPECT_EQ(skill.EffectBuffID, GameMonsterBuffEnum::none);
}

TEST(LanguageRow, ColumnsAreLookedUpByLanguageCode) {
  auto row = ReadRecordAs<GameLanguagesItem>(
      ordered_json::parse(R"({"uniqueID":"role_text1","cn":"白蛇传","en":"The White Snake","jp":""})"));
  EXPECT_EQ(row.getMyValue("cn"), std::optional<std::string>("白蛇传"));
  EXPECT_EQ(row.getMyValue("en"), std::optional<std::string>("The White Snake"));
  // An empty cell is a value of its own and differs from a column the row lacks, which gives
  // nullopt.
  EXPECT_EQ(row.getMyValue("jp"), std::optional<std::string>(""));
  EXPECT_EQ(row.getMyValue("trcn"), std::nullopt);  // absent from the row
  EXPECT_EQ(row.getMyValue("kr"), std::nullopt);    // no such column
  EXPECT_EQ(row.getMyValue("uniqueID"), std::nullopt);
  EXPECT_EQ(row.getMyValue("EN"), std::nullopt);
}

}  // namespace
