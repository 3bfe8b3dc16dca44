/*
 * Translates SDL keyboard, mouse and focus events into calls on an InputState. Two lookup helpers
 * turn SDL key and button codes into the engine's enums and return nothing for the rest, so
 * ApplySdlEvent can drop those. It handles one event per call and keeps nothing between calls.
 */
#include "engine/platform/Input.h"

#include <SDL.h>

#include <optional>

namespace engine {
namespace {

std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_SPACE: return Key::Space;
    case SDLK_ESCAPE: return Key::Escape;
    // On a US layout plus is Shift and the equals key, so the unshifted key counts as Plus too.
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

void ApplySdlEvent(InputState& input, const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat) return;
      if (auto key = KeyOf(event.key.keysym.sym)) input.SetKey(*key, event.type == SDL_KEYDOWN);
      return;
    case SDL_MOUSEMOTION:
      input.SetMousePosition({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // A click carries its own position; setting it before the button puts the press at the right
      // place even if no motion event came first.
      input.SetMousePosition({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      if (auto button = ButtonOf(event.button.button)) input.SetMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
      return;
    case SDL_MOUSEWHEEL: {
      const float steps = static_cast<float>(event.wheel.y);
      // Flipped (natural) scrolling arrives with its sign reversed, so a flipped y of 1 is added
      // as -1.
      input.AddScroll(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps);
      return;
    }
    case SDL_WINDOWEVENT:
      // The key-up of a held key may go to another window once focus is gone, which would leave it
      // stuck down here.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.ReleaseAll();
      return;
    default: return;
  }
}

}  // namespace engine
