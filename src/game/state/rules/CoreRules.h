#pragma once

#include <vector>

#include "game/state/Enums.h"

// Cores: ownership, numbers and every core kind's rule.
struct CoreRules {
  static bool CheckCoreEffectActive(CoreEffectEnum eff);
  // The first owned copy's numbers, each times the number of owned copies; empty when not owned.
  static std::vector<int> GetCoreEffectNum(CoreEffectEnum eff);
};
