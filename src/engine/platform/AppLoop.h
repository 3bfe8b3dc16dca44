#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/platform/FrameLimiter.h"
#include "engine/platform/Input.h"
#include "engine/render/Renderer.h"

namespace engine {

// Asks the running loop to end after the current frame (the game's quit button).
void RequestQuit();
bool QuitRequested();
void ClearQuitRequest();

// The real loop: events into the input state, one engine frame, drawing, the frame cap.
class AppLoop {
 public:
  struct Callbacks {
    std::function<void(float dt, const InputState& input)> update;  // the engine frame
    std::function<void(Renderer& renderer, float dt)> draw;         // queue the frame's draws
    std::function<int()> targetFrameRate;                           // read every frame; <= 0: no cap
  };
  // A clock in nanoseconds and a way to wait; the defaults are SDL's. Tests pass their own.
  struct Clock {
    std::function<std::int64_t()> now;
    std::function<void(std::int64_t nanoseconds)> wait;
  };

  AppLoop(Renderer& renderer, InputState& input, Callbacks callbacks, Clock clock = {});

  // Runs until quit (window closed, RequestQuit) or after maxFrames frames. Returns frames run.
  std::int64_t Run(std::optional<std::int64_t> maxFrames = std::nullopt);
  // One frame; false once the loop should end.
  bool RunFrame();

  Rgba8 clearColor = Rgba8::Black();
  // dt of a frame never exceeds this (a debugger pause must not fling everything across the stage).
  float maxFrameSeconds = 0.1f;

 private:
  Renderer& renderer_;
  InputState& input_;
  Callbacks callbacks_;
  Clock clock_;
  FrameLimiter limiter_;
  std::int64_t lastFrame_ = -1;
};

}  // namespace engine
