/*
 * Turns raw input into the flags ReadKeys tests: Ctrl while held, E on release, the rest on press,
 * with keypad plus and minus included.
 */
#include "game/battle/controller/BattleKeys.h"

#include "engine/core/Input.h"

BattleKeys BattleKeys::From(const engine::InputState& input) {
  using engine::Key;
  BattleKeys k;
  k.ctrlHeld = input.Held(Key::LeftCtrl);
  k.eReleased = input.Released(Key::E);
  k.space = input.Pressed(Key::Space);
  k.escape = input.Pressed(Key::Escape);
  k.plus = input.Pressed(Key::Plus) || input.Pressed(Key::KeypadPlus);
  k.minus = input.Pressed(Key::Minus) || input.Pressed(Key::KeypadMinus);
  return k;
}
