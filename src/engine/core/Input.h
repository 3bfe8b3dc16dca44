#pragma once

#include <array>
#include <cstddef>

#include "engine/core/Math.h"

namespace engine {

// The keys the game reads. Plus covers the main keyboard's plus/equals key.
enum class Key { Space, Escape, Plus, KeypadPlus, Minus, KeypadMinus, LeftCtrl, E, Count };
enum class MouseButton { Left, Middle, Right, Count };

// Keyboard and mouse state of one frame: pressed and released this frame, held now. The world keeps
// one (World::Input); the platform's event translation and the test harness write into it.
class InputState {
 public:
  // Forgets this frame's presses and releases; what is held stays held.
  void BeginFrame();
  // When the window loses focus nothing stays held.
  void ReleaseAll();

  // Written engine::Key: a file that also sees the UI's property helpers would find two Keys.
  bool Pressed(engine::Key key) const { return keys_[Index(key)].pressed; }
  bool Released(engine::Key key) const { return keys_[Index(key)].released; }
  bool Held(engine::Key key) const { return keys_[Index(key)].held; }
  bool Pressed(MouseButton b) const { return buttons_[Index(b)].pressed; }
  bool Released(MouseButton b) const { return buttons_[Index(b)].released; }
  bool Held(MouseButton b) const { return buttons_[Index(b)].held; }
  Vec2 MousePosition() const { return mouse_; }
  // Wheel steps turned this frame, positive away from the user.
  float Scroll() const { return scroll_; }

  // A key or button goes down or up. A press and a release in the same frame are both seen.
  void SetKey(engine::Key key, bool down);
  void SetMouseButton(MouseButton button, bool down);
  void SetMousePosition(Vec2 position) { mouse_ = position; }
  void AddScroll(float steps) { scroll_ += steps; }

 private:
  struct State {
    bool held = false, pressed = false, released = false;
  };
  static void Apply(State& state, bool down);
  template <class E>
  static std::size_t Index(E e) {
    return static_cast<std::size_t>(e);
  }

  std::array<State, static_cast<std::size_t>(engine::Key::Count)> keys_{};
  std::array<State, static_cast<std::size_t>(MouseButton::Count)> buttons_{};
  Vec2 mouse_;
  float scroll_ = 0;
};

}  // namespace engine
