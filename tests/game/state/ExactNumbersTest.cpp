#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "game/state/ExactNumbers.h"

namespace {

TEST(ExactNumbers, PercentStepsTruncateTowardZeroWithoutFloatArtefacts) {
  struct Case {
    std::int64_t value, percent;
    int applied, share;
  };
  // 1.05f x 100 would truncate to 104; 1.15f x 70 to 80.49 -> 80 either way; 0.03f x 700 to 20.
  for (const Case& c : {Case{100, 5, 105, 5}, Case{70, 15, 80, 10}, Case{700, 3, 721, 21}, Case{5, 60, 8, 3},
                        Case{-7, 50, -10, -3}, Case{7, -150, -3, -10}, Case{0, 99, 0, 0}}) {
    EXPECT_EQ(exact::ApplyPercent(c.value, c.percent), c.applied) << c.value << " " << c.percent;
    EXPECT_EQ(exact::PercentOf(c.value, c.percent), c.share) << c.value << " " << c.percent;
  }
}

TEST(ExactNumbers, ResultsClampToIntInsteadOfWrapping) {
  EXPECT_EQ(exact::ClampToInt(std::int64_t{INT_MAX} + 1), INT_MAX);
  EXPECT_EQ(exact::ClampToInt(std::int64_t{INT_MIN} - 1), INT_MIN);
  EXPECT_EQ(exact::Sum(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(exact::Sum(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(exact::ApplyPercent(INT_MAX, 100), INT_MAX);
  // The 64-bit product itself overflows here; the wide intermediate still gives the clamped answer.
  EXPECT_EQ(exact::MulDiv(INT64_MAX, INT64_MAX, 100), INT_MAX);
  EXPECT_EQ(exact::MulDiv(INT64_MAX, INT64_MIN, INT64_MAX), INT_MIN);
  EXPECT_EQ(exact::MulDiv(INT64_MAX / 2, 4, INT64_MAX), 1);
}

TEST(ExactNumbers, CeilingOfAHundredthsProduct) {
  struct Case {
    std::int64_t value, hundredths;
    int ceiling;
  };
  // ceil(1.2f x 100) would be 121.
  for (const Case& c : {Case{100, 120, 120}, Case{101, 150, 152}, Case{93, 107, 100}, Case{1, 1, 1}, Case{0, 150, 0},
                        Case{-101, 150, -151}, Case{INT_MAX, 200, INT_MAX}})
    EXPECT_EQ(exact::CeilTimesHundredths(c.value, c.hundredths), c.ceiling) << c.value << " " << c.hundredths;
}

TEST(ExactNumbers, NumberAtReadsZeroPastTheEnd) {
  const std::vector<int> numbers = {4, -2};
  EXPECT_EQ(exact::NumberAt(numbers, 1), -2);
  EXPECT_EQ(exact::NumberAt(numbers, 2), 0);
  EXPECT_EQ(exact::NumberAt({}, 0), 0);
}

exact::PercentProduct Product(const std::vector<int>& percents) {
  exact::PercentProduct p;
  for (int percent : percents) p.Times(percent);
  return p;
}

TEST(ExactNumbers, PercentProductRoundsItsHundredthsOnceHalvesToEven) {
  struct Case {
    std::vector<int> percents;
    std::int64_t additive, hundredths;
  };
  const std::vector<Case> cases = {
      {{}, 0, 100},
      {{5, 10}, 0, 116},          // 115.5 -> 116
      {{10, 5}, 0, 116},          // the same whatever the order
      {{50, -25}, 0, 112},        // 112.5 -> 112
      {{5, 5}, 0, 110},           // 110.25
      {{-50, -50, -50}, 0, 12},   // 12.5 -> 12
      {{-150}, 0, -50},           // a factor below zero
      {{-250, 50}, 0, -225},      // -225 exactly
      {{-150, 5}, 0, -52},        // -52.5 -> -52
      {{20}, 30, 150},            // the additive hundredths join after the product is rounded
      {{-100, 7}, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Product(c.percents).HundredthsWith(c.additive), c.hundredths) << c.percents.size();
  }
  EXPECT_EQ(Product({5, 10}).ToFloat(), static_cast<float>(1.155L));
  EXPECT_EQ(Product({}).ToFloat(), 1.0f);
}

TEST(ExactNumbers, PercentProductStaysExactPastTheWidthOfItsDenominator) {
  // Twenty-four factors of 1 and one of 1.01: a denominator of 100^25 does not fit 128 bits, so the
  // fraction is reduced on the way and the result is still exactly 1.01.
  std::vector<int> percents(24, 0);
  percents.push_back(1);
  exact::PercentProduct p = Product(percents);
  EXPECT_EQ(p.HundredthsWith(0), 101);
  // 1.5^40 = 3^40 / 2^40 = 11057332.3209...: 150^40 / 100^40 needs reducing more than once.
  exact::PercentProduct big = Product(std::vector<int>(40, 50));
  EXPECT_EQ(big.HundredthsWith(0), 1105733232);
}

}  // namespace
