#pragma once

#include <functional>

// The keys the battle reads each frame: left Ctrl held with E released toggles the developer panel,
// Space pauses or resumes, Escape opens or closes the menu, plus (or equals, keypad plus) and minus
// (keypad minus) change the game speed. Each flag is this frame's press or release.
struct BattleKeys {
  bool ctrlHeld = false;
  bool eReleased = false;
  bool space = false;
  bool escape = false;
  bool plus = false;
  bool minus = false;

  // The frame's keys from the source the program installs; none pressed without one.
  static BattleKeys Read();
  using Source = std::function<BattleKeys()>;
  static void SetSource(Source source);
};
