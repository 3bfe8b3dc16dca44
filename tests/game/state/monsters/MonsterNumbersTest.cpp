/*
 * Checks the combat numbers a monster record computes: attack, dodge, defence, healing, crits,
 * thorns, attack interval and big attack. Base values come from the record asked, while ability
 * terms come from the standing monster, so most tests put their record on the stage before reading
 * a number. Cores, heart, kill count and chorus count are read from BaseData at call time and can
 * change between two reads. Expected values sit on truncation points and thresholds, where a
 * different rounding or comparison would show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MonsterFixture.h"
#include "game/state/records/GameCoreEffectInst.h"

namespace {

using A = MonsterAbilityEnum;

class MonsterNumbers : public MonsterTest {
 protected:
  // Stores a single copy of the core, so its numbers count once.
  static void Own(CoreEffectEnum kind, std::vector<int> numbers) {
    auto copy = std::make_shared<GameCoreEffectInst>();
    copy->CoreID = kind;
    copy->EffectNum = std::move(numbers);
    copy->Level = 1;
    BaseData::GameCoreHaveDic.Set(kind, {copy});
  }
};

TEST_F(MonsterNumbers, WithNoMonsterOnTheStageNoAbilityCounts) {
  auto mon = RunMonster();
  for (A a : {A::UPMonAttack1, A::UPMonDodge1, A::UPDodgePoem1, A::UPDefence1, A::MonAttackRecoverHP,
              A::MonRecoverPercentHP1, A::MonNormalCritiPercent1, A::MonHaveNormalCritiAttack, A::ThornsToWarrDamage,
              A::ThornsToWarrDamagePoint1, A::UPMonAttackSpeed1})
    Hold(*mon, a, {20, 20, 20}, 2);
  EXPECT_EQ(mon->CalMonAttack(), 100);
  EXPECT_EQ(mon->TotalMonAttack(), 100);
  EXPECT_EQ(mon->CalMonDodge(), 0);
  EXPECT_EQ(mon->CalMonDodgePoem(), 0);
  EXPECT_EQ(mon->CalMonDefence(), 0);
  EXPECT_EQ(mon->CalMonRecoverByAttackNum(), 0);
  EXPECT_EQ(mon->CalMonRecoverBySecondNum(), 0);
  EXPECT_EQ(mon->CalMonCritiPercent(), 0);
  EXPECT_EQ(mon->CalMonCritiNum(), 150);
  EXPECT_EQ(mon->CalMonThornsNum(), 0);
  EXPECT_EQ(mon->MonNowAttackTime(), 200);
}

TEST_F(MonsterNumbers, AttackPercentsAreExact) {
  struct Case {
    int baseAttack;
    std::vector<std::pair<A, std::vector<int>>> held;  // one stack per item; repeats stack
    int expect;
  };
  const Case cases[] = {
      {100, {{A::UPMonAttack1, {5}}}, 105},  // read in single precision, (1 + 5 x 0.01) x 100 comes to 104
      {80, {{A::UPMonAttack1, {10}}, {A::UPMonAttack1, {10}}, {A::UPMonAttack3, {5}}}, 100},
      {99, {{A::UPMonAttack2, {33}}}, 131},  // 131.67 truncated
      {100, {{A::ExtrasOutUPAttack, {50}}}, 100},  // the chorus back count is 0 in every fight
  };
  for (const Case& c : cases) {
    // RunMonster uses whatever row is registered under the id, so every case installs its own base
    // attack first.
    BaseData::MonerDic.Clear();
    MonsterRow("level1001", c.baseAttack);
    auto mon = RunMonster();
    PutOnStage(mon);
    // Abilities can be added after the record is on the stage, because the reader hands out the
    // live record rather than a snapshot.
    for (const auto& [a, n] : c.held) Hold(*mon, a, n);
    EXPECT_EQ(mon->TotalMonAttack(), c.expect) << c.baseAttack;
  }
}

TEST_F(MonsterNumbers, ChorusBackCountWouldJoinTheAttackTerm) {
  MonsterRow("level1001", 100);
  auto mon = RunMonster();
  PutOnStage(mon);
  Hold(*mon, A::ExtrasOutUPAttack, {5}, 2);
  BaseData::ChorusBackNum = 3;
  EXPECT_EQ(mon->TotalMonAttack(), 130);  // 5 x 3 x 2 %
}

TEST_F(MonsterNumbers, AbilityTermsReadTheStandingMonsterWhicheverRecordIsAsked) {
  MonsterRow("level1001", 100);
  auto standing = RunMonster();
  auto waiting = RunMonster();
  Hold(*waiting, A::UPDefence1, {50});
  PutOnStage(standing);
  Hold(*standing, A::UPMonAttack1, {20});
  // The base attack of 100 is the waiting monster's own, but the 20 % comes from the standing one.
  // The waiting monster's 50 defence does not count even when it is asked itself.
  EXPECT_EQ(waiting->TotalMonAttack(), 120);
  EXPECT_EQ(waiting->CalMonDefence(), 0);
  LeaveStage();
  EXPECT_EQ(waiting->TotalMonAttack(), 100);
}

// Poem dodge is part of normal dodge (5 + 4 x 2 = 13), and poem dodge in turn includes normal
// dodge (5 x 2 + 4 = 14), but only while UPDodgePoem1 is held. The crit bonus starts from 150: 150
// + 20 x 2 + 15 = 205.
TEST_F(MonsterNumbers, CombatNumbersAddItemZeroTimesStacks) {
  struct Case {
    const char* name;
    std::vector<std::tuple<A, int, int>> held;  // ability, item 0, stacks
    std::function<int(const MonsterInstInfo&)> number;
    int expect;
  };
  const Case cases[] = {
      {"dodge", {{A::UPMonDodge1, 5, 2}, {A::UPMonDodge2, 3, 1}}, &MonsterInstInfo::CalMonDodge, 13},
      {"dodge with poem dodge", {{A::UPMonDodge1, 5, 1}, {A::UPDodgePoem1, 4, 2}}, &MonsterInstInfo::CalMonDodge, 13},
      {"poem dodge needs UPDodgePoem1", {{A::UPMonDodge1, 5, 2}, {A::UPMonDodge2, 3, 1}},
       &MonsterInstInfo::CalMonDodgePoem, 0},
      {"poem dodge", {{A::UPMonDodge1, 5, 2}, {A::UPDodgePoem1, 4, 1}}, &MonsterInstInfo::CalMonDodgePoem, 14},
      {"defence", {{A::UPDefence1, 2, 3}, {A::UPDefence2, 4, 1}, {A::UPDefence3, 1, 1}},
       &MonsterInstInfo::CalMonDefence, 11},
      {"heal on hit", {{A::MonAttackRecoverHP, 5, 2}, {A::MonAttackRecoverHP2, 7, 1}},
       &MonsterInstInfo::CalMonRecoverByAttackNum, 17},
      {"heal per second", {{A::MonRecoverPercentHP1, 3, 1}, {A::MonRecoverPercentHP3, 10, 2}},
       &MonsterInstInfo::CalMonRecoverBySecondNum, 23},
      {"crit chance", {{A::MonNormalCritiPercent2, 6, 2}, {A::MonNormalCritiPercent3, 1, 1}},
       &MonsterInstInfo::CalMonCritiPercent, 13},
      {"crit bonus", {{A::MonHaveNormalCritiAttack, 20, 2}, {A::MonHaveNormalCritiAttack3, 15, 1}},
       &MonsterInstInfo::CalMonCritiNum, 205},
      {"thorns points", {{A::ThornsToWarrDamagePoint1, 4, 1}, {A::ThornsToWarrDamagePoint2, 3, 2}},
       &MonsterInstInfo::CalMonThornsNum, 10},
      // 30 % x 2 of an attack of 105 is 63; plus 4 points.
      {"thorns share of the attack",
       {{A::ThornsToWarrDamage, 30, 2}, {A::UPMonAttack1, 5, 1}, {A::ThornsToWarrDamagePoint3, 4, 1}},
       &MonsterInstInfo::CalMonThornsNum, 67},
  };
  for (const Case& c : cases) {
    BaseData::MonsterAbilityDic.Clear();
    auto mon = RunMonster();
    PutOnStage(mon);
    for (const auto& [a, first, stacks] : c.held) Hold(*mon, a, {first}, stacks);
    EXPECT_EQ(c.number(*mon), c.expect) << c.name;
  }
}

TEST_F(MonsterNumbers, BigSkillAloneAddsNoPassiveTerm) {
  MonsterRow("level1001", 100, {"UPMonAttack1", "UPMonAttack1"});
  Ability(A::UPMonAttack1, {50}, 1, 2);
  auto mon = RunMonster();
  PutOnStage(mon);
  EXPECT_TRUE(BaseData::CheckMonsterAbilityActive(A::UPMonAttack1));
  // The big skill is active but has 0 stacks, so its 50 is multiplied away and the attack stays at
  // the base.
  EXPECT_EQ(mon->TotalMonAttack(), 100);
}

TEST_F(MonsterNumbers, AttackIntervalFollowsSpeedAbilitiesAndTheLowHitPointThreshold) {
  auto mon = RunMonster();
  PutOnStage(mon);
  mon->WillAttackTime = 200;
  EXPECT_EQ(mon->MonNowAttackTime(), 200);
  // Speed acts exponentially: 50 x 2 = 100 halves the interval, since e^(-0.00693 x 100) is about
  // 0.5.
  Hold(*mon, A::UPMonAttackSpeed1, {50}, 2);
  EXPECT_EQ(mon->MonNowAttackTime(), 100);  // p = 100

  // Drops the speed stacks above so that the low-HP ability is measured alone. In its row, item 0
  // is the threshold percentage and item 2 the speed.
  mon->AbilityList.clear();
  // Speed +40 x 2 once the hit points fall to 30 % x 2 stacks of the maximum.
  Hold(*mon, A::MonsterLowHPUPAttack, {30, 10, 40}, 2);
  mon->MonTotalHP = 1000;
  // At +80: 2 s x e^(-0.00693 x 80) = 1.1488 s, 114 ticks.
  struct Case {
    int now;
    int ticks;
  };
  // The threshold is 60 % of 1000 and includes 600 itself, so 601 keeps the full 200 ticks.
  for (Case c : {Case{601, 200}, Case{600, 114}, Case{1, 114}}) {
    mon->MonNowHP = c.now;
    EXPECT_EQ(mon->MonNowAttackTime(), c.ticks) << c.now;
  }
}

// The monster is never put on the stage, so cores alone move the interval. A net slow of 100
// doubles 200 to 400, a net speed of 100 halves it to 100, and 50 against 50 cancels out.
TEST_F(MonsterNumbers, CoresSpeedUpAndSlowDownTheAttack) {
  auto mon = RunMonster();
  mon->WillAttackTime = 200;
  struct Case {
    const char* name;
    std::vector<std::pair<CoreEffectEnum, std::vector<int>>> owned;
    bool startUp;
    int heart;
    int expect;
  };
  BaseData::MidHeartMaxNum = 400;
  const Case cases[] = {
      {"slow", {{CoreEffectEnum::SlowMonAttackTime, {100}}}, false, 400, 400},
      {"fast", {{CoreEffectEnum::FastMonAttackTime, {100}}}, false, 400, 100},
      {"opening slow outside the opening", {{CoreEffectEnum::StartUPSlowMonster, {100}}}, false, 400, 200},
      {"opening slow", {{CoreEffectEnum::StartUPSlowMonster, {100}}}, true, 400, 400},
      // Heart at or below 30 % of 400 (120) slows the monster by 100.
      {"low heart above the line", {{CoreEffectEnum::CoreMin30SlowMonster, {30, 100}}}, false, 121, 200},
      {"low heart on the line", {{CoreEffectEnum::CoreMin30SlowMonster, {30, 100}}}, false, 120, 400},
      {"slow and fast cancel",
       {{CoreEffectEnum::SlowMonAttackTime, {50}}, {CoreEffectEnum::FastMonAttackTime, {50}}}, false, 400, 200},
  };
  for (const Case& c : cases) {
    // Own writes only its own kind, so cores from the previous case have to be cleared here.
    BaseData::GameCoreHaveDic.Clear();
    for (const auto& [kind, n] : c.owned) Own(kind, n);
    BaseData::IsStartUp = c.startUp;
    BaseData::MidHeartNowNum = c.heart;
    EXPECT_EQ(mon->MonNowAttackTime(), c.expect) << c.name;
  }
}

TEST_F(MonsterNumbers, BigAttackGrowsByATenthPerKill) {
  auto row = Ability(A::FaHaiBigAttack, {100}, 1, 2);
  struct Case {
    int first, kills, expect;
  };
  for (Case c : {Case{100, 0, 100}, Case{100, 3, 130}, Case{100, 15, 250}, Case{55, 7, 93}, Case{7, 1, 7},
                 Case{-55, 7, -93}, Case{2000000000, 15, 2147483647}}) {
    row->AbilityEffectNum = {c.first};
    BaseData::MonsterKillNum = c.kills;
    EXPECT_EQ(row->BigAttackNum(), c.expect) << c.first << " at " << c.kills;
  }
  auto mon = RunMonster();  // its big skill at place 0 is FaHaiBigAttack
  // The kill count is set after the monster was created, so 130 shows that the growth is applied
  // when the number is read.
  BaseData::MonsterKillNum = 3;
  row->AbilityEffectNum = {100};
  EXPECT_EQ(mon->CalMonBigAttack(), 130);
}

}  // namespace
