#include "engine/platform/FrameLimiter.h"

namespace engine {

void FrameLimiter::SetTarget(int framesPerSecond) {
  target_ = framesPerSecond > 0 ? framesPerSecond : 0;
  period_ = target_ > 0 ? 1'000'000'000LL / target_ : 0;
  nextFrame_ = -1;
}

std::int64_t FrameLimiter::WaitAfterFrame(std::int64_t frameStart, std::int64_t now) {
  if (period_ == 0) return 0;
  if (nextFrame_ < 0) nextFrame_ = frameStart;
  nextFrame_ += period_;
  if (nextFrame_ <= now) {
    // Late: start the next frame at once and measure the cap from now on.
    nextFrame_ = now;
    return 0;
  }
  return nextFrame_ - now;
}

}  // namespace engine
