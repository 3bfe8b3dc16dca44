#pragma once

#include <cstdint>

namespace engine {

// Frame-rate cap as plain arithmetic over a monotonic clock in nanoseconds: how long to wait
// before the next frame may start. Frames that run late do not pile up into a burst afterwards.
class FrameLimiter {
 public:
  explicit FrameLimiter(int targetFrameRate = 60) { SetTarget(targetFrameRate); }
  // 0 or less: no cap.
  void SetTarget(int framesPerSecond);
  int Target() const { return target_; }

  // Called when a frame ends, with the time it began and now; returns the nanoseconds to wait
  // before the next frame begins.
  std::int64_t WaitAfterFrame(std::int64_t frameStart, std::int64_t now);

 private:
  int target_ = 0;
  std::int64_t period_ = 0;
  std::int64_t nextFrame_ = -1;
};

}  // namespace engine
