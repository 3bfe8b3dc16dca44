/*
 * Checks the rules that combine one skill over all cards holding it. Holder cards are put into the
 * shared lead, helper and tanker slots, and the BaseData functions walk those slots, read the
 * skill's row at each card's level and apply the active opera and the tea. Some rules take only
 * the first holder, some add up or list every holder, and others roll or keep a timer for each.
 * The tests switch the opera between checks to show its effect on the same cards.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/state/warriors/WarriorWorld.h"

using namespace warriors_test;

namespace {

class SkillRulesTest : public WarriorTest {
 protected:
  // Cards holding `skill` in the lead and the first two helper slots, at levels 0, 1 and 2.
  void ThreeHolders(WarriorSkillEnum skill) {
    // The levels differ so that each slot yields its own number, which shows which holder a rule
    // has read.
    BaseData::GameDpsWarrInfo = MakeCard("lead", {skill}, 0);
    BaseData::GameHelperWarrInfo1 = MakeCard("h1", {skill}, 1, WarrRoleEnum::helper);
    BaseData::GameHelperWarrInfo2 = MakeCard("h2", {skill}, 2, WarrRoleEnum::helper);
  }
};

TEST_F(SkillRulesTest, ThornsCompoundTheOperaRaiseOverTheSlotsThenAddTheTeaShop) {
  EXPECT_FALSE(BaseData::ThornsDamageActive());
  // The second list is added once per level, so the lead at level 0 has 10 and the helper at level
  // 1 has 20.
  AddSkillRow(WarriorSkillEnum::ThornsDamage, {10}, {10});
  AddSkillRow(WarriorSkillEnum::Opera_NeZha, {10});
  BaseData::GameDpsWarrInfo = MakeCard("lead", {WarriorSkillEnum::ThornsDamage}, 0);
  BaseData::GameHelperWarrInfo1 = MakeCard("h1", {WarriorSkillEnum::ThornsDamage}, 1, WarrRoleEnum::helper);
  BuyTea(CapableItemEnum::ThornsDamage, {5});
  EXPECT_TRUE(BaseData::ThornsDamageActive());
  // 10 + 20 from the holders + 5 from tea. The tea is added last, so the opera's raise below
  // doesn't touch it.
  EXPECT_EQ(BaseData::ThornsDamageToMonster(), 35);
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::nezhanaohai;
  EXPECT_EQ(BaseData::ThornsDamageToMonster(), 39);  // 10 -> 11, 11 + 20 = 31 -> 34, + 5
}

TEST_F(SkillRulesTest, LifeStealRollsOncePerHolder) {
  // The first number is the chance and the second the heal. The step of -100 takes the helper's
  // chance to 0, which makes both outcomes certain without a seed.
  AddSkillRow(WarriorSkillEnum::LifeSteal, {100, 7}, {-100, 1});
  BaseData::GameDpsWarrInfo = MakeCard("lead", {WarriorSkillEnum::LifeSteal}, 0);      // [100, 7]: always
  BaseData::GameHelperWarrInfo1 = MakeCard("h1", {WarriorSkillEnum::LifeSteal}, 1);   // [0, 8]: never
  BuyTea(CapableItemEnum::LifeSteal, {2});
  // The lead's 7 + 2 from tea, which is added once and not for each holder.
  for (int i = 0; i < 20; ++i) ASSERT_EQ(BaseData::LifeStealHeal(), 9);
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::qianyuanshan;  // +100 to every chance
  // Now the helper succeeds too: 7 + 8 + 2.
  EXPECT_EQ(BaseData::LifeStealHeal(), 17);
}

TEST_F(SkillRulesTest, ChorusSkillsReadTheFirstHolderForMembersAndEveryHolderForEffects) {
  AddSkillRow(WarriorSkillEnum::ChorusBackBoom, {2, 100}, {1, 10});
  AddSkillRow(WarriorSkillEnum::Opera_ZhaMeiAn, {10, 5});
  AddSkillRow(WarriorSkillEnum::Opera_WuShu, {0, 50});
  EXPECT_EQ(BaseData::ChorusBackMembers(WarriorSkillEnum::ChorusBackBoom), 0);
  ThreeHolders(WarriorSkillEnum::ChorusBackBoom);
  // Only the lead's row counts. The helpers' rows would say 3 and 4.
  EXPECT_EQ(BaseData::ChorusBackMembers(WarriorSkillEnum::ChorusBackBoom), 2);
  EXPECT_EQ(BaseData::ChorusBackBoomDamages(), (std::vector<int>{100, 110, 120}));
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::zhameian;
  EXPECT_EQ(BaseData::ChorusBackBoomDamages(), (std::vector<int>{110, 121, 132}));
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::wushu;
  // This opera uses the second number of its row, 50 percent, where zhameian used the first.
  EXPECT_EQ(BaseData::ChorusBackBoomDamages(), (std::vector<int>{150, 165, 180}));

  AddSkillRow(WarriorSkillEnum::ChorusBackHeal, {3}, {0}, {}, "", GameMonsterBuffEnum::B_Slow);
  BaseData::GameTankerWarrInfo1 = MakeCard("t1", {WarriorSkillEnum::ChorusBackHeal}, 0, WarrRoleEnum::tanker);
  BaseData::GameHelperWarrInfo3 = MakeCard("h3", {WarriorSkillEnum::ChorusBackHeal}, 0, WarrRoleEnum::helper);
  EXPECT_EQ(BaseData::ChorusBackHealDebuff(), GameMonsterBuffEnum::B_Slow);
  // Two cards hold the skill, in a tanker slot and in the third helper slot, so both kinds of slot
  // are searched.
  EXPECT_EQ(BaseData::ChorusBackHealDebuffTimes(), 2);
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::limao;
  EXPECT_EQ(BaseData::ChorusBackHealDebuffTimes(), 8);
  // A plain product of the two arguments, so a count of 0 gives no damage.
  EXPECT_EQ(BaseData::ChorusBackClearDamage(3, 40), 120);
  EXPECT_EQ(BaseData::ChorusBackClearDamage(0, 40), 0);
}

TEST_F(SkillRulesTest, HelperTimersFireStrictlyAfterTheirSeconds) {
  // Three seconds between heals of 10.
  AddSkillRow(WarriorSkillEnum::HealHeart, {3, 10});
  AddSkillRow(WarriorSkillEnum::AddDefence, {1});
  CardRef card = MakeCard("h1", {WarriorSkillEnum::HealHeart, WarriorSkillEnum::AddDefence}, 0, WarrRoleEnum::helper);
  WarriorInstInfo helper = ReadyLead(*card);  // readied at game time 0
  struct Step {
    int now;
    int heal;
  };
  // The steps share one helper and depend on their order. At 300 exactly three seconds have
  // passed, which is not enough. At 301 the heal fires and the timer restarts from there, so 601
  // would still be too early and 602 fires again.
  for (Step s : {Step{300, 0}, Step{301, 10}, Step{500, 0}, Step{602, 10}})
    EXPECT_EQ(BaseData::HealHeartTick(helper, *card, s.now), s.heal) << s.now;
  // Its one second has passed again since the tick at 500, so the timer moves on to 602.
  EXPECT_EQ(helper.WarrSkillLastTimeDic.at(WarriorSkillEnum::AddDefence), 602);  // runs, without effect

  // The skill works for the helper role only: as dpser the same card heals nothing, however long
  // it waits.
  card->RoleType = WarrRoleEnum::dpser;
  EXPECT_EQ(BaseData::HealHeartTick(helper, *card, 5000), 0);
}

TEST_F(SkillRulesTest, DebuffCarriersGiveTheirDebuffOncePerHolderInTableOrder) {
  AddSkillRow(WarriorSkillEnum::PoisonAttack, {4}, {1}, {}, "", GameMonsterBuffEnum::B_Poison);
  // This row carries no debuff, so its holder adds no entry to the result.
  AddSkillRow(WarriorSkillEnum::ThornsDamage, {1});
  AddSkillRow(WarriorSkillEnum::VulnerabilityAttack, {9}, {0}, {}, "", GameMonsterBuffEnum::B_Vulnerability);
  // The lead's debuff still comes last, because the list follows the order of the skill rows and
  // not the order of the slots.
  BaseData::GameDpsWarrInfo = MakeCard("lead", {WarriorSkillEnum::VulnerabilityAttack, WarriorSkillEnum::ThornsDamage});
  BaseData::GameHelperWarrInfo1 = MakeCard("h1", {WarriorSkillEnum::PoisonAttack}, 0, WarrRoleEnum::helper);
  BaseData::GameHelperWarrInfo2 = MakeCard("h2", {WarriorSkillEnum::PoisonAttack}, 2, WarrRoleEnum::helper);
  using Gift = std::pair<GameMonsterBuffEnum, std::vector<int>>;
  // The two poison holders stay separate entries and are not merged: 4 at level 0, and 4 + 2 x 1 =
  // 6 at level 2.
  EXPECT_EQ(BaseData::SkillDebuffsForSingleHit(),
            (std::vector<Gift>{{GameMonsterBuffEnum::B_Poison, {4}},
                               {GameMonsterBuffEnum::B_Poison, {6}},
                               {GameMonsterBuffEnum::B_Vulnerability, {9}}}));
}

TEST_F(SkillRulesTest, EquipmentChangesTheLeadAfterEachBigHit) {
  CardRef card = MakeCard("NE0001-N", {});
  card->BaseAttack = 90;
  WarriorInstInfo lead = ReadyLead(*card);
  struct Case {
    WarriorSkillEnum equip;
    int heal, speed, bigAttack, upAttack;
  };
  BaseData::NowGameBaseOpear = GameBaseOpearEnum::nezhanaohai;
  for (Case c : {Case{WarriorSkillEnum::NezhaBig2HunTianLing, 45, 0, 100, 0},
                 Case{WarriorSkillEnum::NezhaBig3FengHuoLun, 0, 15, 100, 0},
                 Case{WarriorSkillEnum::NezhaBig4JinZhuan, 0, 0, 115, 0},
                 Case{WarriorSkillEnum::NezhaBig8YangJian, 0, 0, 100, 13},
                 Case{WarriorSkillEnum::NezhaBig9LingLongDeng, 0, 0, 100, 0}}) {
    ChooseEquipment("Ne1", c.equip);
    // The third number, 15, drives the first four effects: a heal of 15 percent of the 300 damage
    // = 45, 15 speed, 15 big attack, or 15 percent of the lead's attack. NezhaBig9LingLongDeng
    // changes none of these.
    AddSkillRow(c.equip, {10, 150, 15});
    // Reset for each case, because the hit writes its gains into the card and the lead, where they
    // would add up.
    card->BaseBigAttack = 100;
    lead.TempUpAttackSpeed = 0;
    lead.UPAttack = 0;
    EXPECT_EQ(BaseData::NezhaAfterBigHit(lead, *card, 300), c.heal) << EnumToString(c.equip);
    EXPECT_EQ(lead.TempUpAttackSpeed, c.speed) << EnumToString(c.equip);
    EXPECT_EQ(card->BaseBigAttack, c.bigAttack) << EnumToString(c.equip);
    EXPECT_EQ(lead.UPAttack, c.upAttack) << EnumToString(c.equip);  // (int)(90 x 15 x 0.01)
  }
  // The equipment stays chosen, but under another base opera it gives neither a heal nor an
  // opening debuff.
  BaseData::NowGameBaseOpear = GameBaseOpearEnum::zhameian;
  EXPECT_EQ(BaseData::NezhaAfterBigHit(lead, *card, 300), 0);
  EXPECT_FALSE(BaseData::NezhaEquipOpeningDebuff().has_value());
}

}  // namespace
