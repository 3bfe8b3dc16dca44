/*
 * Turns reported up and down states into per-frame edges plus a held level; BeginFrame clears the
 * edges, so it has to run before a frame's new input is written.
 */
#include "engine/core/Input.h"

namespace engine {

void InputState::Apply(State& state, bool down) {
  // A repeated down while held is no new press.
  if (down && !state.held) state.pressed = true;
  if (!down && state.held) state.released = true;
  state.held = down;
}

void InputState::BeginFrame() {
  for (State& s : keys_) s.pressed = s.released = false;
  for (State& s : buttons_) s.pressed = s.released = false;
  scroll_ = 0;
}

void InputState::ReleaseAll() {
  for (State& s : keys_) Apply(s, false);
  for (State& s : buttons_) Apply(s, false);
}

void InputState::SetKey(engine::Key key, bool down) { Apply(keys_[Index(key)], down); }
void InputState::SetMouseButton(MouseButton button, bool down) { Apply(buttons_[Index(button)], down); }

}  // namespace engine
