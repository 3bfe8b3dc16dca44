/*
 * Checks the numbers a lead fights with: attack, crits, dodge, big hits and the state set when it
 * is readied. The tests fill shared game state with cores, tea, skill rows and holder cards, then
 * ask a WarriorInstInfo for its values. Because these are computed at the time of the call, a test
 * can change the state between two checks and see the new result. Monster abilities are found
 * through the stage, so a monster has to be staged before its resistances count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/state/GameTimeController.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/rules/MonsterRules.h"
#include "game/state/warriors/WarriorWorld.h"

using namespace warriors_test;

namespace {

class BattleValuesTest : public WarriorTest {
 protected:
  // Puts `mon` on the stage for the ability lookups.
  void Stage(MonsterInstInfo& mon) {
    BaseData::MonsterObjectDic.Set("Mons2000", {});
    // Captures the monster by reference, so abilities added after staging are seen by the next
    // lookup. The monster must outlive the reader's use.
    StageMonster::SetRecordReader([&mon](const StageMonster::Object&) { return &mon; });
  }
  MonsterInstInfo monster;
};

TEST_F(BattleValuesTest, TotalAttackTakesTheCeilingOfAnExactProduct) {
  struct Case {
    const char* what;
    int baseAttack;
    std::vector<std::pair<CoreEffectEnum, int>> cores;
    int formation;  // BaoChorus10MoveLine row value when chosen, else 0
    int total;
    std::string des;
  };
  // The multiplier is the product of the factors, rounded to two decimals with halves going to the
  // even digit: 1.5 x 0.75 = 1.125 gives 1.12. The attack is then rounded up. The arithmetic has
  // to be decimal: 1.2f is slightly above 1.2, so a float product of 100 could round up to 121.
  const std::vector<Case> cases = {
      {"nothing owned", 100, {}, 0, 100, "100=100x1\n"},
      {"ceiling of 151.5", 101, {{CoreEffectEnum::UPAttackNumLevel1, 50}}, 0, 152, "152=101x1.5\n"},
      {"1.125 rounds to 1.12", 100, {{CoreEffectEnum::UPAttackNumLevel1, 50}, {CoreEffectEnum::UPAttackNumLevel2, -25}}, 0,
       112, "112=100x1.12\n"},
      {"1.2f is above 1.2", 100, {{CoreEffectEnum::UPAttackNumLevel1, 20}}, 0, 120, "120=100x1.2\n"},
      {"0.1f added to 1", 100, {}, 10, 110, "110=100x1.1\n"},
      {"1.07 x 93 = 99.51", 93, {{CoreEffectEnum::UPAttackNumLevel3, 7}}, 0, 100, "100=93x1.07\n"},
      // 1.05 x 1.1 is 1.155: the exact lead multiplier rounds it half to even, to 1.16 (a float sum of the
      // two factors gives 1.15).
      {"1.05 x 1.1 rounds to 1.16", 100,
       {{CoreEffectEnum::UPAttackNumLevel1, 5}, {CoreEffectEnum::UPAttackNumLevel2, 10}}, 0, 116, "116=100x1.16\n"},
  };
  for (const Case& c : cases) {
    // Called by hand because gtest runs it once per test, while the cases in this loop all write
    // to the same shared state.
    SetUp();
    AddSkillRow(WarriorSkillEnum::BaoChorus10MoveLine, {c.formation});
    if (c.formation) BaseData::BaoNowChorusType = WarriorSkillEnum::BaoChorus10MoveLine;
    for (const auto& [core, n] : c.cores) OwnCore(core, {n});
    CardRef card = MakeCard("NE0001-N", {});
    card->BaseAttack = c.baseAttack;
    WarriorInstInfo lead = ReadyLead(*card);
    EXPECT_EQ(lead.TotalAttack(), c.total) << c.what;
    // The monster has no abilities here, so the damage equals the total attack.
    EXPECT_EQ(lead.CalDamageToMonster(monster), c.total) << c.what;
    EXPECT_EQ(lead.AttackDes(), c.des) << c.what;
  }
}

TEST_F(BattleValuesTest, AttackGainedAndLostInTheFight) {
  CardRef card = MakeCard("NE0001-N", {});
  BuyTea(CapableItemEnum::UPWarrAttack, {20});
  WarriorInstInfo lead = ReadyLead(*card);
  lead.UPAttack = 5;
  // The card's 100 + 20 from tea + 5 gained in the fight.
  EXPECT_EQ(lead.MyCalBaseAttack(), 125);
  lead.DownAttack = 25;
  EXPECT_EQ(lead.TotalAttack(), 100);
  // A loss equal to the whole attack gives 0, and the description shrinks to a bare "0" without
  // the product or the line break.
  lead.DownAttack = 125;
  EXPECT_EQ(lead.TotalAttack(), 0);
  EXPECT_EQ(lead.AttackDes(), "0");
  // A loss larger than the attack must stop at 0, also when a core would multiply the result.
  lead.DownAttack = 400;
  OwnCore(CoreEffectEnum::UPAttackNumLevel1, {50});
  EXPECT_EQ(lead.TotalAttack(), 0);
}

TEST_F(BattleValuesTest, NormalCritsTakeTheLastHolderChanceAndSumTheDamage) {
  AddSkillRow(WarriorSkillEnum::AddNormalCritiAttack, {0, 0}, {1, 1});
  AddSkillRow(WarriorSkillEnum::Opera_AnTianHui, {10});
  BaseData::GameDpsWarrInfo = MakeCard("NE0001-N", {});
  auto holder1 = MakeCard("h1", {WarriorSkillEnum::AddNormalCritiAttack}, 0, WarrRoleEnum::helper);
  auto holder2 = MakeCard("h2", {WarriorSkillEnum::AddNormalCritiAttack}, 0, WarrRoleEnum::helper);
  BaseData::GameHelperWarrInfo1 = holder1;
  BaseData::GameHelperWarrInfo2 = holder2;
  // Per-slot numbers [10, 50] then [20, 30], through rows of their own levels.
  AddSkillRow(WarriorSkillEnum::AddNormalCritiAttack, {10, 50}, {10, -20});
  holder2->SkillLevelNum = 1;
  WarriorInstInfo lead = ReadyLead(*BaseData::GameDpsWarrInfo);
  // The chance is that of the last holder, 20, while the damage is the sum 50 + 30.
  EXPECT_EQ(lead.BaseCritePercent(), 20);
  EXPECT_EQ(lead.BaseCriteNum(), 80);

  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::antianhui;
  EXPECT_EQ(lead.BaseCritePercent(), 22);
  EXPECT_EQ(lead.BaseCriteNum(), 93);  // (int)(1.1 x ((int)(1.1 x 50) + 30))

  OwnCore(CoreEffectEnum::AddWarriorLuckNum, {4});
  OwnCore(CoreEffectEnum::UPCriticalDamage1, {20});
  // Luck is added after the opera's raise: 22 + 4. The core's 20 joins the damage the same way, 93
  // + 20.
  EXPECT_EQ(lead.BaseCritePercent(), 26);
  EXPECT_EQ(lead.BaseCriteNum(), 113);
}

TEST_F(BattleValuesTest, WithoutACritHolderOnlyTheTeaShopGivesAChance) {
  WarriorInstInfo lead = ReadyLead(*MakeCard("NE0001-N", {}));
  OwnCore(CoreEffectEnum::AddWarriorLuckNum, {9});
  OwnCore(CoreEffectEnum::UPCriticalDamage1, {20});
  // Luck and crit cores alone give nothing; they need a chance to build on.
  EXPECT_EQ(lead.BaseCritePercent(), 0);
  EXPECT_EQ(lead.BaseCriteNum(), 0);
  BuyTea(CapableItemEnum::AddNormalCritiAttack, {5});
  EXPECT_EQ(lead.BaseCritePercent(), 5);  // luck not added
  EXPECT_EQ(lead.BaseCriteNum(), 170);
}

TEST_F(BattleValuesTest, DodgeChancesFollowTheStageRules) {
  AddSkillRow(WarriorSkillEnum::DodgeMonsterAttack, {10});
  AddSkillRow(WarriorSkillEnum::Opera_QianYuanShan, {5});
  WarriorInstInfo lead = ReadyLead(*MakeCard("NE0001-N", {}));
  OwnCore(CoreEffectEnum::DodgeUP1, {7});
  BuyTea(CapableItemEnum::DodgeMonsterAttack, {4});
  // No holder: single characters cannot be dodged; the big attack can, by cores and tea.
  EXPECT_EQ(lead.WarrDodgeBigAttackNum(), 0);
  EXPECT_EQ(lead.WarrDodgeNormalAttackNum(), 11);

  BaseData::GameHelperWarrInfo1 = MakeCard("h1", {WarriorSkillEnum::DodgeMonsterAttack}, 0, WarrRoleEnum::helper);
  BaseData::GameHelperWarrInfo3 = MakeCard("h3", {WarriorSkillEnum::DodgeMonsterAttack}, 0, WarrRoleEnum::helper);
  // Two holders at 10 each plus the core's 7. The tea's 4 enters only the other value, 27 + 4 =
  // 31.
  EXPECT_EQ(lead.WarrDodgeBigAttackNum(), 27);
  EXPECT_EQ(lead.WarrDodgeNormalAttackNum(), 31);
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::qianyuanshan;
  // The opera adds its 5 once per holder, so two holders gain 10.
  EXPECT_EQ(lead.WarrDodgeBigAttackNum(), 37);
  EXPECT_EQ(lead.WarrDodgeNormalAttackNum(), 41);
}

TEST_F(BattleValuesTest, BigHitResistancesAndEquipmentCrits) {
  CardRef card = MakeCard("NE0001-N", {});
  card->BaseBigAttack = 100;
  WarriorInstInfo lead = ReadyLead(*card);
  monster.AbilityList.push_back(MonsterAbilityEntry{MonsterAbilityEnum::MonDefencePoemAttack1, 2, 0, 0, {10}});
  Stage(monster);
  // Two stacks of 10 percent take 20 off the 100.
  EXPECT_EQ(lead.CalBigDamageToMonster(monster), 80);
  EXPECT_EQ(lead.BaseBigCritePercent(), 0);  // crits of the big attack need a nezhanaohai lead

  BaseData::NowGameBaseOpear = GameBaseOpearEnum::nezhanaohai;
  ChooseEquipment("Ne1", WarriorSkillEnum::NezhaBig9LingLongDeng);
  AddSkillRow(WarriorSkillEnum::NezhaBig9LingLongDeng, {100, 250});
  OwnCore(CoreEffectEnum::UPCriticalDamage2, {10});
  EXPECT_EQ(lead.CalBigDamageToMonster(monster), 208);  // every roll is below 100: 80 x 260 / 100
  EXPECT_EQ(lead.BaseBigCriteNum(), 260);

  AddSkillRow(WarriorSkillEnum::NezhaBig9LingLongDeng, {0, 250});
  // A crit needs a roll strictly below the chance, and the lowest roll without luck is 0.
  for (int i = 0; i < 50; ++i) ASSERT_EQ(lead.CalBigDamageToMonster(monster), 80);  // no roll is below 0
  OwnCore(CoreEffectEnum::AddWarriorLuckNum, {10});
  EXPECT_EQ(lead.BaseBigCritePercent(), 10);
  int crits = 0;
  // No seed is set in this test, so only loose bounds are checked rather than an exact count.
  for (int i = 0; i < 400; ++i) crits += lead.CalBigDamageToMonster(monster) == 208;
  EXPECT_GT(crits, 0);  // luck pushes some rolls below 0
  EXPECT_LT(crits, 100);
}

TEST_F(BattleValuesTest, PoemResistanceOfManyStacksStopsAtNothing) {
  CardRef card = MakeCard("NE0001-N", {});
  card->BaseBigAttack = 100;
  WarriorInstInfo lead = ReadyLead(*card);
  monster.AbilityList.push_back(MonsterAbilityEntry{MonsterAbilityEnum::MonDefencePoemAttack2, 4, 0, 0, {20}});
  Stage(monster);
  EXPECT_EQ(lead.CalBigDamageToMonster(monster), 20);
  monster.AbilityList.push_back(MonsterAbilityEntry{MonsterAbilityEnum::MonDefencePoemAttack1, 3, 0, 0, {10}});
  // The resistances add up, 4 x 20 + 3 x 10 = 110 percent, and the damage must stop at 0 instead
  // of turning negative.
  EXPECT_EQ(lead.CalBigDamageToMonster(monster), 0);  // 110 % resisted: no hit that heals the monster
}

TEST_F(BattleValuesTest, ReadyingSetsDefencePoemAndSkillTimers) {
  GameTimeController clock;
  // The born time and the skill timers below are read from this clock, so the test stops here if
  // it can't be registered.
  ASSERT_TRUE(clock.RegisterInstance());
  clock.Start();
  clock.Step(2.5f);
  CardRef card = MakeCard("NE0001-N", {WarriorSkillEnum::ThornsDamage, WarriorSkillEnum::LifeSteal});
  card->BaseDefence = 12;
  card->BattleTalkList = {"一", "二", "三"};
  BuyTea(CapableItemEnum::AddDefence, {3});
  OwnCore(CoreEffectEnum::UpDefnce1, {5});
  WarriorInstInfo lead;
  // Left over from an earlier fight on purpose: readying has to clear the loss and set the ground
  // number to -1.
  lead.DownAttack = 9;
  lead.SitGroundNum = 4;
  lead.InitWarrInst(*card);
  EXPECT_EQ(lead.BaseModelID, "NE0001-N");
  // 12 from the card + 3 from tea + 5 from the core.
  EXPECT_EQ(lead.NowDefence, 20);
  EXPECT_EQ(lead.DownAttack, 0);
  EXPECT_EQ(lead.SitGroundNum, -1);
  // 2.5 seconds of game time at 100 units per second.
  EXPECT_EQ(lead.WarrBornTime, 250);
  // The line may be any of the three, so only membership is checked.
  EXPECT_NE(std::find(card->BattleTalkList.begin(), card->BattleTalkList.end(), lead.MyTalkPoem), card->BattleTalkList.end());
  // One timer per skill of the card, in the card's own order, each started at the time of
  // readying.
  EXPECT_EQ(lead.WarrSkillLastTimeDic.Keys(), card->WarrSkillTypeList);
  for (const auto& [skill, time] : lead.WarrSkillLastTimeDic) EXPECT_EQ(time, 250) << EnumToString(skill);

  // The card is looked up by model ID when a value is asked for, so an unknown ID throws instead
  // of giving a default.
  WarriorInstInfo stranger;
  stranger.BaseModelID = "nobody";
  EXPECT_THROW(stranger.TotalAttack(), std::out_of_range);
}

}  // namespace
