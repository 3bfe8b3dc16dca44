#pragma once

#include <vector>

#include "game/state/Enums.h"

// Warrior skills read through the team slots.
struct SkillRules {
  // For each team slot, in slot order, whose card holds the skill: that card's numbers at its level.
  static std::vector<std::vector<int>> GetWarrSkillList(WarriorSkillEnum SkillID);
  // The skill's numbers without a card: EffectMinNumList[i] + upnum x EffectUPNumList[i].
  static std::vector<int> GetSkillNum(WarriorSkillEnum skillid, int upnum);
};
