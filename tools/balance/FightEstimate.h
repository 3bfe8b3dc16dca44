#pragma once

// One fight of a run played out tick by tick (a tick is a hundredth of a game second) with the game's
// own rule code: the lead's attack, crits, big attack and skill effects, the monster's curves,
// abilities, debuffs and big skill, the chorus pools and the heart. The stage's timing (shots every
// 0.3 of the attack interval, flight times, the overtime multiplier) is modelled here, as the battle
// stage would run it.

#include <cstdint>
#include <string>

#include "Kits.h"

struct FightResult {
  bool won = false;
  bool timedOut = false;
  int ticks = 0;                 // game time from the start of the attack phase to the end
  std::int64_t leadSingle = 0;   // damage the monster took from the lead's single characters
  std::int64_t leadBig = 0;      // ... and from its whole poems
  std::int64_t otherDamage = 0;  // poison, thorns, chorus
  std::int64_t monSingle = 0;    // damage the heart took from the monster's single characters (and thorns)
  std::int64_t monBig = 0;       // ... and from its big skill
  std::int64_t healed = 0;       // heals of the heart
  int leadBigAttacks = 0;        // whole poems of the lead that reached the monster
  int monBigAttacks = 0;         // big attacks of the monster that reached the lead's side
  int monsterHP = 0;
  int heartMax = 0;
  int heartLeft = 0;
};

// Fight `place` (0 to 15) of a run at `difficulty` for the lead card `leadId` holding `kit`; `seed`
// draws the monster's poem and abilities and every chance roll.
FightResult EstimateFight(const std::string& leadId, int difficulty, int place, const Kit& kit, std::uint32_t seed);
