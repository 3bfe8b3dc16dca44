/*
 * Pins the two attack terms of the lead: CalMuliAttack multiplies (1 + number %) factors and
 * CalAddMuliAttack sums bonuses. Each test puts cores, skill rows, the active opera or heart
 * values into BaseData's static state, then reads the terms back. LeadAttackMultiplierHundredths
 * is checked beside them: it adds the sum to the product and gives whole hundredths, so 1.1 and
 * 0.55 become 165. Loops that gain cores for each case reset the state first, because owned copies
 * and table rows would otherwise carry over into the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "game/state/cores/CoreWorld.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

using namespace cores_test;
using C = CoreEffectEnum;

namespace {

// Registers a skill row under its own enum value with the given first-level numbers. The zero
// steps are sized before min is moved into the row, since its size can no longer be relied on
// afterwards.
void SkillRow(WarriorSkillEnum skill, std::vector<int> min) {
  auto row = std::make_shared<EffectSkillItem>();
  row->uniqueID = EnumToString(skill);
  row->EffectID = skill;
  row->EffectUPNumList.assign(min.size(), 0);
  row->EffectMinNumList = std::move(min);
  BaseData::GameEffectSkillDic.Set(skill, row);
}

// No test writes to lead, so differences between results come from the BaseData state that a test
// sets up.
class AttackMultiplier : public StateTest {
 protected:
  float Muli() { return BaseData::CalMuliAttack(lead); }
  float Add() { return BaseData::CalAddMuliAttack(lead); }
  WarriorInstInfo lead;
};

TEST_F(AttackMultiplier, NothingOwnedGivesExactlyOneAndZero) {
  EXPECT_EQ(Muli(), 1.0f);
  EXPECT_EQ(Add(), 0.0f);
  EXPECT_EQ(BaseData::LeadAttackMultiplierHundredths(), 100);
  // Cores that act elsewhere leave both alone.
  Own(C::SlowMonAttackTime, {30, 40});
  Own(C::UPCoreHP1, {50});
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::limao;
  EXPECT_EQ(Muli(), 1.0f);
  EXPECT_EQ(Add(), 0.0f);
}

TEST_F(AttackMultiplier, EachProductKindReadsItsNumber) {
  // startUp is copied to BaseData::IsStartUp; hundredths is the expected multiplier, 100 meaning
  // unchanged.
  struct Case {
    C kind;
    std::vector<int> numbers;
    bool startUp;
    int hundredths;
  };
  // The kinds with two numbers take their percentage from the second: {50, 40} gives 1.40, not
  // 1.50. The UPAttackNumLevel kinds and StartUPAttack use the first. StartUPAttack appears twice
  // because its 30 % counts only while IsStartUp is true.
  for (const Case& c : {Case{C::TimeReduceCoreHP, {2, 10}, false, 110}, Case{C::FastMonAttackTime, {30, 25}, false, 125},
                        Case{C::CoreDown50UPAttack, {50, 40}, false, 140}, Case{C::DpsDownPoemUPAttack, {30, 60}, false, 160},
                        Case{C::UPAttackNumLevel1, {4}, false, 104}, Case{C::UPAttackNumLevel2, {8}, false, 108},
                        Case{C::UPAttackNumLevel3, {12}, false, 112}, Case{C::UPAttackNumLevel4, {16}, false, 116},
                        Case{C::StartUPAttack, {30}, false, 100}, Case{C::StartUPAttack, {30}, true, 130},
                        Case{C::TimeReduceCoreHP, {2}, false, 100}}) {  // no second number: factor 1
    // Needed because Own reuses a row that is already in the table: without the reset the last
    // case would still find TimeReduceCoreHP with {2, 10} and get 110 instead of 100.
    BaseDataState::ResetToInitialValues();
    BaseData::IsStartUp = c.startUp;
    Own(c.kind, c.numbers);
    EXPECT_EQ(BaseData::LeadAttackMultiplierHundredths(), c.hundredths) << EnumToString(c.kind);
    // The expected value is divided in long double and rounded to float once, which is what makes
    // an exact comparison possible.
    EXPECT_EQ(Muli(), static_cast<float>(c.hundredths / 100.0L)) << EnumToString(c.kind);
  }
}

TEST_F(AttackMultiplier, TheProductIsExactWhateverOrderTheCoresCameIn) {
  // 1.05 x 1.1 = 1.155 exactly: 115.5 hundredths, halves to even -> 116. Read in single precision the
  // product falls just below and rounds to 115.
  for (bool reversed : {false, true}) {
    BaseDataState::ResetToInitialValues();
    // The same two cores are gained in either order, so a result that depended on the order of
    // ownership would fail in one of the two rounds.
    if (reversed) Own(C::UPAttackNumLevel2, {10});
    Own(C::UPAttackNumLevel1, {5});
    if (!reversed) Own(C::UPAttackNumLevel2, {10});
    EXPECT_EQ(BaseData::LeadAttackMultiplierHundredths(), 116);
    // The float factor keeps 1.155; only the hundredths value is rounded to a whole number.
    EXPECT_EQ(Muli(), static_cast<float>(1.155L));
  }
  // Two copies double the number: 1 + 2 x 4 %.
  BaseDataState::ResetToInitialValues();
  Own(C::UPAttackNumLevel1, {4}, 2);
  EXPECT_EQ(BaseData::LeadAttackMultiplierHundredths(), 108);
}

TEST_F(AttackMultiplier, HalvesRoundToEvenHundredths) {
  struct Case {
    int a, b, hundredths;  // (1 + a %) x (1 + b %)
  };
  // 1.01 x 1.05 = 1.0605 -> 106; 1.15 x 1.1 = 1.265 -> 126 (half, 126 even); 1.25 x 1.1 = 1.375 -> 138;
  // 0.5 x 1.01 = 0.505 -> 50
  for (const Case& c : {Case{1, 5, 106}, Case{15, 10, 126}, Case{25, 10, 138}, Case{-50, 1, 50}}) {
    BaseDataState::ResetToInitialValues();
    // Two different kinds are needed to get a product. Two copies of one kind add their numbers
    // inside a single factor, so 10 % twice gives 1.20 and not 1.21.
    Own(C::UPAttackNumLevel1, {c.a});
    Own(C::UPAttackNumLevel2, {c.b});
    EXPECT_EQ(BaseData::LeadAttackMultiplierHundredths(), c.hundredths) << c.a << " " << c.b;
  }
}

TEST_F(AttackMultiplier, TheNezhaOperaJoinsTheProduct) {
  SkillRow(WarriorSkillEnum::Opera_NeZha, {20});
  Own(C::UPAttackNumLevel1, {10});
  // The skill row alone adds nothing; its 20 % waits for the matching opera to become active. Then
  // 1.1 x 1.2 = 1.32, so it is a further factor and not an addition, which would give 130.
  EXPECT_EQ(BaseData::LeadAttackMultiplierHundredths(), 110);
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::nezhanaohai;
  EXPECT_EQ(BaseData::LeadAttackMultiplierHundredths(), 132);
  EXPECT_EQ(Muli(), static_cast<float>(1.32L));
}

TEST_F(AttackMultiplier, TheMissingTenthsOfTheHeartRaiseTheAdditiveTerm) {
  // The second number is the percentage for each missing tenth. One core serves all cases, as only
  // the heart values change between them. For 260 of 400, 140 are missing, which is 35 %, so 3
  // tenths x 5 = 15.
  Own(C::EneryLowAndUPAttack, {0, 5});
  struct Case {
    int max, now, hundredths;
  };
  // Tenths are truncated: 35 % missing is 3 tenths; 99.9 % is 9. A maximum of 0 or below is no
  // missing heart at all rather than a division by zero.
  for (const Case& c : {Case{400, 400, 0}, Case{400, 260, 15}, Case{1000, 1, 45}, Case{400, 0, 50}, Case{100, 30, 35},
                        Case{0, 0, 0}, Case{0, 50, 0}, Case{-10, 0, 0}}) {
    BaseData::MidHeartMaxNum = c.max;
    BaseData::MidHeartNowNum = c.now;
    float add = Add();
    EXPECT_FALSE(std::isnan(add));
    EXPECT_EQ(add, static_cast<float>(c.hundredths / 100.0L)) << c.max << " " << c.now;
    // No product core is owned here, so the product stays at 100 and the whole change comes from
    // the sum.
    EXPECT_EQ(BaseData::LeadAttackMultiplierHundredths(), 100 + c.hundredths);
  }
}

TEST_F(AttackMultiplier, TheZhaMeiAnOperaAndTheMoveLineFormationAddToTheSum) {
  SkillRow(WarriorSkillEnum::ChorusBackAddAttack, {2});
  SkillRow(WarriorSkillEnum::Opera_ZhaMeiAn, {0, 15});
  SkillRow(WarriorSkillEnum::BaoChorus10MoveLine, {25});
  // Fills two separate card slots, each with its own card holding the skill, so that the opera
  // bonus has two holders to count.
  for (CardRef* slot : {&BaseData::GameTankerWarrInfo1, &BaseData::GameHelperWarrInfo2}) {
    auto card = std::make_shared<WarrBaseInfo>();
    card->WarrSkillTypeList = {WarriorSkillEnum::ChorusBackAddAttack};
    *slot = card;
  }
  EXPECT_EQ(Add(), 0.0f);  // the opera is not active
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::zhameian;
  // Two holders x the opera row's second number: 2 x 15 % = 0.30.
  EXPECT_EQ(Add(), 0.30f);  // one step per holder
  BaseData::BaoNowChorusType = WarriorSkillEnum::BaoChorus10MoveLine;
  // The formation's 25 % is added once on top: 0.30 + 0.25.
  EXPECT_EQ(Add(), 0.55f);
  Own(C::UPAttackNumLevel1, {10});
  // Product 1.10 plus sum 0.55 is 1.65. Multiplying by 1 + 0.55 instead would give 1.705.
  EXPECT_EQ(BaseData::LeadAttackMultiplierHundredths(), 165);
}

}  // namespace
