/*
 * Drives the program one frame at a time: input events, the update callback, analytics, drawing,
 * then a wait that holds the frame rate. Run repeats RunFrame until its frame count is used up or
 * the process-wide quit flag is set. A quit seen during a frame still lets that frame finish.
 */
#include "engine/platform/AppLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/Analytics.h"

namespace engine {
namespace {

// Stays set until ClearQuitRequest; a Run started with it set ends after one frame.
bool g_quit = false;

std::int64_t SdlNow() {
  static const double toNanoseconds = 1e9 / static_cast<double>(SDL_GetPerformanceFrequency());
  return static_cast<std::int64_t>(static_cast<double>(SDL_GetPerformanceCounter()) * toNanoseconds);
}

void SdlWait(std::int64_t nanoseconds) {
  // Whole milliseconds only: 16,666,667 ns waits 16 ms.
  if (nanoseconds > 0) SDL_Delay(static_cast<Uint32>(nanoseconds / 1'000'000));
}

}  // namespace

void RequestQuit() { g_quit = true; }
bool QuitRequested() { return g_quit; }
void ClearQuitRequest() { g_quit = false; }

AppLoop::AppLoop(Renderer& renderer, InputState& input, Callbacks callbacks, Clock clock)
    : renderer_(renderer), input_(input), callbacks_(std::move(callbacks)), clock_(std::move(clock)) {
  if (!clock_.now) clock_.now = SdlNow;
  if (!clock_.wait) clock_.wait = SdlWait;
}

bool AppLoop::RunFrame() {
  input_.BeginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) RequestQuit();
    ApplySdlEvent(input_, event);
  }
  const std::int64_t now = clock_.now();
  // The first frame has no predecessor (lastFrame_ is -1) and gets 0; with the default limit, a 2
  // s stall is cut to 0.1 s below.
  float dt = lastFrame_ < 0 ? 0 : static_cast<float>(static_cast<double>(now - lastFrame_) / 1e9);
  dt = std::clamp(dt, 0.0f, maxFrameSeconds);
  lastFrame_ = now;

  if (callbacks_.update) callbacks_.update(dt, input_);
  AnalyticsService::Instance().Update();
  renderer_.BeginFrame(clearColor);
  if (callbacks_.draw) callbacks_.draw(renderer_, dt);
  renderer_.EndFrame();

  const int target = callbacks_.targetFrameRate ? callbacks_.targetFrameRate() : 0;
  if (target != limiter_.Target()) limiter_.SetTarget(target);
  clock_.wait(limiter_.WaitAfterFrame(now, clock_.now()));
  return !QuitRequested();
}

std::int64_t AppLoop::Run(std::optional<std::int64_t> maxFrames) {
  std::int64_t frames = 0;
  while (!maxFrames || frames < *maxFrames) {
    ++frames;
    if (!RunFrame()) break;
  }
  return frames;
}

}  // namespace engine
