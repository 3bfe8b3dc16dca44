#pragma once

#include "engine/core/Input.h"

union SDL_Event;

namespace engine {

// Turns one SDL event into the input state: the game's keys, the mouse, focus loss (auto-repeat is
// not a new press; keys the game does not read are ignored).
void ApplySdlEvent(InputState& input, const SDL_Event& event);

}  // namespace engine
