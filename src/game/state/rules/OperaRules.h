#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/state/Enums.h"

// Operas, equipment and formation unlocks, and the tea-shop values.
//
// Tea-shop upgrades are read as v = GetGameCapableActiveEffect(c) after CheckGameCapableActive(c); the
// rule that applies each one lives with what it changes (heart, tickets and chorus defence in
// EconomyRules; warrior numbers in WarriorRules and SkillRules).
struct OperaRules {
  static bool CheckGameCapableActive(CapableItemEnum c);
  // c's values at its bought level (EffectMinNumList[i] + EffectUPNumList[i] x level, level 0 being
  // the first purchase); empty when not bought or when the catalogue has no row for c. A missing
  // EffectUPNumList entry adds nothing.
  static std::vector<int> GetGameCapableActiveEffect(CapableItemEnum c);
  // Value i of that list (0 past its end), read without building it; nothing when c is not bought or
  // has no row.
  static std::optional<int> GameCapableActiveValue(CapableItemEnum c, std::size_t i);

  // A team slot holds the card with that id.
  static bool CheckWarrInPos(const std::string& WarrID);
  // The opera is complete in the current team: the lead (when set) is its principal and its whole
  // cast sits in team slots. False for an opera without a row.
  static bool CheckOpearActive(GameWarrOpearEnum OpearID);
  // Makes the opera the run's active one and dresses the lead in its costume. At most one opera is
  // active per run: while one is, this does nothing.
  static void OneOperaIsActive(GameWarrOpearEnum opearname);
  // The activation test run when a warrior joins: with no opera active yet, activates the first opera
  // (in table order) whose principal is the lead and whose cast is complete. Returns the opera
  // activated, none when nothing changed.
  static GameWarrOpearEnum CheckNewOperaActive();
  // A card of that lead opera sits in a tank or helper slot (or, with CheckDps, in the lead slot).
  static bool CheckOpearInPosNum(GameBaseOpearEnum opearName, bool CheckDps);

  // Recompute NeUnlockList / BaoUnlockList from the rows' unlock rules.
  static void CheckNeZhaActiveState();
  static void CheckBaoActiveState();
  // Unlock state of equipment row / formation row i; a row past the end of its list is locked.
  static bool IsNeRowUnlocked(std::size_t i);
  static bool IsBaoRowUnlocked(std::size_t i);
};
