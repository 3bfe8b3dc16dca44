/*
 * Checks how a monster's numbers follow from its table row and from the run's counters in
 * BaseData. MonsterRow and the JSON reader supply rows, InitMon turns a row's skill names into
 * enum values, and RunMonster makes the fight record for a row and a place number. Difficulty and
 * kill count are shared global state, so a test sets them before the call that reads them. The
 * last tests drive healing and damage on such a fight record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "MonsterFixture.h"

namespace {

using A = MonsterAbilityEnum;

class MonsterRecord : public MonsterTest {};

TEST_F(MonsterRecord, CurvesReadDifficultyPlusKillsWithHitPointsOneFurther) {
  Curves();
  auto row = MonsterRow("level1001", 40);
  struct Case {
    int difficulty, kills, attackIndex, hpIndex;
  };
  // Attack uses curve index difficulty + kills, hit points the index after it. Difficulty 3 with 5
  // kills gives 40 + 5 * 8 = 80 attack and 1000 + 10 * 9 = 1090 hit points.
  for (Case c : {Case{3, 5, 8, 9}, Case{0, 0, 0, 1}, Case{10, 15, 25, 26}}) {
    BaseData::ChooseGameDifficulty = c.difficulty;
    BaseData::MonsterKillNum = c.kills;
    EXPECT_EQ(row->CalAttack(), 40 + 5 * c.attackIndex) << c.difficulty << "/" << c.kills;
    EXPECT_EQ(row->CalMonBaseHP(), 1000 + 10 * c.hpIndex) << c.difficulty << "/" << c.kills;
  }
}

TEST_F(MonsterRecord, HugeBaseAttackStopsAtTheLargestInt) {
  Curves();
  auto row = MonsterRow("level1001", 2147483647);
  // The base is already the largest int, so whatever the curve adds for three kills must be cut
  // off rather than wrap to a negative attack.
  BaseData::MonsterKillNum = 3;
  EXPECT_EQ(row->CalAttack(), 2147483647);
}

TEST_F(MonsterRecord, ShortCurveIsAClearError) {
  Curves(9);  // index 9 is one past the end
  auto row = MonsterRow("level1001");
  BaseData::ChooseGameDifficulty = 3;
  BaseData::MonsterKillNum = 5;
  // Attack reads index 3 + 5 = 8, the last of the nine entries, so a curve that is one entry short
  // fails for hit points alone.
  EXPECT_NO_THROW(row->CalAttack());
  try {
    row->CalMonBaseHP();
    FAIL() << "read past the hit-point curve";
  } catch (const std::out_of_range& e) {
    // The message has to give both the list and the index, so that the faulty curve can be found
    // from the error.
    EXPECT_NE(std::string(e.what()).find("MonsterHPList"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("index 9"), std::string::npos) << e.what();
  }
}

TEST_F(MonsterRecord, CreationFillsThePlaceAndHitPointsFollowTheKillsOnRefresh) {
  Curves();
  BaseData::ChooseGameDifficulty = 2;
  SetNow(1234);
  auto mon = RunMonster("level1001", 0);
  EXPECT_EQ(mon->BaseMonModelID, "level1001");
  // Difficulty 2 with no kills yet reads hit-point index 2 + 0 + 1 = 3.
  EXPECT_EQ(mon->MonTotalHP, 1000 + 10 * 3);
  EXPECT_EQ(mon->MonNowHP, mon->MonTotalHP);
  EXPECT_EQ(mon->LastAttackTime, 1234);
  EXPECT_EQ(mon->WillAttackTime, 200);
  const auto& poems = BaseData::MonerDic.at("level1001")->MonsterBattleTalkList;
  EXPECT_NE(std::find(poems.begin(), poems.end(), mon->MyTalkPoem), poems.end());

  // Hit points stay put until the record is refreshed for its fight.
  BaseData::MonsterKillNum = 4;
  // A low current value shows that the refresh refills it as well as raising the total, here to
  // index 2 + 4 + 1 = 7.
  mon->MonNowHP = 7;
  EXPECT_EQ(mon->MonTotalHP, 1030);
  mon->RefreshMon();
  EXPECT_EQ(mon->MonTotalHP, 1000 + 10 * 7);
  EXPECT_EQ(mon->MonNowHP, 1070);
  // The attack follows the kill count at every call.
  EXPECT_EQ(mon->CalMonAttack(), 100 + 5 * 6);
}

TEST_F(MonsterRecord, BigSkillSwitchesAfterPlaceSeven) {
  Curves();
  MonsterRow("Monster1002", 100, {"DongZhuoBigAttack", "DongZhuoBigAttack2"});
  // Place 7 still takes the first listed skill and place 8 takes the second, so a row that lists
  // one skill throws at place 8.
  EXPECT_EQ(RunMonster("Monster1002", 7)->MyBigSkill, A::DongZhuoBigAttack);
  EXPECT_EQ(RunMonster("Monster1002", 8)->MyBigSkill, A::DongZhuoBigAttack2);
  MonsterRow("level2001", 100, {"AoGuangBigAttack"});
  EXPECT_THROW(RunMonster("level2001", 8), std::out_of_range);
}

TEST_F(MonsterRecord, RowSetUpParsesBigSkillsExactly) {
  MonsterBaseInfo row;
  row.BigSkillListString = {"FaHaiBigAttack", "ChenshimeiBigAttack2"};
  row.InitMon();
  EXPECT_EQ(row.BigSkillList, (std::vector<A>{A::FaHaiBigAttack, A::ChenshimeiBigAttack2}));
  // Matching is case-sensitive, and the error gives the list position as well as the text.
  row.BigSkillListString = {"FaHaiBigAttack", "fahaibigattack"};
  try {
    row.InitMon();
    FAIL() << "took a wrong-case name";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("BigSkillListString[1]"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("fahaibigattack"), std::string::npos) << e.what();
  }
}

TEST_F(MonsterRecord, JsonKeysAreTheColumnsAndParsedFieldsAreNot) {
  auto row = ReadRecordAs<MonsterBaseInfo>(ordered_json::parse(
      R"({"uniqueID":"level3001","BaseAttack":12,"MonsterAttackTime":180,"BigSkillListString":["WuchouBigAttack"],
          "BigSkillList":[3],"MonsterBattleTalkList":["锣鼓响登台"],"Unknown":1})"));
  EXPECT_EQ(row.uniqueID, "level3001");
  EXPECT_EQ(row.BaseAttack, 12);
  // The input does hold a BigSkillList key, but the field is derived from BigSkillListString, so
  // it is neither read nor written.
  EXPECT_TRUE(row.BigSkillList.empty()) << "built by InitMon, not read";
  EXPECT_FALSE(WriteRecord(row).contains("BigSkillList"));
  EXPECT_THROW(ReadRecordAs<MonsterBaseInfo>(ordered_json::parse(R"({"BaseAttack":"12"})")), JsonMappingError);
}

TEST_F(MonsterRecord, HealingStopsAtTheMaximumAndReturnsTheAmountAsked) {
  auto mon = RunMonster();
  mon->MonTotalHP = 500;
  mon->MonNowHP = 490;
  // 490 + 50 is cut to 500, yet the result is the 50 asked for, not the 10 gained.
  EXPECT_EQ(mon->UPMonsterHP(50), 50);
  EXPECT_EQ(mon->MonNowHP, 500);
  mon->MonNowHP = 100;
  EXPECT_EQ(mon->UPMonsterHP(30), 30);
  EXPECT_EQ(mon->MonNowHP, 130);
  // Hit points never go below 0, whatever a caller hands over.
  EXPECT_EQ(mon->UPMonsterHP(-1000), -1000);
  EXPECT_EQ(mon->MonNowHP, 0);
  mon->MonNowHP = 490;
  // 490 plus the largest int does not fit in an int, so the limit has to hold without the sum
  // wrapping.
  mon->UPMonsterHP(2147483647);
  EXPECT_EQ(mon->MonNowHP, 500);
}

TEST_F(MonsterRecord, DamageNeedsALiveHeartAndTheCheatFlagKillsOnAnyRealHit) {
  struct Case {
    int now, heart;
    bool cheat;
    int num, expect;
  };
  // Without the cheat flag a hit needs heart above 0 and stops at 0 hit points: 20 - 30 gives 0.
  // With the flag a hit of 1 or more kills, even at heart 0. Amounts of 0 or less change nothing
  // in either mode, so a negative hit does not heal.
  const Case cases[] = {
      {100, 100, false, 30, 70},  {20, 100, false, 30, 0},  {100, 100, false, 0, 100}, {100, 100, true, 0, 100},
      {100, 100, true, -5, 100},  {100, 100, true, 1, 0},   {100, 0, false, 30, 100},  {100, 0, true, 30, 0},
      {100, 100, false, -5, 100},
  };
  auto mon = RunMonster();
  for (const Case& c : cases) {
    mon->MonNowHP = c.now;
    BaseData::MidHeartNowNum = c.heart;
    BaseData::IsCheatAttack = c.cheat;
    mon->ReduceMonHP(c.num);
    EXPECT_EQ(mon->MonNowHP, c.expect) << "hp " << c.now << " heart " << c.heart << " cheat " << c.cheat << " num "
                                       << c.num;
  }
}

}  // namespace
