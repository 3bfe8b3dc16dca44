/*
 * Supplies hit rolls from the live generators, notes them while passing them through, or plays a
 * noted list back in order.
 */
#include "game/state/combat/HitRolls.h"

#include "game/state/rules/GameUtilRules.h"

int HitRolls::Monster() { return GameUtilRules::MonsterGetRandomNum(); }
int HitRolls::Warrior() { return GameUtilRules::WarriorGetRandomNum(); }

HitRolls& HitRolls::Live() {
  static HitRolls live;
  return live;
}

int RecordingRolls::Monster() {
  const int v = source_.Monster();
  rolls.push_back({true, v});
  return v;
}

int RecordingRolls::Warrior() {
  const int v = source_.Warrior();
  rolls.push_back({false, v});
  return v;
}

int ReplayRolls::Next(bool monster) {
  // A mismatch leaves next_ in place, so the same roll still answers a later request of its kind.
  if (next_ >= rolls_.size() || rolls_[next_].monster != monster) {
    off_ = true;
    return 99;
  }
  return rolls_[next_++].value;
}
