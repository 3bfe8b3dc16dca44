/*
 * Checks a warrior card's numbers and texts: skill values by level, the team's skill list, the
 * filled-in descriptions, the parsing of a card row's columns, and the attack figures after direct
 * changes, cores and tea-shop upgrades. The tests share the static tables of BaseData, which start
 * from the initial state for each test. A test therefore first writes the rows, cards, cores and
 * upgrades it needs through the WarriorWorld builders and only then asks the card or BaseData.
 * MakeCard gives an attack and a big attack of 100, so percentages can be read straight off the
 * results.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/state/records/GameMonsterBuff.h"
#include "game/state/warriors/WarriorWorld.h"

using namespace warriors_test;

namespace {

class WarriorCardTest : public WarriorTest {};

// A skill number is min + up x level, where the level is the card's SkillLevelNum plus upnum.
// Level 2 gives 10 + 3 x 2 = 16 and 5 + 1 x 2 = 7; 2 with +1 and 5 with -2 both come to level 3,
// so 19 and 8. No maximum is passed, so the builder's cap of 1000000 stays out of reach.
TEST_F(WarriorCardTest, SkillNumbersFollowTheCardLevel) {
  AddSkillRow(WarriorSkillEnum::ThornsDamage, {10, 5}, {3, 1});
  CardRef card = MakeCard("BAI0003-B", {WarriorSkillEnum::ThornsDamage}, 2);
  struct Case {
    int cardLevel;
    int upnum;
    std::vector<int> card;
  };
  for (const Case& c : {Case{0, 0, {10, 5}}, Case{2, 0, {16, 7}}, Case{2, 1, {19, 8}}, Case{5, -2, {19, 8}}}) {
    card->SkillLevelNum = c.cardLevel;
    EXPECT_EQ(card->GetSkillNum(WarriorSkillEnum::ThornsDamage, c.upnum), c.card) << c.cardLevel << "+" << c.upnum;
  }
  // Without a card the level is upnum alone, whatever the card's level.
  EXPECT_EQ(BaseData::GetSkillNum(WarriorSkillEnum::ThornsDamage, 2), (std::vector<int>{16, 7}));
  EXPECT_EQ(BaseData::GetSkillNum(WarriorSkillEnum::ThornsDamage, 0), (std::vector<int>{10, 5}));
  // LifeSteal has no row in this test's skill table; a missing row is an error, not an empty list.
  EXPECT_THROW(BaseData::GetSkillNum(WarriorSkillEnum::LifeSteal, 0), std::invalid_argument);
}

TEST_F(WarriorCardTest, NoneIsNeverHeld) {
  CardRef card = MakeCard("NE0001-N", {WarriorSkillEnum::none, WarriorSkillEnum::ThornsDamage});
  EXPECT_FALSE(card->CheckHaveSkill(WarriorSkillEnum::none));
  EXPECT_TRUE(card->CheckHaveSkill(WarriorSkillEnum::ThornsDamage));
  EXPECT_FALSE(card->CheckHaveSkill(WarriorSkillEnum::LifeSteal));
  // The lead does carry none in its list, yet the team list for it stays empty. No skill row
  // exists here, so the call must answer without looking up a number.
  BaseData::GameDpsWarrInfo = card;
  EXPECT_TRUE(BaseData::GetWarrSkillList(WarriorSkillEnum::none).empty());
}

TEST_F(WarriorCardTest, SkillListFollowsTheSixTeamSlotsAndIsRebuiltEachCall) {
  // With min 0 and up 1 the number equals the level, so {4} can only come from the card made at
  // level 4.
  AddSkillRow(WarriorSkillEnum::AddNormalCritiAttack, {0}, {1});
  // Filled in an order unlike the slots'; the card's level tells which slot an entry came from.
  BaseData::GameHelperWarrInfo3 = MakeCard("h3", {WarriorSkillEnum::AddNormalCritiAttack}, 6);
  BaseData::GameDpsWarrInfo = MakeCard("lead", {WarriorSkillEnum::AddNormalCritiAttack}, 1);
  BaseData::GameHelperWarrInfo1 = MakeCard("h1", {WarriorSkillEnum::AddNormalCritiAttack}, 4);
  BaseData::GameTankerWarrInfo2 = MakeCard("t2", {WarriorSkillEnum::AddNormalCritiAttack}, 3);
  BaseData::GameTankerWarrInfo1 = MakeCard("t1", {WarriorSkillEnum::AddNormalCritiAttack}, 2);
  BaseData::GameHelperWarrInfo2 = MakeCard("h2", {WarriorSkillEnum::LifeSteal}, 5);
  using List = std::vector<std::vector<int>>;
  // The order is lead, tankers 1 and 2, helpers 1 to 3. Helper 2 holds another skill and is left
  // out without an empty entry in its place, hence no {5}.
  EXPECT_EQ(BaseData::GetWarrSkillList(WarriorSkillEnum::AddNormalCritiAttack), (List{{1}, {2}, {3}, {4}, {6}}));

  // An empty slot is skipped. The other two changes show that nothing is kept from the first call:
  // UpSkill turns helper 3's 6 into 7, and the new helper 2 brings the 5.
  BaseData::GameTankerWarrInfo1 = nullptr;
  BaseData::GameHelperWarrInfo3->UpSkill();
  BaseData::GameHelperWarrInfo2 = MakeCard("h2b", {WarriorSkillEnum::AddNormalCritiAttack}, 5);
  EXPECT_EQ(BaseData::GetWarrSkillList(WarriorSkillEnum::AddNormalCritiAttack), (List{{1}, {3}, {4}, {5}, {7}}));
}

TEST_F(WarriorCardTest, DescriptionsFillTheNumbersAndPreviewTheCappedNextLevel) {
  // The first cap, 15, lies below the level 2 value of 16, so the two calls below show that only
  // the preview is held to the maximum. [num3] has no third number and stays as written.
  AddSkillRow(WarriorSkillEnum::ThornsDamage, {10, 5}, {3, 1}, {15, 20}, "[num1] and [num2], again [num1]; [num3]");
  AddSkillRow(WarriorSkillEnum::LifeSteal, {7}, {1}, {100}, "[snum1] s, [num2] stays");
  AddSkillRow(WarriorSkillEnum::DiaochanBigAttack, {1, 150}, {0, 5}, {}, "[num2]x");
  auto buff = std::make_shared<GameMonsterBuff>();
  buff->BuffID = GameMonsterBuffEnum::B_Poison;
  buff->BuffDes = "poison [num1]";
  buff->EffectNum = {4};
  BaseData::GameMonsterBuffDic.Set(GameMonsterBuffEnum::B_Poison, buff);
  AddSkillRow(WarriorSkillEnum::PoisonAttack, {2}, {1}, {}, "[buffdes]!", GameMonsterBuffEnum::B_Poison);
  CardRef card = MakeCard("NE0001-N", {WarriorSkillEnum::ThornsDamage, WarriorSkillEnum::LifeSteal,
                                       WarriorSkillEnum::DiaochanBigAttack, WarriorSkillEnum::PoisonAttack},
                          2);
  auto blue = [](const std::string& v) { return "<color=#0056FF>" + v + "</color>"; };

  auto now = card->GetWarrSkillDes(false);
  EXPECT_EQ(now.Keys(), card->WarrSkillTypeList);
  EXPECT_EQ(now.at(WarriorSkillEnum::ThornsDamage),
            (std::vector<std::string>{"name-ThornsDamage", blue("16") + " and " + blue("7") + ", again " + blue("16") + "; [num3]"}));
  // [snum1] shows tenths: 7 + 1 x 2 = 9 becomes 0.9. The row has a single number, so [num2] is
  // left alone.
  EXPECT_EQ(now.at(WarriorSkillEnum::LifeSteal)[1], blue("0.9") + " s, [num2] stays");
  EXPECT_EQ(now.at(WarriorSkillEnum::DiaochanBigAttack)[1], blue("1.6") + "x");  // 160 hundredths
  EXPECT_EQ(now.at(WarriorSkillEnum::PoisonAttack)[1], blue("poison 4") + "!");

  // The preview counts one level more, 3: 10 + 3 x 3 = 19 is cut to the cap of 15, while 5 + 1 x 3
  // = 8 is under its cap of 20.
  auto next = card->GetWarrSkillDes(true);
  EXPECT_EQ(next.at(WarriorSkillEnum::ThornsDamage)[1],
            blue("15") + " and " + blue("8") + ", again " + blue("15") + "; [num3]");
  EXPECT_EQ(next.at(WarriorSkillEnum::LifeSteal)[1], blue("1.0") + " s, [num2] stays");
}

TEST_F(WarriorCardTest, InitDataParsesTheColumns) {
  WarrBaseInfo row;
  row.OpearNameString = "nezhanaohai";
  row.RoleTypeString = "dpser";
  row.WarrSkillTypeListString = {"ThornsDamage", "LifeSteal"};
  row.CanRandOpearNameString = {"nezhanaohai", "zhameian"};
  // Filled beforehand to show that InitData empties it.
  row.BaseSeasonEffectList.Set(WarriorSkillEnum::ThornsDamage, {1});
  row.InitData();
  EXPECT_EQ(row.WarrOpearName, GameBaseOpearEnum::nezhanaohai);
  EXPECT_EQ(row.RoleType, WarrRoleEnum::dpser);
  EXPECT_EQ(row.WarrSkillTypeList, (std::vector<WarriorSkillEnum>{WarriorSkillEnum::ThornsDamage, WarriorSkillEnum::LifeSteal}));
  EXPECT_EQ(row.CanRandOpearNameList,
            (std::vector<GameBaseOpearEnum>{GameBaseOpearEnum::nezhanaohai, GameBaseOpearEnum::zhameian}));
  EXPECT_TRUE(row.BaseSeasonEffectList.empty());

  // A first entry under 4 characters offers nowhere; characters are counted, not bytes ("暂无" is 6).
  for (std::string first : {"non", "暂无", "无"}) {
    // The valid second name shows that a short first entry decides for the whole list.
    row.CanRandOpearNameString = {first, "nezhanaohai"};
    EXPECT_NO_THROW(row.InitData()) << first;
    EXPECT_TRUE(row.CanRandOpearNameList.empty()) << first;
  }
  row.CanRandOpearNameString = {"哪吒闹海"};  // 4 characters: parsed, and not a member
  EXPECT_THROW(row.InitData(), std::invalid_argument);
  // Four characters are enough to be parsed, and none is a member, so the list holds one entry
  // instead of being empty.
  row.CanRandOpearNameString = {"none"};
  row.InitData();
  EXPECT_EQ(row.CanRandOpearNameList, (std::vector<GameBaseOpearEnum>{GameBaseOpearEnum::none}));
  EXPECT_EQ(row.WarrSkillTypeList.size(), 2u);  // parsed afresh, not appended
}

TEST_F(WarriorCardTest, InitDataNamesTheColumnAndValueItRejects) {
  struct Bad {
    std::string column;
    std::string value;
    void (*apply)(WarrBaseInfo&, const std::string&);
  };
  const std::vector<Bad> cases = {
      {"OpearNameString", "NeZhaNaoHai", [](WarrBaseInfo& r, const std::string& v) { r.OpearNameString = v; }},
      {"RoleTypeString", "", [](WarrBaseInfo& r, const std::string& v) { r.RoleTypeString = v; }},
      {"WarrSkillTypeListString", "Thorns", [](WarrBaseInfo& r, const std::string& v) { r.WarrSkillTypeListString = {v}; }},
      {"WarrSkillTypeListString", "LifeSteal",
       [](WarrBaseInfo& r, const std::string& v) { r.WarrSkillTypeListString = {v, v}; }},
      {"CanRandOpearNameString", "zhameianX",
       [](WarrBaseInfo& r, const std::string& v) { r.CanRandOpearNameString = {"zhameian", v}; }},
  };
  for (const Bad& bad : cases) {
    WarrBaseInfo row;
    // These two columns must hold valid names, so that the column under test is the only reason to
    // refuse the row.
    row.OpearNameString = "none";
    row.RoleTypeString = "helper";
    bad.apply(row, bad.value);
    try {
      row.InitData();
      ADD_FAILURE() << "accepted " << bad.column << " = " << bad.value;
    } catch (const std::invalid_argument& e) {
      std::string what = e.what();
      EXPECT_NE(what.find(bad.column), std::string::npos) << what;
      // The quotes matter for the empty RoleTypeString: a search for an empty text succeeds in any
      // message, while a pair of quotes must really be there.
      EXPECT_NE(what.find("\"" + bad.value + "\""), std::string::npos) << what;
    }
  }
}

TEST_F(WarriorCardTest, ARunsCopyChangesAloneAndChangesStayExact) {
  CardRef row = MakeCard("NE0001-N", {WarriorSkillEnum::ThornsDamage});
  auto copy = row->Clone();
  copy->UpSkill();
  copy->AddModelAttack(7);
  copy->AddModelDefence(3);
  copy->AddModelBigAttack(11);
  // Clone has to copy the vector itself; a shared one would show two skills on the row below.
  copy->WarrSkillTypeList.push_back(WarriorSkillEnum::LifeSteal);
  EXPECT_EQ(row->SkillLevelNum, 0);
  EXPECT_EQ(row->BaseAttack, 100);
  EXPECT_EQ(row->WarrSkillTypeList.size(), 1u);
  EXPECT_EQ(copy->BaseAttack, 107);
  EXPECT_EQ(copy->BaseDefence, 3);
  EXPECT_EQ(copy->BaseBigAttack, 111);

  // The row is still at level 0, which is the floor for DownSkill.
  row->DownSkill();
  EXPECT_EQ(row->SkillLevelNum, 0);
  row->AddModelAttackPercent(5);  // +5 % of 100 in single precision would truncate to 104
  EXPECT_EQ(row->BaseAttack, 105);
  BuyTea(CapableItemEnum::UPWarrAttack, {9});
  EXPECT_EQ(row->WarrModelAttack(), 114);
}

TEST_F(WarriorCardTest, BigBaseDamageAppliesTheCoresInOrderThenTheTeaShop) {
  CardRef card = MakeCard("NE0001-N", {});
  card->BaseBigAttack = 100;
  EXPECT_EQ(card->CalBigBaseDamage(), 100);
  // The first number is the cut in percent: 100 less 30 % leaves 70. UPBigAttack1 makes that 80.5,
  // truncated to 80, and the tea shop's 5 comes last, so no percentage touches it.
  OwnCore(CoreEffectEnum::DpsDownPoemUPAttack, {30, 10});
  OwnCore(CoreEffectEnum::UPBigAttack1, {15});
  BuyTea(CapableItemEnum::UPBigAttack, {5});
  EXPECT_EQ(card->CalBigBaseDamage(), 85);  // (int)(1.15 x 70) + 5
  OwnCore(CoreEffectEnum::UPBigAttack2, {5});
  EXPECT_EQ(card->CalBigBaseDamage(), 89);  // 80 x 1.05 = 84, + 5
}

TEST_F(WarriorCardTest, StackedPoemCutsLeaveNothingRatherThanANegativeBigAttack) {
  CardRef card = MakeCard("NE0001-N", {});
  card->BaseBigAttack = 100;
  BuyTea(CapableItemEnum::UPBigAttack, {5});
  // Copies of the core add up their cuts before they are applied: 40 + 40 = 80 % leaves 20, where
  // cutting one after the other would leave 36. The flat 5 is added even when the cuts leave
  // nothing.
  OwnCore(CoreEffectEnum::DpsDownPoemUPAttack, {40, 35});
  OwnCore(CoreEffectEnum::DpsDownPoemUPAttack, {40, 35});
  EXPECT_EQ(card->CalBigBaseDamage(), 25);  // 80 % off, + 5
  OwnCore(CoreEffectEnum::DpsDownPoemUPAttack, {40, 35});
  EXPECT_EQ(card->CalBigBaseDamage(), 5);  // 120 % off cuts to nothing, not to -20
}

}  // namespace
