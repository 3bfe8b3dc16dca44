#pragma once

#include <cstdint>

namespace engine {

// Engine time: real frame time, never touched by the game's pause or speed.
struct EngineTime {
  float dt = 0;              // seconds of the current frame
  double time = 0;           // seconds since the world started, at the start of this frame
  std::int64_t frameCount = 0;  // frames started so far; 1 during the first frame
  int targetFrameRate = -1;  // frames per second the real loop aims at; -1 = as fast as it can
  float fixedStep = 0.02f;   // seconds between fixed steps
  double fixedTime = 0;      // time of the last fixed step
};

}  // namespace engine
