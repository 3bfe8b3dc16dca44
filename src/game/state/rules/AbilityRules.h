#pragma once

#include <vector>

#include "game/state/Enums.h"

// Monster abilities and debuffs, read from the monster on the stage.
struct AbilityRules {
  static bool CheckMonsterAbilityActive(MonsterAbilityEnum a);
  static std::vector<int> GetMonsterAbilityEffectList(MonsterAbilityEnum a);
  static int GetMonsterAbilityEffectNum(MonsterAbilityEnum a);
};
