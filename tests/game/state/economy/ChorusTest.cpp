/*
 * Checks the chorus's member count and defence, which BaseData works out on demand from seated
 * cards, skill rows, owned cores and bought upgrades. SetUp gives every test the same three skill
 * rows; a test then seats cards by assigning them to BaseData slots and asks for the totals. The
 * order of the terms matters, because percentages truncate where they are applied.
 */
#include <gtest/gtest.h>

#include "game/state/economy/EconomyWorld.h"

namespace {

using namespace economy_world;

// The chorus warrior's first skill: [members, defence] at level 0, +1 member and +20 defence a level.
class ChorusTest : public EconomyTest {
 protected:
  void SetUp() override {
    EconomyTest::SetUp();
    AddSkillRow(WarriorSkillEnum::ChorusBackAddAttack, {3, 100}, {1, 20});
    AddSkillRow(WarriorSkillEnum::ChorusBackBoom, {2, 40}, {1, 0});
    AddSkillRow(WarriorSkillEnum::ChorusBackHeal, {1}, {1});
  }
  // MakeCard alone registers the card as owned; the assignment to GameHelperWarrInfo2 is what
  // seats it and makes it count.
  CardRef SeatChorusWarrior(int level) {
    BaseData::GameHelperWarrInfo2 =
        MakeCard(BaseData::ChorusWarrID, {WarriorSkillEnum::ChorusBackAddAttack}, level);
    return BaseData::GameHelperWarrInfo2;
  }
};

TEST_F(ChorusTest, NoChorusWarriorNoMembers) {
  MakeCard(BaseData::ChorusWarrID, {WarriorSkillEnum::ChorusBackAddAttack});  // owned but not seated
  EXPECT_EQ(BaseData::ChorusTotalNum(), 0);
  EXPECT_EQ(BaseData::ChorusDefenceNum(), 0);
}

TEST_F(ChorusTest, MembersComeFromTheChorusCardAndTheFirstHolderOfEachChorusSkill) {
  SeatChorusWarrior(2);  // its own skill: 3 + 2 = 5 members; it also holds ChorusBackAddAttack
  EXPECT_EQ(BaseData::ChorusTotalNum(), 5 + 5);
  BaseData::GameHelperWarrInfo1 = MakeCard("boom-a", {WarriorSkillEnum::ChorusBackBoom}, 3);  // 5
  BaseData::GameHelperWarrInfo3 = MakeCard("boom-b", {WarriorSkillEnum::ChorusBackBoom}, 0);  // 2, not counted
  BaseData::GameTankerWarrInfo1 = MakeCard("heal", {WarriorSkillEnum::ChorusBackHeal}, 1);    // 2
  EXPECT_EQ(BaseData::ChorusTotalNum(), 10 + 5 + 2);
}

TEST_F(ChorusTest, DefenceRaisesByBothDefenceCoresInTurnThenTheUpgrade) {
  SeatChorusWarrior(0);  // defence 100
  EXPECT_EQ(BaseData::ChorusDefenceNum(), 100);
  OwnCore(CoreEffectEnum::DefenceUP100, {100});
  // The cores compound: 50 % is taken of 200, not of the starting 100, which would end at 250.
  OwnCore(CoreEffectEnum::DefenceUP50, {50});
  EXPECT_EQ(BaseData::ChorusDefenceNum(), 300) << "100 -> 200 -> 300";
  AddUpgrade(CapableItemEnum::DefenceUP, {15}, {5}, 1);
  EXPECT_EQ(BaseData::ChorusDefenceNum(), 320);
}

TEST_F(ChorusTest, DefenceChangeOfTheRunJoinsBeforeThePercents) {
  SeatChorusWarrior(1);  // 120
  BaseData::ChorusDefenceChangeNum = 15;
  OwnCore(CoreEffectEnum::DefenceUP50, {50});
  // 50 % of 135 is 67.5, cut to 67. Adding the 15 after the percentage would give 120 + 60 + 15 =
  // 195.
  EXPECT_EQ(BaseData::ChorusDefenceNum(), 202) << "(120 + 15) + 67";
}

}  // namespace
