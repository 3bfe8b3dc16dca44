#include "game/state/rules/WarriorRules.h"

#include <limits>
#include <vector>

#include "game/state/BaseData.h"

namespace {
int Entry(const std::vector<int>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }
}  // namespace

int WarriorRules::WarrCoreTerm(CoreEffectEnum core, std::size_t i) {
  if (!BaseData::CheckCoreEffectActive(core)) return 0;
  return Entry(BaseData::GetCoreEffectNum(core), i);
}

int WarriorRules::WarrTeaTerm(CapableItemEnum upgrade, std::size_t i) {
  if (!BaseData::CheckGameCapableActive(upgrade)) return 0;
  return Entry(BaseData::GetGameCapableActiveEffect(upgrade), i);
}

int WarriorRules::WarrApplyPercent(int value, int percent) {
  // Integer division truncates toward zero, as the cast of the float product did.
  std::int64_t product = static_cast<std::int64_t>(value) * (100 + static_cast<std::int64_t>(percent));
  return WarrClampToInt(product / 100);
}

int WarriorRules::WarrClampToInt(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}
