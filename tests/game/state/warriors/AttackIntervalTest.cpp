/*
 * Checks the attack interval calculation and the random rolls behind chances. Intervals are
 * counted in ticks of a hundredth of a second and are computed twice, first for the card and then
 * from that result for the lead on the stage. The roll tests seed the engine's shared generator
 * again before each series, so that two series can be compared draw by draw. Owned cores, tea and
 * the chosen formation are shared state that the tests fill through the fixture's helpers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "game/state/rules/MonsterRules.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/warriors/WarriorWorld.h"

using namespace warriors_test;

namespace {

struct IntervalCase {
  int base;
  // Speed gain in percent. A negative value lengthens the interval.
  int percent;
  int ticks;
};

TEST(CalculateAttackInterval, GivesTheIntervalOfEveryExample) {
  // Gains shorten the interval exponentially, by e^(-0.00693 x percent), so +100 about halves it:
  // 150 gives 75. Losses lengthen it linearly: 150 at -50 is 150 x 1.5 = 225. The result is then
  // kept between 50 and 2000, which is why 1500 at -50 gives 2000 and not 2250.
  const std::vector<IntervalCase> cases = {
      {150, 0, 150},    {150, 100, 75},  {150, -50, 225}, {30, 0, 50},   {1500, -50, 2000},
      {200, 0, 200},    {200, 100, 100}, {200, -100, 400}, {150, 20, 130}, {130, 20, 113},
      {57, 0, 57},      // 0.57 s is just below 57 ticks in binary: no tick may be lost
      {150, 10, 139},   // 139.956 ticks: truncated, never rounded up
      {4000, 0, 2000},  // the 20-second cap
      {10, 100, 50},    // the half-second floor
  };
  for (const auto& c : cases)
    EXPECT_EQ(GameUtilRules::CalculateAttackInterval(c.base, c.percent), c.ticks) << c.base << " at " << c.percent;
}

TEST(CalculateAttackInterval, KeepsEveryExactIntervalWhole) {
  // At 0 percent every base inside the clamp is its own interval; at -50 an even base grows by half.
  for (int base = 50; base <= 2000; ++base) {
    ASSERT_EQ(GameUtilRules::CalculateAttackInterval(base, 0), base) << base;
    // Odd bases would end on half a tick, and results above 2000 would hit the cap. The largest
    // base checked here is 1332, which gives 1998.
    if (base % 2 == 0 && base * 3 / 2 <= 2000) {
      ASSERT_EQ(GameUtilRules::CalculateAttackInterval(base, -50), base * 3 / 2) << base;
    }
  }
}

class WarriorIntervalTest : public WarriorTest {};

// The same 20 percent acts twice: the card goes from 150 to 130, and the lead starts from that 130
// and reaches 113.
TEST_F(WarriorIntervalTest, SpeedCoresCountOnTheCardAndAgainOnTheStage) {
  CardRef card = MakeCard("NE0001-N", {});
  card->AttackSpeed = 150;
  OwnCore(CoreEffectEnum::UPAttackSpeedLevel1, {20});
  WarriorInstInfo lead = ReadyLead(*card);
  EXPECT_EQ(card->WarrModelAttackTime(), 130);
  EXPECT_EQ(lead.WarrNowAttackTimePercent(), 120);
  EXPECT_EQ(lead.WarrNowAttackTime(), 113);
}

TEST_F(WarriorIntervalTest, FormationAndFightGainsJoinTheSpeed) {
  CardRef card = MakeCard("NE0001-N", {});
  card->AttackSpeed = 150;
  AddSkillRow(WarriorSkillEnum::BaoChorus2OneCircle, {20});
  // Owning the row is not enough; the formation's 20 percent counts only while it is the chosen
  // one.
  EXPECT_EQ(card->WarrModelAttackTime(), 150);  // another formation is chosen
  BaseData::BaoNowChorusType = WarriorSkillEnum::BaoChorus2OneCircle;
  EXPECT_EQ(card->WarrModelAttackTime(), 130);

  WarriorInstInfo lead = ReadyLead(*card);
  lead.TempUpAttackSpeed = 30;
  BuyTea(CapableItemEnum::AddAttackSpeed, {10});
  OwnCore(CoreEffectEnum::StartUPAttackSpeed, {25});
  // 100 + 30 gained in the fight + 10 from tea. The core's 25 is missing until IsStartUp is set.
  EXPECT_EQ(lead.WarrNowAttackTimePercent(), 140);  // the start-up core waits for the opening window
  BaseData::IsStartUp = true;
  BaseData::WarrDebugAttackTimeNum = 5;
  // 140 + 25 from the core + 5 from the debug number.
  EXPECT_EQ(lead.WarrNowAttackTimePercent(), 170);
  EXPECT_EQ(lead.WarrNowAttackTime(), 80);  // 1.3 s x e^(-0.00693 x 70) = 0.8003 s
}

class WarriorRollTest : public WarriorTest {
 protected:
  // Draws come from the shared generator, so a caller that wants a repeatable series must seed
  // right before the call.
  std::vector<int> Draw(int (*roll)(), int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(roll());
    return out;
  }
};

TEST_F(WarriorRollTest, MonsterRollIsPlainAndCoversZeroToNinetyNine) {
  engine::Random::Seed(7);
  std::vector<int> plain = Draw(&GameUtilRules::MonsterGetRandomNum, 2000);
  OwnCore(CoreEffectEnum::AddWarriorLuckNum, {30});  // luck never touches the monster's roll
  engine::Random::Seed(7);
  EXPECT_EQ(Draw(&GameUtilRules::MonsterGetRandomNum, 2000), plain);
  // Both ends must turn up within the 2000 draws, which shows that the range includes 0 and 99.
  EXPECT_EQ(*std::min_element(plain.begin(), plain.end()), 0);
  EXPECT_EQ(*std::max_element(plain.begin(), plain.end()), 99);
}

TEST_F(WarriorRollTest, LuckLowersTheWarriorRollBelowZeroAndMonsterAbilitiesRaiseIt) {
  engine::Random::Seed(11);
  std::vector<int> plain = Draw(&GameUtilRules::MonsterGetRandomNum, 2000);

  // The two cores and the tea add up to 4 + 3 + 3 = 10.
  OwnCore(CoreEffectEnum::AddWarriorLuckNum, {4});
  OwnCore(CoreEffectEnum::AddWarriorLuckNum2, {3});
  BuyTea(CapableItemEnum::AddWarriorLuckNum, {3});
  engine::Random::Seed(11);
  std::vector<int> lucky = Draw(&GameUtilRules::WarriorGetRandomNum, 2000);
  // Comparing index by index works only if a warrior roll takes as many numbers from the generator
  // as a monster roll.
  for (std::size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(lucky[i], plain[i] - 10) << i;
  EXPECT_EQ(*std::min_element(lucky.begin(), lucky.end()), -10);

  MonsterInstInfo mon;
  // Each ability counts its number once per stack: 2 x 6 = 12 here and 1 x 5 = 5 below, so the net
  // shift is -10 + 17 = +7.
  mon.AbilityList.push_back(MonsterAbilityEntry{MonsterAbilityEnum::DownWarrLuckNum, 2, 0, 0, {6}});
  mon.AbilityList.push_back(MonsterAbilityEntry{MonsterAbilityEnum::DownWarrLuckNum2, 1, 0, 0, {5}});
  BaseData::MonsterObjectDic.Set("Mons2000", {});
  // The reader hands out a pointer to the local mon, so it may be used only while mon is alive.
  StageMonster::SetRecordReader([&mon](const StageMonster::Object&) { return &mon; });
  engine::Random::Seed(11);
  std::vector<int> cursed = Draw(&GameUtilRules::WarriorGetRandomNum, 2000);
  for (std::size_t i = 0; i < plain.size(); ++i) ASSERT_EQ(cursed[i], plain[i] - 10 + 12 + 5) << i;
}

TEST_F(WarriorRollTest, AbsurdLuckAndChancesClampInsteadOfOverflowing) {
  constexpr int kMax = std::numeric_limits<int>::max();
  OwnCore(CoreEffectEnum::AddWarriorLuckNum, {kMax});
  // The second core is what forces the clamp: with one alone the lowest roll would be 0 -
  // 2147483647, still one above the int minimum.
  OwnCore(CoreEffectEnum::AddWarriorLuckNum2, {kMax});
  for (int i = 0; i < 20; ++i) ASSERT_EQ(GameUtilRules::WarriorGetRandomNum(), std::numeric_limits<int>::min());

  // A holder chance at the top of int still succeeds with the qianyuanshan bonus, and the dodge sum
  // with its per-holder bonus stays in range.
  AddSkillRow(WarriorSkillEnum::LifeSteal, {kMax, 3});
  AddSkillRow(WarriorSkillEnum::DodgeMonsterAttack, {kMax});
  AddSkillRow(WarriorSkillEnum::Opera_QianYuanShan, {5});
  BaseData::GameDpsWarrInfo = MakeCard("lead", {WarriorSkillEnum::LifeSteal, WarriorSkillEnum::DodgeMonsterAttack});
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::qianyuanshan;
  EXPECT_EQ(BaseData::LifeStealHeal(), 3);
  // The opera's 5 for the holder would push the sum past the top of int, so it stops there.
  EXPECT_EQ(BaseData::DodgeMonsterAttackHolderSum(), kMax);
}

}  // namespace
