#pragma once

namespace engine {
class InputState;
}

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

  static BattleKeys From(const engine::InputState& input);
};
