#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

// Exact integer arithmetic for the game's percent rules. Read in single precision the rules lose or
// gain 1 in everyday cases (1.05f x 100 truncates to 104, ceil(1.2f x 100) is 121); here every percent
// step is an integer product with a wide intermediate, truncated or rounded once as the rule says,
// and every result is brought back into int range instead of wrapping.
namespace exact {

using Wide = __int128;

inline int ClampToInt(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

inline int ClampWideToInt(Wide value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// a + b, clamped to int.
inline int Sum(std::int64_t a, std::int64_t b) { return ClampWideToInt(Wide{a} + b); }

// a x b / d truncated toward zero (d != 0), clamped to int; 64-bit when the product fits.
inline int MulDiv(std::int64_t a, std::int64_t b, std::int64_t d) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return ClampToInt(product / d);
  return ClampWideToInt(Wide{a} * b / d);
}

// value x (1 + percent / 100), truncated toward zero: +5 % of 100 is 105, +15 % of 70 is 80.
inline int ApplyPercent(std::int64_t value, std::int64_t percent) {
  return MulDiv(value, std::int64_t{100} + percent, 100);
}

// value x percent / 100, truncated toward zero: 3 % of 700 is 21.
inline int PercentOf(std::int64_t value, std::int64_t percent) { return MulDiv(value, percent, 100); }

// ceil(value x hundredths / 100), clamped to int: 100 at x1.2 is 120.
inline int CeilTimesHundredths(std::int64_t value, std::int64_t hundredths) {
  const Wide p = Wide{value} * hundredths;
  const Wide q = p / 100;
  return ClampWideToInt(q + (p % 100 > 0 ? 1 : 0));
}

// Item i of a list of numbers; 0 past its end.
inline int NumberAt(const std::vector<int>& numbers, std::size_t i) { return i < numbers.size() ? numbers[i] : 0; }

// p / q rounded to an integer, halves to even; q > 0.
inline Wide RoundHalfEven(Wide p, Wide q) {
  Wide f = p / q;
  Wide r = p - f * q;
  if (r < 0) {  // floor
    --f;
    r += q;
  }
  const Wide r2 = r * 2;
  if (r2 > q || (r2 == q && f % 2 != 0)) ++f;
  return f;
}

// A product of percent factors (1 + p / 100), kept exactly as num / den with den = 100^k: in 64 bits
// while it fits (a handful of factors, the usual case), then in 128 bits, reduced only when the next
// factor would not fit; absurd data that overflows even then falls back to long double. Exact, the
// product neither gains nor loses a hundredth and does not depend on the order of its factors.
class PercentProduct {
 public:
  void Times(int percent) {
    const std::int64_t factor64 = std::int64_t{100} + percent;
    if (small_) {
      std::int64_t num = 0;
      std::int64_t den = 0;
      if (!__builtin_mul_overflow(num64_, factor64, &num) && !__builtin_mul_overflow(den64_, std::int64_t{100}, &den)) {
        num64_ = num;
        den64_ = den;
        return;
      }
      small_ = false;
      num_ = num64_;
      den_ = den64_;
    }
    const Wide factor = factor64;
    if (!exact_) {
      approx_ *= static_cast<long double>(factor) / 100.0L;
      return;
    }
    if (TryTimes(factor)) return;
    Reduce();
    if (TryTimes(factor)) return;
    approx_ = static_cast<long double>(num_) / static_cast<long double>(den_) * (static_cast<long double>(factor) / 100.0L);
    exact_ = false;
  }

  float ToFloat() const {
    if (small_) {
      if (den64_ == 1) return static_cast<float>(num64_);
      return static_cast<float>(static_cast<long double>(num64_) / static_cast<long double>(den64_));
    }
    if (!exact_) return static_cast<float>(approx_);
    if (den_ == 1) return static_cast<float>(num_);
    return static_cast<float>(static_cast<long double>(num_) / static_cast<long double>(den_));
  }

  // (additiveHundredths / 100 + this product) in hundredths, rounded once, halves to even.
  std::int64_t HundredthsWith(std::int64_t additiveHundredths) const {
    if (small_) {
      // den64_ is 100^k: one factor of 100 cancels; with no factor the product is 1.
      if (den64_ == 1) return ClampWide(Wide{num64_} * 100 + additiveHundredths);
      return ClampWide(RoundHalfEven64(num64_, den64_ / 100) + additiveHundredths);
    }
    if (exact_) {
      // den_ is a power of 100 unless reduced: one factor of 100 cancels without a multiplication.
      if (den_ % 100 == 0) return ClampWide(RoundHalfEven64(num_, den_ / 100) + additiveHundredths);
      Wide hundredths = 0;
      if (!__builtin_mul_overflow(num_, Wide{100}, &hundredths))
        return ClampWide(RoundHalfEven64(hundredths, den_) + additiveHundredths);
    }
    const long double v = std::nearbyint(static_cast<long double>(additiveHundredths) + Approx() * 100.0L);
    if (!std::isfinite(v)) return 100;
    return ClampWide(static_cast<Wide>(std::fmax(std::fmin(v, 9.0e18L), -9.0e18L)));
  }

 private:
  bool TryTimes(Wide factor) {
    Wide num = 0;
    Wide den = 0;
    if (__builtin_mul_overflow(num_, factor, &num) || __builtin_mul_overflow(den_, Wide{100}, &den)) return false;
    num_ = num;
    den_ = den;
    return true;
  }

  void Reduce() {
    Wide a = num_ < 0 ? -num_ : num_;
    Wide b = den_;
    while (b != 0) {
      const Wide t = a % b;
      a = b;
      b = t;
    }
    if (a > 1) {
      num_ /= a;
      den_ /= a;
    }
  }

  long double Approx() const {
    return exact_ ? static_cast<long double>(num_) / static_cast<long double>(den_) : approx_;
  }

  // RoundHalfEven in 64 bits when both fit: the common case, without a 128-bit division.
  static Wide RoundHalfEven64(Wide p, Wide q) {
    constexpr Wide lo = std::numeric_limits<std::int64_t>::min();
    constexpr Wide hi = std::numeric_limits<std::int64_t>::max();
    if (p > lo && p < hi && q < hi) {
      const auto p64 = static_cast<std::int64_t>(p);
      const auto q64 = static_cast<std::int64_t>(q);
      std::int64_t f = p64 / q64;
      std::int64_t r = p64 - f * q64;
      if (r < 0) {
        --f;
        r += q64;
      }
      if (r > q64 - r || (r == q64 - r && f % 2 != 0)) ++f;
      return f;
    }
    return RoundHalfEven(p, q);
  }

  static std::int64_t ClampWide(Wide v) {
    constexpr Wide hi = std::numeric_limits<std::int64_t>::max();
    constexpr Wide lo = std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v > hi ? hi : (v < lo ? lo : v));
  }

  std::int64_t num64_ = 1;
  std::int64_t den64_ = 1;
  bool small_ = true;
  Wide num_ = 1;
  Wide den_ = 1;
  bool exact_ = true;
  long double approx_ = 1.0L;
};

}  // namespace exact
