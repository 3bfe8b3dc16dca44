#pragma once

#include "game/state/Enums.h"

// The two damage tallies of a fight, reset by TurnSetBaseData: per kind in the dictionary and every
// hit in order in the list.
struct TallyRules {
  // Damage the monster took, after its defence.
  static void AddWarrThisTurnDamage(DamageTypeEnum damageType, int damage);
  // Damage the monster's attacks dealt to the player's side, after the lead's defence.
  static void AddMonsterThisTurnDamage(DamageTypeEnum damageType, int damage);
};
