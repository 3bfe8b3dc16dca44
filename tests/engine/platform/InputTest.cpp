/*
 * Feeds hand-built SDL events to ApplySdlEvent and checks the InputState that results, with no
 * window open. Pressed and Released are true only in the frame in which the change arrived, while
 * Held lasts from press to release. BeginFrame starts a new frame by clearing the one-frame
 * states, so events are applied after it and the answers read before the next call.
 */
#include "engine/platform/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

SDL_Event KeyEvent(SDL_Keycode code, bool down, bool repeat = false) {
  // Zeroed, so the fields a test leaves unset have a known value.
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

TEST(Input, EveryGameKeyIsPressedHeldAndReleasedOnTheRightFrames) {
  struct Case {
    SDL_Keycode code;
    Key key;
  };
  // The equals and plus key codes both lead to Key::Plus, since many layouts have the two signs on
  // one key. The keypad signs stay separate keys.
  const Case cases[] = {{SDLK_SPACE, Key::Space},
                        {SDLK_ESCAPE, Key::Escape},
                        {SDLK_EQUALS, Key::Plus},
                        {SDLK_PLUS, Key::Plus},
                        {SDLK_KP_PLUS, Key::KeypadPlus},
                        {SDLK_MINUS, Key::Minus},
                        {SDLK_KP_MINUS, Key::KeypadMinus},
                        {SDLK_LCTRL, Key::LeftCtrl},
                        {SDLK_e, Key::E}};
  for (const Case& c : cases) {
    SCOPED_TRACE(SDL_GetKeyName(c.code));
    // A new state for each row keeps one key from affecting the next case.
    InputState input;
    input.BeginFrame();
    ApplySdlEvent(input, KeyEvent(c.code, true));
    EXPECT_TRUE(input.Pressed(c.key));
    EXPECT_TRUE(input.Held(c.key));
    input.BeginFrame();
    ApplySdlEvent(input, KeyEvent(c.code, true, true));  // auto-repeat
    // A held key sends repeated key-down events, and a repeat must not look like a new press.
    EXPECT_FALSE(input.Pressed(c.key));
    EXPECT_TRUE(input.Held(c.key));
    input.BeginFrame();
    ApplySdlEvent(input, KeyEvent(c.code, false));
    EXPECT_TRUE(input.Released(c.key));
    EXPECT_FALSE(input.Held(c.key));
    input.BeginFrame();
    EXPECT_FALSE(input.Released(c.key));
  }
}

TEST(Input, ControlHeldWhileEIsReleasedAndFocusLossReleasesAll) {
  InputState input;
  ApplySdlEvent(input, KeyEvent(SDLK_LCTRL, true));
  ApplySdlEvent(input, KeyEvent(SDLK_e, true));
  // Ends the frame of the two presses but keeps both keys held, so the release of E falls in a
  // later frame.
  input.BeginFrame();
  ApplySdlEvent(input, KeyEvent(SDLK_e, false));
  EXPECT_TRUE(input.Released(Key::E) && input.Held(Key::LeftCtrl));
  EXPECT_FALSE(input.Pressed(Key::Space));
  // A key the game does not read changes nothing.
  ApplySdlEvent(input, KeyEvent(SDLK_q, true));

  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.BeginFrame();
  ApplySdlEvent(input, focus);
  // No key-up event was sent for Ctrl: losing the focus releases it by itself, and it shows as an
  // ordinary release.
  EXPECT_FALSE(input.Held(Key::LeftCtrl));
  EXPECT_TRUE(input.Released(Key::LeftCtrl));
}

TEST(Input, MousePositionAndButtons) {
  InputState input;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 30;
  motion.motion.y = 215;
  ApplySdlEvent(input, motion);
  EXPECT_EQ(input.MousePosition(), (Vec2{30, 215}));
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  // A button event carries its own position, which moves the mouse without a motion event: from
  // (30, 215) to (31, 216).
  down.button.x = 31;
  down.button.y = 216;
  ApplySdlEvent(input, down);
  EXPECT_TRUE(input.Pressed(MouseButton::Left));
  EXPECT_FALSE(input.Held(MouseButton::Right));
  EXPECT_EQ(input.MousePosition(), (Vec2{31, 216}));

  // Wheel steps add up within a frame, away from the user positive, and are gone the next.
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.y = 1;
  ApplySdlEvent(input, wheel);
  ApplySdlEvent(input, wheel);
  // A flipped direction means the sign is reversed, so this step counts as -1 and the total is 1 +
  // 1 - 1 = 1.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  ApplySdlEvent(input, wheel);
  EXPECT_EQ(input.Scroll(), 1);
  input.BeginFrame();
  EXPECT_EQ(input.Scroll(), 0);
}

}  // namespace
}  // namespace engine
