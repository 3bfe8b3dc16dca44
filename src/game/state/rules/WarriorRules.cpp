#include "game/state/rules/WarriorRules.h"

#include "game/state/BaseData.h"

int WarriorRules::WarrCoreTerm(CoreEffectEnum core, std::size_t i) { return BaseData::OwnedCoreNum(core, i).value_or(0); }

int WarriorRules::WarrTeaTerm(CapableItemEnum upgrade, std::size_t i) {
  return BaseData::GameCapableActiveValue(upgrade, i).value_or(0);
}
