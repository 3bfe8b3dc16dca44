#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

// The game clock. Counts game time in ticks (1/100 of a game second at speed 1), runs faster at speed
// 2 and 3 and stands still while the game is paused. Every cooldown and timer of the rules compares
// against NowTime. It also runs a small list of timed actions on game time.
//
// It is a scene object placed in the scenes (never created by code): it survives scene loads, a later
// copy destroys itself, and it steps before every behaviour that reads the time (update order -1000).
// Tests may also drive one by hand without a scene: RegisterInstance, Start, Step(dt).
class GameTimeController : public engine::Behaviour {
 public:
  using GameAction = std::function<void(const std::string&)>;

  struct TimedAction {
    double DueTime = 0;
    std::string ActionID;
    GameAction Act;
    std::uint64_t Serial = 0;  // order of scheduling; actions added during a frame wait for the next
  };

  GameTimeController() = default;
  GameTimeController(const GameTimeController&) = delete;
  GameTimeController& operator=(const GameTimeController&) = delete;

  // The clock in use; nullptr while none is registered or after it is gone.
  static GameTimeController* Instance() { return _instance.Get(); }

  // Registers this class with the engine's type registry ("GameTimeController").
  static void RegisterType();

  // Registers this clock unless another live one already is. Returns false for a later duplicate;
  // Instance stays the first clock.
  bool RegisterInstance();
  // Creation in a scene: kept across scene loads; a later duplicate destroys its own object.
  void Awake() override;
  // Before the first frame. Actions scheduled earlier (monsters are built before the clock's first
  // frame) are kept: the list is created only when absent.
  void Start() override;
  // Each engine frame: Step with the frame's dt.
  void Update() override;
  // One frame of dt engine seconds: advances game time unless paused and fires the due actions.
  void Step(float dt);

  // 1, 2 or 3.
  float NowSpeed() const { return TimeSpeed / 100.0f; }
  // Calls act(ActionID) once game time passes CurrentTime + NextTime. Does nothing while an action
  // with that id is still pending.
  void GameAddAction(float NextTime, const std::string& ActionID, GameAction act);
  // Cancels every pending action with that id.
  void RemoveOneAction(const std::string& ActionID);

  // Game time in ticks. Kept in double: a float stops advancing by small frame steps after some
  // tens of hours of play.
  double CurrentTime = 0;
  // Ticks per engine second: 100, 200 or 300.
  float TimeSpeed = 100;
  // Ticks per engine second at speed 1; kept for the record, read by nothing.
  float BaseTime = 100;
  // CurrentTime truncated; the time every rule reads.
  int NowTime = 0;
  // Pending actions in the order added.
  std::optional<std::vector<TimedAction>> GameActionList;

 private:
  void FireDueActions();

  std::uint64_t nextSerial_ = 0;
  static engine::Handle<GameTimeController> _instance;
};
