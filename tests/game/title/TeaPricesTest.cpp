#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "game/title/tea/TeaPrices.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();

struct PriceCase {
  int base;
  std::optional<int> level;
  int price;
};

TEST(TeaPrices, NextPurchaseByLevelAndItsClamps) {
  const PriceCase cases[] = {
      {10, std::nullopt, 10}, {10, 0, 10},     {10, 1, 20},        {10, 3, 40},
      {kMax, 1, kMax},        {2, kMax, kMax}, {kMax, kMax, kMax},  // would wrap to a small or negative price
      {1, kMax - 1, kMax},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " at " << (c.level ? std::to_string(*c.level) : "none"));
    EXPECT_EQ(TeaPrice(c.base, c.level), c.price);
  }
}

TEST(TeaPrices, APurchaseRaisesTheLevelByOneAndIntMaxStays) {
  EXPECT_EQ(TeaLevelAfterPurchase(std::nullopt), 0);
  EXPECT_EQ(TeaLevelAfterPurchase(0), 1);
  EXPECT_EQ(TeaLevelAfterPurchase(41), 42);
  EXPECT_EQ(TeaLevelAfterPurchase(kMax), kMax);
}

TEST(TeaPrices, TheRefundIsEverythingPaidUpToTheLevel) {
  // Paid purchase by purchase at the prices of the shop.
  for (int base : {1, 3, 10}) {
    long long paid = 0;
    std::optional<int> level;
    for (int purchases = 1; purchases <= 30; ++purchases) {
      paid += TeaPrice(base, level);
      level = TeaLevelAfterPurchase(level);
      ASSERT_EQ(TeaRefund(base, *level), paid) << base << " x " << purchases;
      // The second form of the factor agrees with the first.
      EXPECT_EQ(TeaRefundFactor(purchases) * base, paid);
    }
  }
  EXPECT_EQ(TeaRefund(10, 3), 70);
}

TEST(TeaPrices, RefundsBeyondIntAnd64BitsClampToIntMax) {
  // 3 x (1 + v(v + 1)/2) with v = 2^31 - 1 is about 6.9e18 (fits 64 bits); with the price at int max
  // the product is about 4.9e27, past 64 bits.
  EXPECT_EQ(TeaRefund(3, kMax), kMax);
  EXPECT_EQ(TeaRefund(kMax, kMax), kMax);
  EXPECT_EQ(TeaRefund(kMax, 0), kMax);
  EXPECT_EQ(TeaRefund(2, 65535), kMax);  // 2 + 65535 x 65536 = 4294901762, past int
  EXPECT_EQ(TeaRefund(1, 65534), 1 + 65534LL * 65535 / 2);
}

}  // namespace
