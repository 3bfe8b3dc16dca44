/*
 * Checks what owned cores do at moments of a fight: each second, in the start-up window, on chorus
 * damage, after a win, on a big attack and on a single hit. Each test gains cores with Own and
 * calls the matching BaseData rule. Some rules return an optional amount, while others write
 * straight into the heart values, a card or a warrior record. The stealing rule also draws from
 * the global random generator, so its boundary test replays a fixed seed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Random.h"
#include "game/state/cores/CoreWorld.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

using namespace cores_test;
using C = CoreEffectEnum;

namespace {

class BattleCores : public StateTest {};

TEST_F(BattleCores, NothingOwnedChangesNothing) {
  // An empty optional means that no core is owned, which differs from a core whose amount comes
  // out as 0.
  EXPECT_EQ(BaseData::TimeReduceCoreHPDamage(), std::nullopt);
  // The window is opened so that the missing heal can only come from the missing core.
  BaseData::IsStartUp = true;
  EXPECT_EQ(BaseData::StartUPHealAmount(), std::nullopt);
  EXPECT_EQ(BaseData::StartUpWindowTicks(), 3000);
  EXPECT_EQ(BaseData::HalveChorusDamage(25), 25);
  EXPECT_EQ(BaseData::DoBigAddHealAmount(), std::nullopt);
  EXPECT_EQ(BaseData::DoBigAddDefenceRefill(), std::nullopt);
  EXPECT_FALSE(BaseData::StealHPMaxOnSingleHit());
  const int max = BaseData::MidHeartMaxNum;
  BaseData::ApplyTurnEndCores();
  EXPECT_EQ(BaseData::MidHeartMaxNum, max);
}

TEST_F(BattleCores, TheHeartLosesAnExactPercentOfItsMaximumEachSecond) {
  struct Case {
    int percent, max, loss;
  };
  // 3 % of 700 is 21; 0.03f x 700 would truncate to 20.
  for (const Case& c : {Case{2, 1000, 20}, Case{3, 700, 21}, Case{1, 150, 1}, Case{1, 99, 0}}) {
    BaseDataState::ResetToInitialValues();
    // The second number is this kind's attack percentage and has no part in the loss, so it is 0
    // here.
    Own(C::TimeReduceCoreHP, {c.percent, 0});
    BaseData::MidHeartMaxNum = c.max;
    EXPECT_EQ(BaseData::TimeReduceCoreHPDamage(), c.loss) << c.percent << " of " << c.max;
  }
}

TEST_F(BattleCores, StartUpCoresActOnlyWhileTheWindowIsOpen) {
  Own(C::StartUPHeal, {15});
  Own(C::StartUPTimeAdd, {500}, 2);
  // 3000 + 2 x 500. The length of the window can be asked for while it is closed; the heal cannot.
  EXPECT_EQ(BaseData::StartUpWindowTicks(), 4000);
  EXPECT_EQ(BaseData::StartUPHealAmount(), std::nullopt);
  BaseData::IsStartUp = true;
  EXPECT_EQ(BaseData::StartUPHealAmount(), 15);
}

TEST_F(BattleCores, ChorusDamageIsHalvedPerCore) {
  struct Case {
    bool defenceDouble, startUpDouble, startUp;
    int in, out;
  };
  // Each active core halves once and drops the remainder: 25 becomes 12 with one and 6 with both.
  // Damage of 1 becomes 0. StartUPDefenceDouble counts only while startUp is true.
  for (const Case& c : {Case{true, false, false, 25, 12}, Case{false, true, false, 25, 25}, Case{false, true, true, 25, 12},
                        Case{true, true, true, 25, 6}, Case{true, true, false, 25, 12}, Case{true, false, false, 1, 0}}) {
    BaseDataState::ResetToInitialValues();
    // These kinds carry no numbers, so owning a copy is enough to make them act.
    if (c.defenceDouble) Own(C::DefenceDouble, {});
    if (c.startUpDouble) Own(C::StartUPDefenceDouble, {});
    BaseData::IsStartUp = c.startUp;
    EXPECT_EQ(BaseData::HalveChorusDamage(c.in), c.out) << c.defenceDouble << c.startUpDouble << c.startUp;
  }
}

TEST_F(BattleCores, AWonFightRaisesTheHeartAndTheLeadCard) {
  Own(C::TurnEndUPHP, {20});
  Own(C::TurnEndUPAttack, {3}, 2);
  Own(C::TurnEndUPBigAttack, {7});
  const int max = BaseData::MidHeartMaxNum;
  // Must run before GameDpsWarrInfo is set below, as it covers the path without a lead card.
  BaseData::ApplyTurnEndCores();  // no lead yet: the heart still grows
  EXPECT_EQ(BaseData::MidHeartMaxNum, max + 20);

  auto lead = std::make_shared<WarrBaseInfo>();
  lead->BaseAttack = 100;
  lead->BaseBigAttack = 200;
  BaseData::GameDpsWarrInfo = lead;
  BaseData::ApplyTurnEndCores();
  // The gain is permanent and repeats with each call, so two calls add 2 x 20. The card was there
  // for the second call only: 100 + 2 x 3 and 200 + 7.
  EXPECT_EQ(BaseData::MidHeartMaxNum, max + 40);
  EXPECT_EQ(lead->BaseAttack, 106);
  EXPECT_EQ(lead->BaseBigAttack, 207);
}

TEST_F(BattleCores, ABigAttackFeedsTheLeadTheHeartAndTheChorus) {
  WarrBaseInfo card;
  card.BaseBigAttack = 100;
  WarriorInstInfo record;
  // Both Apply calls run once without cores to show that they leave card and record alone.
  BaseData::DoBigAddBigDamageApply(card);
  BaseData::DoBigAddAttackApply(record);
  EXPECT_EQ(card.BaseBigAttack, 100);
  EXPECT_EQ(record.UPAttack, 0);

  Own(C::DoBigAddBigDamage, {9});
  Own(C::DoBigAddHeal, {12});
  Own(C::DoBigAddDefence, {30});
  Own(C::DoBigAddAttack, {4});
  BaseData::DoBigAddBigDamageApply(card);
  BaseData::DoBigAddAttackApply(record);
  // The record gathers 4 per call, giving 8 after two, while the card got its 9 from a single
  // call.
  BaseData::DoBigAddAttackApply(record);
  EXPECT_EQ(card.BaseBigAttack, 109);
  EXPECT_EQ(record.UPAttack, 8);
  // Heal and refill are returned as amounts, unlike the two Apply rules, which write to the object
  // passed in.
  EXPECT_EQ(BaseData::DoBigAddHealAmount(), 12);
  EXPECT_EQ(BaseData::DoBigAddDefenceRefill(), 30);
}

TEST_F(BattleCores, StealingRaisesTheMaximumAndHealsWhenTheRollSucceeds) {
  // Chances 0 and 100 decide the outcome for any roll from 0 to 99, so this test needs no seed.
  for (int chance : {0, 100}) {
    BaseDataState::ResetToInitialValues();
    BaseData::MidHeartMaxNum = 400;
    BaseData::MidHeartNowNum = 100;
    Own(C::StealHPMax, {5, chance});
    const bool fires = chance == 100;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(BaseData::StealHPMaxOnSingleHit(), fires) << chance;
    // 20 hits x 5 raise both the maximum and the current value by 100.
    EXPECT_EQ(BaseData::MidHeartMaxNum, fires ? 500 : 400);
    EXPECT_EQ(BaseData::MidHeartNowNum, fires ? 200 : 100);
  }
}

TEST_F(BattleCores, StealingFiresExactlyWhenTheLuckyRollIsBelowTheChance) {
  // The roll the rule will see is drawn first from a fixed seed, then the seed is replayed: the chance
  // is set right at the roll (a miss) and one above it (a hit), with and without luck lowering the roll.
  constexpr std::uint32_t seed = 42;
  engine::Random::Seed(seed);
  // The upper bound is exclusive, so the roll lies between 0 and 99.
  const int roll = engine::Random::Range(0, 100);
  ASSERT_GT(roll, 10);  // an inner roll, so that neither chance is 0 or 100
  ASSERT_LT(roll, 99);
  struct Case {
    int luck, chance;
    bool fires;
  };
  // Luck is subtracted from the roll and the chance must be strictly greater. For a roll of 50,
  // luck 10 makes it 40: chance 40 misses and chance 41 hits.
  for (const Case& c : {Case{0, roll, false}, Case{0, roll + 1, true}, Case{10, roll - 10, false},
                        Case{10, roll - 9, true}}) {
    BaseDataState::ResetToInitialValues();
    BaseData::MidHeartMaxNum = 400;
    BaseData::MidHeartNowNum = 100;
    if (c.luck) Own(C::AddWarriorLuckNum, {c.luck});
    Own(C::StealHPMax, {5, c.chance});
    // Seeding comes after the set-up so that the rule's own draw is the first one and repeats the
    // roll taken above.
    engine::Random::Seed(seed);
    EXPECT_EQ(BaseData::StealHPMaxOnSingleHit(), c.fires) << "roll " << roll << " luck " << c.luck;
    EXPECT_EQ(BaseData::MidHeartMaxNum, c.fires ? 405 : 400);
    EXPECT_EQ(BaseData::MidHeartNowNum, c.fires ? 105 : 100);
  }
}

}  // namespace
