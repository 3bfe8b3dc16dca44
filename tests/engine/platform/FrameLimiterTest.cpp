#include "engine/platform/FrameLimiter.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr std::int64_t kMs = 1'000'000;

TEST(FrameLimiter, WaitsOutTheRestOfEachPeriodAndDoesNotCatchUpAfterALateFrame) {
  FrameLimiter limiter(100);  // 10 ms a frame
  EXPECT_EQ(limiter.WaitAfterFrame(0, 0), 10 * kMs);
  EXPECT_EQ(limiter.WaitAfterFrame(10 * kMs, 13 * kMs), 7 * kMs);  // next frame began at 10, ran 3 ms
  EXPECT_EQ(limiter.WaitAfterFrame(20 * kMs, 45 * kMs), 0);         // a slow frame
  EXPECT_EQ(limiter.WaitAfterFrame(45 * kMs, 46 * kMs), 9 * kMs);   // cadence restarts from the late frame

  limiter.SetTarget(0);
  EXPECT_EQ(limiter.WaitAfterFrame(50 * kMs, 50 * kMs), 0);
  limiter.SetTarget(120);
  EXPECT_EQ(limiter.Target(), 120);
  EXPECT_EQ(limiter.WaitAfterFrame(0, 0), 8'333'333);
}

}  // namespace
}  // namespace engine
