/*
 * Exercises monster abilities and debuffs from table row to effect: which ones count as active,
 * how many are drawn, how stacks and ticks are kept, when poison hurts and how descriptions are
 * filled in. RunMonster draws abilities into a record while creating it, so rows and difficulty
 * have to be in place first. BaseData's ability queries see that record only once PutOnStage has
 * made it the standing monster. Time moves only through SetNow, and damage comes back through the
 * fixture's hits list.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "MonsterFixture.h"

namespace {

using A = MonsterAbilityEnum;
using B = GameMonsterBuffEnum;

class MonsterAbilities : public MonsterTest {
 protected:
  // Two drawable rows of each rarity and a big-attack row of rarity 1 that must never be drawn.
  static void DrawableRows() {
    Ability(A::UPMonAttack1, {1}, 1);
    Ability(A::UPMonDodge1, {1}, 1);
    Ability(A::UPDefence1, {1}, 2);
    Ability(A::UPDefence2, {1}, 2);
    Ability(A::MonRecoverPercentHP1, {1}, 3);
    Ability(A::MonRecoverPercentHP2, {1}, 3);
    Ability(A::ThornsToWarrDamagePoint1, {1}, 4);
    Ability(A::ThornsToWarrDamagePoint2, {1}, 4);
    // The last argument is the base type. With type 2 the row stays out of the draw even though
    // its rarity matches.
    Ability(A::XuShengBigAttack, {100}, 1, 2);
  }

  // Stacks drawn per rarity 1 to 4.
  static std::vector<int> CountsByRarity(const MonsterInstInfo& mon) {
    // Stacks are summed rather than entries, because drawing the same ability twice leaves one
    // entry with 2 stacks. Rarity 1 lands at index 0. The lookup with at() needs the row of every
    // held ability to be in the dictionary.
    std::vector<int> counts(4, 0);
    for (const auto& e : mon.AbilityList) {
      int rare = BaseData::MonsterAbilityDic.at(e.ability)->AbilityBaseRare;
      counts[static_cast<std::size_t>(rare - 1)] += e.stacks;
    }
    return counts;
  }
};

TEST_F(MonsterAbilities, NothingIsActiveWithoutAStandingMonster) {
  auto mon = RunMonster();
  Hold(*mon, A::UPDefence1, {4}, 2);
  // A reader alone is not a monster on the stage: the stage dictionary decides.
  StageMonster::SetRecordReader([mon](const StageMonster::Object&) { return mon.get(); });
  for (const auto& entry : EnumMembers<MonsterAbilityEnum>()) {
    EXPECT_FALSE(BaseData::CheckMonsterAbilityActive(entry.value)) << entry.name;
    EXPECT_TRUE(BaseData::GetMonsterAbilityEffectList(entry.value).empty()) << entry.name;
    EXPECT_EQ(BaseData::GetMonsterAbilityEffectNum(entry.value), 0) << entry.name;
  }
  PutOnStage(mon);
  EXPECT_TRUE(BaseData::CheckMonsterAbilityActive(A::UPDefence1));
  // The list holds the row's numbers as they are, not multiplied by the 2 stacks; the stack count
  // is reported separately.
  EXPECT_EQ(BaseData::GetMonsterAbilityEffectList(A::UPDefence1), std::vector<int>{4});
  EXPECT_EQ(BaseData::GetMonsterAbilityEffectNum(A::UPDefence1), 2);
  EXPECT_FALSE(BaseData::CheckMonsterAbilityActive(A::UPDefence2));
}

TEST_F(MonsterAbilities, BigSkillIsActiveWithTheRowNumbersAndNoStacks) {
  // Both big-skill entries are the same, so whichever one the monster takes, the skill is known.
  // The row has to exist before RunMonster, which would otherwise build its default one.
  MonsterRow("level1001", 100, {"AoGuangBigAttack2", "AoGuangBigAttack2"});
  Ability(A::AoGuangBigAttack2, {120, 15}, 1, 2);
  auto mon = RunMonster();
  PutOnStage(mon);
  EXPECT_TRUE(BaseData::CheckMonsterAbilityActive(A::AoGuangBigAttack2));
  EXPECT_EQ(BaseData::GetMonsterAbilityEffectList(A::AoGuangBigAttack2), (std::vector<int>{120, 15}));
  // A big skill is active without being in AbilityList, so its stack count is 0. Formulas that
  // multiply by stacks therefore get nothing from it.
  EXPECT_EQ(BaseData::GetMonsterAbilityEffectNum(A::AoGuangBigAttack2), 0);
}

// Difficulty leaves the rarity 1 count alone and raises the rarer ones from place 4 on. Each
// rarity after the second gets one draw fewer than the one before, down to zero: place 8 gives {2,
// 2, 1, 0} at difficulty 0 and {2, 7, 6, 5} at difficulty 10.
TEST_F(MonsterAbilities, DrawCountsFollowPlaceAndDifficulty) {
  DrawableRows();
  struct Case {
    int place, difficulty;
    std::vector<int> counts;
  };
  const Case cases[] = {
      {0, 0, {0, 0, 0, 0}},  {1, 10, {0, 0, 0, 0}}, {2, 3, {1, 0, 0, 0}},  {3, 10, {1, 0, 0, 0}},
      {4, 0, {1, 0, 0, 0}},  {4, 1, {1, 2, 1, 0}},  {4, 3, {1, 3, 2, 1}},  {4, 10, {1, 6, 5, 4}},
      {5, 0, {1, 1, 0, 0}},  {5, 3, {1, 3, 2, 1}},  {8, 0, {2, 2, 1, 0}},  {8, 1, {2, 3, 2, 1}},
      {8, 10, {2, 7, 6, 5}}, {12, 0, {3, 3, 2, 1}}, {12, 3, {3, 5, 4, 3}}, {15, 0, {4, 3, 2, 1}},
      {15, 1, {4, 4, 3, 2}}, {15, 10, {4, 9, 8, 7}},
  };
  for (const Case& c : cases) {
    // The draw happens inside RunMonster, so the difficulty must be set before it. Which rows come
    // up is random here, and only the counts per rarity are compared.
    BaseData::ChooseGameDifficulty = c.difficulty;
    auto mon = RunMonster("level1001", c.place);
    EXPECT_EQ(CountsByRarity(*mon), c.counts) << "place " << c.place << " difficulty " << c.difficulty;
    EXPECT_EQ(mon->FindAbility(A::XuShengBigAttack), nullptr);
  }
}

TEST_F(MonsterAbilities, SeededDrawsRepeatAndSpreadOverTheRarity) {
  DrawableRows();
  BaseData::ChooseGameDifficulty = 10;
  engine::Random::Seed(7);
  auto first = RunMonster("level1001", 15);
  // Seeding again right before the second monster restarts the same random sequence. The clock
  // stands still between the two, so the ticks stored in the entries match as well.
  engine::Random::Seed(7);
  auto second = RunMonster("level1001", 15);
  EXPECT_EQ(first->AbilityList, second->AbilityList);
  EXPECT_EQ(first->MyTalkPoem, second->MyTalkPoem);
  // Nine draws of rarity 2 over two rows land on both of them.
  EXPECT_NE(first->FindAbility(A::UPDefence1), nullptr);
  EXPECT_NE(first->FindAbility(A::UPDefence2), nullptr);
}

// The four rarity 1 draws of place 15 all fall on the single row and stack into one entry. The
// draws for rarities 2 to 4 find no row and are dropped without leaving an empty entry.
TEST_F(MonsterAbilities, RarityWithoutRowsAddsNothing) {
  Ability(A::UPMonAttack1, {1}, 1);
  BaseData::ChooseGameDifficulty = 10;
  auto mon = RunMonster("level1001", 15);
  ASSERT_EQ(mon->AbilityList.size(), 1u);
  EXPECT_EQ(mon->AbilityList[0].stacks, 4);
}

TEST_F(MonsterAbilities, ReRollEmptiesBothListsAndDrawsForTheKillCountItself) {
  DrawableRows();
  // Without this row AddBadBuff would ignore the debuff, and the later check for an emptied list
  // would prove nothing.
  Buff(B::B_Weak, {3});
  auto mon = RunMonster("level1001", 4);
  ASSERT_EQ(CountsByRarity(*mon), (std::vector<int>{1, 0, 0, 0}));
  mon->AddBadBuff("w1", B::B_Weak, {3});
  mon->MonNowHP = 17;
  A bigSkill = mon->MyBigSkill;
  BaseData::MonsterKillNum = 4;  // the monster of place 4, drawn as if for place 5
  // A re-roll replaces abilities and debuffs but leaves the current HP and the chosen big skill as
  // they were.
  mon->RefreshAbility();
  EXPECT_EQ(CountsByRarity(*mon), (std::vector<int>{1, 1, 0, 0}));
  EXPECT_TRUE(mon->BadBuffList.empty());
  EXPECT_EQ(mon->MonNowHP, 17);
  EXPECT_EQ(mon->MyBigSkill, bigSkill);
}

TEST_F(MonsterAbilities, ASecondDrawStacksAndKeepsTheFirstNumbers) {
  auto row = Ability(A::UPDefence3, {4, 9});
  auto mon = RunMonster();
  SetNow(500);
  mon->AddOneAbility(A::UPDefence3);
  // The row is shared with the dictionary, so the second draw sees {8}. The entry must still hold
  // {4, 9}, which shows that it keeps its own copy from the first draw.
  row->AbilityEffectNum = {8};
  SetNow(900);
  mon->AddOneAbility(A::UPDefence3);
  ASSERT_EQ(mon->AbilityList.size(), 1u);
  // The entry reads ability, stacks, tick of the first draw, tick of the latest draw, numbers.
  EXPECT_EQ(mon->AbilityList[0], (MonsterAbilityEntry{A::UPDefence3, 2, 500, 900, {4, 9}}));
  // An ability without a row is not taken on.
  mon->AddOneAbility(A::UPDefence1);
  EXPECT_EQ(mon->AbilityList.size(), 1u);
}

TEST_F(MonsterAbilities, DebuffStacksKeepTheFirstSourceAndTheLatestNumbers) {
  Buff(B::B_Vulnerability, {10});
  auto mon = RunMonster();
  SetNow(100);
  mon->AddBadBuff("Warr1001", B::B_Vulnerability, {10, 1});
  SetNow(250);
  mon->AddBadBuff("NezhaBig7YinJian", B::B_Vulnerability, {20});
  ASSERT_EQ(mon->BadBuffList.size(), 1u);
  // Of the two ticks, the first moves with every stack added or removed (250, then 300) and the
  // second stays at 100, when the debuff was laid. Numbers follow the latest source while the name
  // stays with the first.
  EXPECT_EQ(mon->BadBuffList[0], (MonsterBadBuffEntry{B::B_Vulnerability, "Warr1001", 250, 100, 2, {20}}));
  SetNow(300);
  // Removal takes off one stack at a time; the entry goes away with its last stack.
  mon->RemoveBadBuff(B::B_Vulnerability);
  EXPECT_EQ(mon->BadBuffList[0], (MonsterBadBuffEntry{B::B_Vulnerability, "Warr1001", 300, 100, 1, {20}}));
  mon->RemoveBadBuff(B::B_Vulnerability);
  EXPECT_TRUE(mon->BadBuffList.empty());
  mon->RemoveBadBuff(B::B_Vulnerability);  // nothing left to remove
  EXPECT_TRUE(mon->BadBuffList.empty());
}

TEST_F(MonsterAbilities, DebuffWithoutARowIsIgnored) {
  Buff(B::B_Poison, {5});
  auto mon = RunMonster();
  mon->AddBadBuff("w", B::B_Slow, {1});
  EXPECT_TRUE(mon->BadBuffList.empty());
  mon->AddBadBuff("w", B::B_Poison, {5});
  // Pushed in directly because AddBadBuff would refuse it. RemoveBadBuff looks for the row too, so
  // this entry stays and the list keeps two.
  mon->BadBuffList.push_back({B::B_Slow, "w", 0, 0, 1, {}});  // laid before its row went away
  mon->RemoveBadBuff(B::B_Slow);
  EXPECT_EQ(mon->BadBuffList.size(), 2u);
}

// The interval runs from the last hit, not on a fixed grid. Laid at 1000, the poison first hurts
// at 1130; 1200 is only 70 ticks later, and 1230 is due again. Three stacks of 5 make a single hit
// of 15.
TEST_F(MonsterAbilities, PoisonHurtsEveryHundredTicksByItsStacks) {
  Buff(B::B_Poison, {5});
  Buff(B::B_Weak, {2});
  auto mon = RunMonster();
  PutOnStage(mon);
  SetNow(1000);
  // Weak goes in first so that poison is not the first entry of the list.
  mon->AddBadBuff("w", B::B_Weak, {2});
  for (int i = 0; i < 3; ++i) mon->AddBadBuff("w", B::B_Poison, {5});
  struct Check {
    int now;
    bool hurts;
  };
  for (Check c : {Check{1050, false}, Check{1099, false}, Check{1130, true}, Check{1200, false}, Check{1230, true}}) {
    SetNow(c.now);
    hits.clear();
    mon->CheckBadBuffState();
    if (c.hurts)
      EXPECT_EQ(hits, (std::vector<Hit>{{"", 15, 2, DamageTypeEnum::Poison}})) << c.now;
    else
      EXPECT_TRUE(hits.empty()) << c.now;
  }
  EXPECT_EQ(mon->FindBadBuff(B::B_Poison)->poisonTick, 1230);
  // A poison hit moves poisonTick alone; changeTick still tells when the stacks last changed.
  EXPECT_EQ(mon->FindBadBuff(B::B_Poison)->changeTick, 1000);
}

TEST_F(MonsterAbilities, PoisonTickSurvivesAHitThatEmptiesTheList) {
  Buff(B::B_Poison, {5});
  auto mon = RunMonster();
  PutOnStage(mon);
  mon->AddBadBuff("w", B::B_Poison, {5});
  mon->AddBadBuff("w", B::B_Poison, {5});
  // Set after PutOnStage, because it has to replace the handler installed there. Clearing the list
  // inside the hit invalidates references and iterators into it, so CheckBadBuffState must not use
  // one after the hit returns.
  StageMonster::SetHurtHandler([&](const StageMonster::Object&, const std::string&, int num, int, DamageTypeEnum) {
    hits.push_back({"", num, 2, DamageTypeEnum::Poison});
    mon->BadBuffList.clear();
  });
  SetNow(200);
  mon->CheckBadBuffState();
  EXPECT_EQ(hits.size(), 1u);
  EXPECT_TRUE(mon->BadBuffList.empty());
}

TEST_F(MonsterAbilities, PoisonWithoutANumberDealsNoHit) {
  auto row = Buff(B::B_Poison, {5});
  auto mon = RunMonster();
  PutOnStage(mon);
  mon->AddBadBuff("w", B::B_Poison, {5});
  SetNow(200);
  // The damage is read from the row at the time of the tick, not from the {5} kept in the entry,
  // so emptying the row is enough to stop the hit.
  row->EffectNum.clear();
  mon->CheckBadBuffState();
  BaseData::GameMonsterBuffDic.Clear();
  mon->CheckBadBuffState();
  EXPECT_TRUE(hits.empty());
  // A zero from the table is still a hit of 0, as the table says.
  Buff(B::B_Poison, {0});
  // The clock is still at 200, so this hit also shows that the two checks without a number did not
  // use up the interval.
  mon->CheckBadBuffState();
  EXPECT_EQ(hits, (std::vector<Hit>{{"", 0, 2, DamageTypeEnum::Poison}}));
}

TEST_F(MonsterAbilities, RowSetUpNamesTheColumnOfABadName) {
  struct Case {
    std::string uniqueID, typeText, column, value;
  };
  // Names are matched with their case: b_poison and bad both fail. The later cases have a valid
  // uniqueID so that set-up gets as far as the type column.
  for (const Case& c : {Case{"b_poison", "Bad", "uniqueID", "b_poison"}, Case{"B_Poison", "bad", "BuffBaseTypeString", "bad"},
                        Case{"B_Poison", "", "BuffBaseTypeString", "\"\""}}) {
    GameMonsterBuff row;
    row.uniqueID = c.uniqueID;
    row.BuffBaseTypeString = c.typeText;
    try {
      row.InitData();
      // Reached only when InitData accepts the bad row; FAIL then ends the whole test.
      FAIL() << c.uniqueID << "/" << c.typeText;
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.column), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.value), std::string::npos) << e.what();
    }
  }
  GameMonsterBuff good;
  good.uniqueID = "B_Weak";
  good.BuffBaseTypeString = "Good";
  good.InitData();
  EXPECT_EQ(good.BuffID, B::B_Weak);
  EXPECT_EQ(good.BuffBaseType, GameMonsterBuffTypeEnum::Good);

  MonsterAbilityItem ability;
  ability.uniqueID = "UPDefence4";
  EXPECT_THROW(ability.InitData(), std::invalid_argument);
}

TEST_F(MonsterAbilities, DescriptionsFillTheirPlaceholders) {
  struct Case {
    A id;
    int baseType;
    std::vector<int> numbers;
    std::string des, expect;
  };
  const std::string on = "<color=#0056FF>", off = "</color>";
  // The big attack's text is computed when EffDes is called, so 100 shows as 130 after 3 kills.
  BaseData::MonsterKillNum = 3;
  // MonAttackRecoverHP shows tenths, dropping a trailing zero (10 becomes 1), while
  // MonAttackRecoverHP2 shows its number whole. A repeated placeholder is filled each time, one
  // without a number stays in the text, and $1 passes through as plain text.
  const Case cases[] = {
      {A::MonAttackRecoverHP, 1, {5}, "heal [num1]", "heal " + on + "0.5" + off},
      {A::MonAttackRecoverHP, 1, {10}, "heal [num1]", "heal " + on + "1" + off},
      {A::MonAttackRecoverHP, 1, {15}, "[num1]", on + "1.5" + off},
      {A::MonAttackRecoverHP2, 1, {5}, "heal [num1]", "heal " + on + "5" + off},
      {A::FaHaiBigAttack, 2, {100}, "deals [num1]", "deals " + on + "130" + off},
      {A::MonsterLowHPUPAttack, 1, {30, 10, 40}, "[num1]% [num2] [num3] [num1]",
       on + "30" + off + "% " + on + "10" + off + " " + on + "40" + off + " " + on + "30" + off},
      {A::UPDefence1, 1, {4}, "$1 [num1] [num2]", "$1 " + on + "4" + off + " [num2]"},
  };
  for (const Case& c : cases) {
    auto row = Ability(c.id, c.numbers, 1, c.baseType, c.des);
    EXPECT_EQ(row->EffDes(), c.expect) << c.des;
  }

  auto buff = Buff(B::B_Poison, {5, 3});
  buff->BuffDes = "[num1] every [num2]s, [num1]";
  // Buff texts follow the same placeholder rules but get no colour tags.
  EXPECT_EQ(buff->GetBuffDes(), "5 every 3s, 5");
  buff->EffectNum = {7};
  EXPECT_EQ(buff->GetBuffDes(), "7 every [num2]s, 7");
}

}  // namespace
