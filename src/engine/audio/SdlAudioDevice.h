#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace engine {

// Opens the sound card through SDL_mixer. Without one (no device, a headless machine, a driver
// error) it logs once and returns a silent device that keeps time like the null device, so the game
// plays on without sound.
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace engine
