/*
 * Sums a side's tally once, then gives each entry its share of that sum as a rounded-up percent
 * and a bar fill.
 */
#include "game/run/choices/DamageShares.h"

#include <algorithm>
#include <cstdint>

#include "game/state/ExactNumbers.h"

namespace run_choices {

std::vector<DamageShare> DamageShares(const DamageTally& tally) {
  std::int64_t total = 0;
  for (const auto& [type, damage] : tally) total += damage;
  std::vector<DamageShare> shares;
  for (const auto& [type, damage] : tally) {
    DamageShare s{type, damage, 0, 0.0f};
    if (total > 0 && damage > 0) {
      // Exact ceiling of damage x 100 / total: in single precision 3 of 10 would show 31 %.
      const std::int64_t scaled = std::int64_t{damage} * 100;
      // Adding total - 1 before the integer division rounds up: 3 of 7 gives (300 + 6) / 7 = 43,
      // while 3 of 10 stays at 309 / 10 = 30.
      s.percent = exact::ClampToInt((scaled + total - 1) / total);
      s.fill = std::clamp(static_cast<float>(static_cast<double>(damage) / static_cast<double>(total)), 0.0f, 1.0f);
    }
    shares.push_back(s);
  }
  return shares;
}

}  // namespace run_choices
