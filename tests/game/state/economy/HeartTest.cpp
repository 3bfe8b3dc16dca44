/*
 * Checks how healing, damage and maximum changes move the core's hit points. The current value and
 * the base maximum are plain BaseData fields, while the effective maximum is computed on each call
 * from the base, the owned cores and the bought upgrade. A heal is raised by the healing cores
 * first and then clamped to that effective maximum. Tests set the fields and cores, make the call,
 * and read the fields back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Log.h"
#include "game/state/economy/EconomyWorld.h"

namespace {

using namespace economy_world;

class HeartTest : public EconomyTest {};

// The cores compound: 30 + 50 % is 45, and 45 + 20 % is 54, where a summed 70 % would give 51. The
// return value is the heal before clamping, so 390 + 54 stops at 400 but still returns 54.
TEST_F(HeartTest, HealAppliesBothHealingCoresExactlyAndReturnsTheWholeHeal) {
  struct Case {
    const char* name;
    int heal;
    std::optional<int> recoverUp;
    std::optional<int> recoverUp2;
    int heartBefore;
    int expectedHeal;
    int expectedHeart;
  };
  // Base maximum 400, nothing else raising it.
  const Case cases[] = {
      {"both cores, plenty of room", 30, 50, 20, 100, 54, 154},
      {"both cores, 10 HP of room", 30, 50, 20, 390, 54, 400},
      {"second core alone", 30, std::nullopt, 20, 100, 36, 136},
      {"no cores", 30, std::nullopt, std::nullopt, 100, 30, 130},
      // A float factor gives 104 and 52 here.
      {"+5 % of 100", 100, 5, std::nullopt, 100, 105, 205},
      {"+6 % of 50", 50, 6, std::nullopt, 100, 53, 153},
      {"+17 % of 200", 200, std::nullopt, 17, 100, 234, 334},
  };
  for (const Case& c : cases) {
    // Cores owned in one case would otherwise still raise the heal in the next.
    ResetWorld();
    if (c.recoverUp) OwnCore(CoreEffectEnum::RecoverEffectUP, {*c.recoverUp});
    if (c.recoverUp2) OwnCore(CoreEffectEnum::RecoverEffectUP2, {*c.recoverUp2});
    BaseData::MidHeartNowNum = c.heartBefore;
    // The capture has to exist before UPCoreHP runs, since the expected line is logged inside that
    // call and carries the heal as passed in, before any bonus.
    engine::LogCapture log;
    EXPECT_EQ(BaseData::UPCoreHP(c.heal), c.expectedHeal) << c.name;
    EXPECT_EQ(BaseData::MidHeartNowNum, c.expectedHeart) << c.name;
    EXPECT_TRUE(log.Contains("=========UPCoreHP" + std::to_string(c.heal))) << c.name;
  }
}

TEST_F(HeartTest, DamageStopsAtZero) {
  struct Case {
    int heart, damage, expected;
  };
  for (Case c : {Case{120, 500, 0}, Case{120, 20, 100}, Case{120, 120, 0}, Case{0, 1, 0}}) {
    BaseData::MidHeartNowNum = c.heart;
    BaseData::DownCoreHP(c.damage);
    EXPECT_EQ(BaseData::MidHeartNowNum, c.expected) << c.heart << " - " << c.damage;
  }
}

TEST_F(HeartTest, EffectiveMaximumHalvesThenAddsTheHeartCoresAndTheUpgrade) {
  BaseData::MidHeartMaxNum = 401;
  EXPECT_EQ(BaseData::MidHeartTotalMaxNum(), 401);
  OwnCore(CoreEffectEnum::CoreDown50UPAttack, {50});
  EXPECT_EQ(BaseData::MidHeartTotalMaxNum(), 200) << "401 x 50 % truncates to 200";
  // The second copy carries 1050, so 300 is reached only by taking the first copy's 50 times the
  // number of copies. Halving comes before these additions; (401 + 100) / 2 would give 250.
  OwnCore(CoreEffectEnum::UPCoreHP1, {50}, 2);
  EXPECT_EQ(BaseData::MidHeartTotalMaxNum(), 300) << "two UPCoreHP1 copies add 2 x 50";
  OwnCore(CoreEffectEnum::UPCoreHP2, {30});
  OwnCore(CoreEffectEnum::UPCoreHP3, {20});
  EXPECT_EQ(BaseData::MidHeartTotalMaxNum(), 350);
  AddUpgrade(CapableItemEnum::UPCoreHP, {30}, {10}, 3);
  EXPECT_EQ(BaseData::MidHeartTotalMaxNum(), 410) << "the bought upgrade adds 30 + 3 x 10";
}

TEST_F(HeartTest, UpgradeInTheCatalogueButNotBoughtAddsNothing) {
  // Level -1 puts the row in the catalogue and leaves CapableActiveDic without an entry. Level 0
  // would count as bought and add 30.
  AddUpgrade(CapableItemEnum::UPCoreHP, {30}, {10}, -1);
  EXPECT_EQ(BaseData::MidHeartTotalMaxNum(), 400);
}

// The effective maximum is 100 + 2 x 50 = 200, so 150 + 80 = 230 is cut to 200 while the full 80
// is returned.
TEST_F(HeartTest, HealClampsToTheEffectiveMaximumNotTheBase) {
  BaseData::MidHeartMaxNum = 100;
  OwnCore(CoreEffectEnum::UPCoreHP1, {50}, 2);
  BaseData::MidHeartNowNum = 150;
  EXPECT_EQ(BaseData::UPCoreHP(80), 80);
  EXPECT_EQ(BaseData::MidHeartNowNum, 200);
}

TEST_F(HeartTest, MaximumChangesLeaveTheHeartUntilTheNextHeal) {
  BaseData::MidHeartNowNum = 350;
  BaseData::UPCoreMaxHP(50);
  EXPECT_EQ(BaseData::MidHeartMaxNum, 450);
  EXPECT_EQ(BaseData::MidHeartNowNum, 350);
  BaseData::UPCoreMaxHP(-200);
  EXPECT_EQ(BaseData::MidHeartMaxNum, 250);
  EXPECT_EQ(BaseData::MidHeartNowNum, 350) << "lowering the maximum does not touch the HP now";
  // A heal of 0 is enough to run the clamp.
  EXPECT_EQ(BaseData::UPCoreHP(0), 0);
  EXPECT_EQ(BaseData::MidHeartNowNum, 250) << "the next heal clamps";
}

TEST_F(HeartTest, HugeValuesSaturateInsteadOfWrapping) {
  BaseData::MidHeartMaxNum = 2147483000;
  BaseData::UPCoreMaxHP(2147483000);
  EXPECT_EQ(BaseData::MidHeartMaxNum, 2147483647);
  BaseData::MidHeartNowNum = 10;
  OwnCore(CoreEffectEnum::RecoverEffectUP, {100});
  // Doubling gives 4000000000, beyond int, so the returned heal saturates; adding it to the 10
  // already there must saturate as well.
  EXPECT_EQ(BaseData::UPCoreHP(2000000000), 2147483647);
  EXPECT_EQ(BaseData::MidHeartNowNum, 2147483647);
}

}  // namespace
