#include "engine/platform/Input.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_PLUS:
    case SDLK_EQUALS: return Key::Plus;
    case SDLK_KP_PLUS: return Key::KeypadPlus;
    case SDLK_MINUS: return Key::Minus;
    case SDLK_KP_MINUS: return Key::KeypadMinus;
    case SDLK_LCTRL: return Key::LeftCtrl;
    case SDLK_e: return Key::E;
    default: return std::nullopt;
  }
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Left;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    case SDL_BUTTON_RIGHT: return MouseButton::Right;
    default: return std::nullopt;
  }
}

}  // namespace

void InputState::Apply(State& state, bool down) {
  if (down && !state.held) state.pressed = true;
  if (!down && state.held) state.released = true;
  state.held = down;
}

void InputState::BeginFrame() {
  for (State& s : keys_) s.pressed = s.released = false;
  for (State& s : buttons_) s.pressed = s.released = false;
}

void InputState::ReleaseAll() {
  for (State& s : keys_) Apply(s, false);
  for (State& s : buttons_) Apply(s, false);
}

void InputState::SetKey(Key key, bool down) { Apply(keys_[Index(key)], down); }
void InputState::SetMouseButton(MouseButton button, bool down) { Apply(buttons_[Index(button)], down); }

void InputState::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Auto-repeat is not a new press.
      if (event.key.repeat) return;
      if (auto key = KeyOf(event.key.keysym.sym)) SetKey(*key, event.type == SDL_KEYDOWN);
      return;
    case SDL_MOUSEMOTION:
      mouse_ = {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)};
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      mouse_ = {static_cast<float>(event.button.x), static_cast<float>(event.button.y)};
      if (auto button = ButtonOf(event.button.button)) SetMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseAll();
      return;
    default: return;
  }
}

}  // namespace engine
