#pragma once

// The rule helpers of _GameUtilTools (the data layer's _GameUtilTools inherits them).
struct GameUtilRules {
  // 0 to 99, lowered by luck bonuses, raised by monster abilities.
  static int WarriorGetRandomNum();
  // 0 to 99.
  static int MonsterGetRandomNum();
  static int CalculateAttackInterval(int baseInterval, int percent);
};
