#pragma once

// What a player holds when a fight of the run begins: owned cores, supporting cards in their team
// slots and skill upgrades of the lead. Three kits: nothing beyond the lead, the picks a sensible
// player would have made by then, and strong picks.

#include <string>
#include <vector>

#include "game/state/Enums.h"

enum class KitKind { Bare, Sensible, Strong };

struct Kit {
  std::vector<CoreEffectEnum> cores;         // one entry per owned copy
  std::vector<std::string> helpers;          // card ids for the helper slots, in order
  std::vector<std::string> tankers;          // card ids for the tank slots, in order
  int leadSkillLevels = 0;                   // skill upgrades spent on the lead
};

const char* KitName(KitKind kind);

// The kit at the start of fight `place` (0 to 15; `place` fights already won) for the lead card id.
Kit KitFor(KitKind kind, const std::string& leadId, int place);
