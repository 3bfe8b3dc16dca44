#pragma once

#include <initializer_list>
#include <vector>

#include "game/state/Enums.h"

struct MonsterInstInfo;

// Monster abilities and debuffs, read from the monster on the stage (StageMonster, MonsterRules.h).
// The ability and debuff operations of a run monster (MonsterInstInfo::AddOneAbility, ...) are defined in
// AbilityRules.cpp beside these lookups.
struct AbilityRules {
  // True when the monster on the stage has a as its big skill or holds an entry for it.
  static bool CheckMonsterAbilityActive(MonsterAbilityEnum a);
  // The entry's numbers; the row's numbers when a is only the big skill; empty when inactive.
  static std::vector<int> GetMonsterAbilityEffectList(MonsterAbilityEnum a);
  // The entry's stacks; 0 when inactive or only the big skill.
  static int GetMonsterAbilityEffectNum(MonsterAbilityEnum a);

  // The usual passive term: item 0 of a's numbers times its stacks; 0 when a is inactive.
  static int GetMonsterAbilityTerm(MonsterAbilityEnum a);
  // The terms of several abilities added up.
  static int SumMonsterAbilityTerms(std::initializer_list<MonsterAbilityEnum> abilities);
};
