#pragma once

#include <string>

namespace engine {

// The game's analytics service, kept local: starting it is never awaited, it completes on a later
// frame, says in the log what it would do, and sends nothing anywhere.
class AnalyticsService {
 public:
  enum class State { Idle, Initialising, Collecting };

  static AnalyticsService& Instance();

  // Begins initialising; the caller goes on at once.
  void StartAsync();
  // Once a frame: completes a pending start.
  void Update();

  State CurrentState() const { return state_; }
  const std::string& UserId() const { return userId_; }

 private:
  State state_ = State::Idle;
  bool pending_ = false;
  int startedOnFrame_ = 0;
  int frame_ = 0;
  std::string userId_;
};

}  // namespace engine
