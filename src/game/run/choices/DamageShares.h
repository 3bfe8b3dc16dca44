#pragma once

#include <vector>

#include "game/state/BaseDataState.h"

// The win and lose page's damage statistics: each kind's share of a side's total.
namespace run_choices {

struct DamageShare {
  DamageTypeEnum type = DamageTypeEnum::none;
  int damage = 0;
  int percent = 0;    // rounded up; 0 when the side dealt nothing in total
  float fill = 0.0f;  // damage / total, 0 to 1
};

// One share per entry of the tally, in its order. A total of 0 (only zero-damage entries) gives 0 %
// and an empty fill rather than dividing by zero.
std::vector<DamageShare> DamageShares(const DamageTally& tally);

}  // namespace run_choices
