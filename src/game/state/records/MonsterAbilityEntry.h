#pragma once

#include <vector>

#include "game/state/Enums.h"

// One random ability held by a run monster; a second draw of the same ability adds a stack.
struct MonsterAbilityEntry {
  MonsterAbilityEnum ability = MonsterAbilityEnum::none;
  int stacks = 1;
  int firstTick = 0;   // NowTime of the first draw
  int latestTick = 0;  // NowTime of the latest draw
  // The row's numbers as they were at the first draw.
  std::vector<int> numbers;

  friend bool operator==(const MonsterAbilityEntry&, const MonsterAbilityEntry&) = default;
};
