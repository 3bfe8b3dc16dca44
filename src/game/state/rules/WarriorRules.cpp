/*
 * Looks up core and tea-shop terms, with 0 for absent ones, and applies percentage cuts.
 */
#include "game/state/rules/WarriorRules.h"

#include <algorithm>
#include <cstdint>

#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"

int WarriorRules::WarrCoreTerm(CoreEffectEnum core, std::size_t i) { return BaseData::OwnedCoreNum(core, i).value_or(0); }

int WarriorRules::WarrTeaTerm(CapableItemEnum upgrade, std::size_t i) {
  return BaseData::GameCapableActiveValue(upgrade, i).value_or(0);
}

// Passed on as a negative raise: 200 with p 30 gives 140, with p 250 gives 0.
int WarriorRules::ReduceByPercent(int value, int p) { return exact::ApplyPercent(value, -static_cast<std::int64_t>(std::min(p, 100))); }
