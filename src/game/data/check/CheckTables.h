#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "game/state/Enums.h"

// What the rules read from the tables, gathered for the checker: how many numbers a row must carry,
// which ids must exist, which clip and text names the code asks for.
namespace check_tables {

// Rows whose rules read more than their first number.
const std::vector<std::pair<WarriorSkillEnum, int>>& SkillNumberCounts();
const std::vector<std::pair<MonsterAbilityEnum, int>>& AbilityNumberCounts();
const std::vector<std::pair<CoreEffectEnum, int>>& CoreNumberCounts();

// Monster rows of a run with the number of big skills each needs (two for those fighting at places
// 8 to 15).
const std::vector<std::pair<std::string_view, int>>& RunMonsters();
// Lead cards that the rules name.
const std::vector<std::string_view>& LeadCards();
// Effect clips the code plays by name; songs share their name space.
const std::vector<std::string_view>& FixedEffectClips();
// Text ids the code looks up in the language table.
const std::vector<std::string>& LookedUpTextIds();

}  // namespace check_tables
