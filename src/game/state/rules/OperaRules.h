#pragma once

#include <vector>

#include "game/state/Enums.h"

// Operas, equipment and formation unlocks, and the tea-shop values.
struct OperaRules {
  static bool CheckGameCapableActive(CapableItemEnum c);
  // c's values at its bought level; empty when not bought.
  static std::vector<int> GetGameCapableActiveEffect(CapableItemEnum c);
};
