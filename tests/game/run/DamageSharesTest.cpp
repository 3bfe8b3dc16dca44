/*
 * Feeds DamageShares a tally of damage per kind and checks that it gives one entry per kind, with
 * a whole percent rounded up and a fill fraction.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/run/choices/DamageShares.h"

namespace {

using run_choices::DamageShares;

TEST(DamageShares, EachKindsShareIsRoundedUpExactly) {
  DamageTally tally;
  tally.Set(DamageTypeEnum::Singer, 3);
  tally.Set(DamageTypeEnum::BigDamage, 7);
  const auto shares = DamageShares(tally);
  ASSERT_EQ(shares.size(), 2u);
  EXPECT_EQ(shares[0].type, DamageTypeEnum::Singer);
  EXPECT_EQ(shares[0].percent, 30) << "not 31 as 0.3f x 100 rounds up to";
  EXPECT_FLOAT_EQ(shares[0].fill, 0.3f);
  EXPECT_EQ(shares[1].percent, 70);
  tally.Set(DamageTypeEnum::Chorus, 1);  // 1 of 11: 9.09 %
  EXPECT_EQ(DamageShares(tally)[2].percent, 10);
}

TEST(DamageShares, OnlyZeroDamageEntriesShowNothingInsteadOfDividingByZero) {
  DamageTally tally;
  // The total is 0, so part divided by total would be 0 / 0. Both kinds keep an entry, while the
  // empty tally below gives none.
  tally.Set(DamageTypeEnum::Poison, 0);
  tally.Set(DamageTypeEnum::ThornsDamage, 0);
  const auto shares = DamageShares(tally);
  ASSERT_EQ(shares.size(), 2u);
  for (const auto& s : shares) {
    EXPECT_EQ(s.percent, 0);
    EXPECT_EQ(s.fill, 0.0f);
  }
  EXPECT_TRUE(DamageShares({}).empty());
}

}  // namespace
