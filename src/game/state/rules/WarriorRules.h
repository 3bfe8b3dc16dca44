#pragma once

#include <cstddef>
#include <cstdint>

#include "game/state/Enums.h"

// The terms the warrior numbers are built from, and exact percent arithmetic.
struct WarriorRules {
  // Number i of an owned core kind (already times its copies); 0 when not owned.
  static int WarrCoreTerm(CoreEffectEnum core, std::size_t i = 0);
  // Value i of a bought tea-shop upgrade; 0 when not bought.
  static int WarrTeaTerm(CapableItemEnum upgrade, std::size_t i = 0);

  // value x (1 + percent / 100), truncated toward zero, computed exactly (no float artefacts:
  // +5 % of 100 is 105, +15 % of 70 is 80).
  static int WarrApplyPercent(int value, int percent);
  // A 64-bit result brought back into int range.
  static int WarrClampToInt(std::int64_t value);
};
