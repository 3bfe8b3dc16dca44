#include "game/title/tea/TeaPrices.h"

#include <cstdint>
#include <limits>

#include "game/state/ExactNumbers.h"

int TeaPrice(int basePrice, std::optional<int> ownedLevel) {
  if (!ownedLevel) return basePrice;
  const std::int64_t p = basePrice;
  return exact::ClampWideToInt(exact::Wide{p} + exact::Wide{*ownedLevel} * p);
}

int TeaLevelAfterPurchase(std::optional<int> ownedLevel) {
  if (!ownedLevel) return 0;
  if (*ownedLevel == std::numeric_limits<int>::max()) return *ownedLevel;
  return *ownedLevel + 1;
}

long long TeaRefundFactor(int purchases) {
  const std::int64_t n = purchases;
  if (n <= 2) return n;
  return (n - 2) * (n + 1) / 2 + 2;
}

int TeaRefund(int basePrice, int level) {
  const std::int64_t v = level;
  // v(v + 1) fits 64 bits for any int v; times the price it need not, so the product is wide.
  const std::int64_t twiceFactor = 2 + v * (v + 1);
  return exact::MulDiv(basePrice, twiceFactor, 2);
}
