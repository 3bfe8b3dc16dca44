#include "engine/platform/Analytics.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(Analytics, StartReturnsAtOnceAndCompletesOnALaterFrame) {
  AnalyticsService& service = AnalyticsService::Instance();
  LogCapture capture;
  service.StartAsync();
  EXPECT_NE(service.CurrentState(), AnalyticsService::State::Idle);
  EXPECT_FALSE(capture.Contains("start data collection"));

  service.Update();
  EXPECT_EQ(service.CurrentState(), AnalyticsService::State::Collecting);
  ASSERT_EQ(service.UserId().size(), 8u);
  EXPECT_TRUE(capture.Contains("analytics user id: " + service.UserId()));
  EXPECT_EQ(capture.Count("start data collection"), 1);

  // Opening the run-start page starts it again: same id, one more pair of lines, never two per start.
  const std::string id = service.UserId();
  service.StartAsync();
  service.StartAsync();
  service.Update();
  service.Update();
  EXPECT_EQ(service.UserId(), id);
  EXPECT_EQ(capture.Count("start data collection"), 2);
}

}  // namespace
}  // namespace engine
