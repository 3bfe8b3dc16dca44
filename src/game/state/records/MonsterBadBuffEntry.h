#pragma once

#include <string>
#include <vector>

#include "game/state/Enums.h"

// One debuff laid on a run monster; laying it again adds a stack. Every effect reads the stacks and
// the debuff row's own numbers; the source, change tick and numbers kept here are a record only.
struct MonsterBadBuffEntry {
  GameMonsterBuffEnum buff = GameMonsterBuffEnum::none;
  std::string fromID;  // the warrior's uniqueID or a fixed source text
  int changeTick = 0;  // NowTime of the latest change
  int poisonTick = 0;  // NowTime of the latest poison damage
  int stacks = 1;
  // The numbers handed over by the latest application.
  std::vector<int> numbers;

  friend bool operator==(const MonsterBadBuffEntry&, const MonsterBadBuffEntry&) = default;
};
