#pragma once

#include <cstddef>

#include "game/state/Enums.h"

// The terms the warrior numbers are built from. Percent arithmetic and clamping: ExactNumbers.h.
struct WarriorRules {
  // Number i of an owned core kind (already times its copies); 0 when not owned.
  static int WarrCoreTerm(CoreEffectEnum core, std::size_t i = 0);
  // Value i of a bought tea-shop upgrade; 0 when not bought.
  static int WarrTeaTerm(CapableItemEnum upgrade, std::size_t i = 0);
  // value x (1 - p / 100) truncated, the cut capped at 100 %: stacked cuts of the big attack leave
  // nothing rather than a negative hit that would heal the monster.
  static int ReduceByPercent(int value, int p);
};
