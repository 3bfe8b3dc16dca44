#include "engine/platform/Analytics.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

AnalyticsService& AnalyticsService::Instance() {
  static AnalyticsService service;
  return service;
}

void AnalyticsService::StartAsync() {
  if (pending_) return;
  pending_ = true;
  startedOnFrame_ = frame_;
  // Every start initialises afresh (the run-start page starts it at each opening); collection
  // resumes once that completes.
  state_ = State::Initialising;
}

void AnalyticsService::Update() {
  ++frame_;
  if (!pending_ || frame_ <= startedOnFrame_) return;
  pending_ = false;
  if (userId_.empty()) {
    // An id for this run of the program only; nothing identifies the player beyond it.
    const auto bytes = Random::CryptoBytes4();
    userId_ = fmt::format("{:02x}{:02x}{:02x}{:02x}", bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  state_ = State::Collecting;
  Log::Infof("analytics user id: {}", userId_);
  Log::Info("analytics: start data collection (local only, nothing is sent)");
}

}  // namespace engine
