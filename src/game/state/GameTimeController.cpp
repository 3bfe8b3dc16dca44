#include "game/state/GameTimeController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "engine/core/GuardedCall.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/state/BaseData.h"

engine::Handle<GameTimeController> GameTimeController::_instance;

void GameTimeController::RegisterType() {
  engine::TypeRegistry::Instance().Register<GameTimeController, engine::Behaviour>("GameTimeController", -1000);
}

bool GameTimeController::RegisterInstance() {
  if (_instance.Valid() && _instance.Get() != this) return false;
  _instance = this;
  return true;
}

void GameTimeController::Awake() {
  if (HasNode()) GetWorld().KeepOnSceneLoad(&GetNode());
  if (!RegisterInstance() && HasNode()) GetWorld().Destroy(&GetNode());
}

void GameTimeController::Update() { Step(GetWorld().Time().dt); }

void GameTimeController::Start() {
  if (!GameActionList) GameActionList.emplace();
}

void GameTimeController::Step(float dt) {
  if (BaseData::_TimeIsPause) return;
  // Time never goes back, and a broken frame time must not poison the clock.
  if (std::isfinite(dt) && dt > 0) CurrentTime += static_cast<double>(dt) * static_cast<double>(TimeSpeed);
  NowTime = CurrentTime < static_cast<double>(INT_MAX) ? static_cast<int>(CurrentTime) : INT_MAX;
  if (!GameActionList || GameActionList->empty()) return;
  FireDueActions();
}

void GameTimeController::FireDueActions() {
  // Only actions that were pending when the frame began fire in it; one scheduled from a callback
  // waits for the next frame even with a negative delay, so no callback chain can spin in a frame.
  const std::uint64_t frameLimit = nextSerial_;
  const auto isDue = [&](const TimedAction& a) { return a.Serial < frameLimit && CurrentTime > a.DueTime; };
  for (;;) {
    auto& list = *GameActionList;
    auto it = std::find_if(list.begin(), list.end(), isDue);
    if (it == list.end()) return;
    // Out of the list before the call: the callback may schedule the same id again, cancel others or
    // add new ones without disturbing this walk.
    TimedAction fired = std::move(*it);
    list.erase(it);
    if (fired.Act) engine::GuardedCall(this, fired.ActionID, [&] { fired.Act(fired.ActionID); });
  }
}

void GameTimeController::GameAddAction(float NextTime, const std::string& ActionID, GameAction act) {
  if (!GameActionList) GameActionList.emplace();
  auto& list = *GameActionList;
  const bool pending =
      std::any_of(list.begin(), list.end(), [&](const TimedAction& a) { return a.ActionID == ActionID; });
  if (pending) return;
  // A delay that is not a number would never come due and would block its id for good.
  const double delay = std::isfinite(NextTime) ? static_cast<double>(NextTime) : 0.0;
  list.push_back(TimedAction{CurrentTime + delay, ActionID, std::move(act), nextSerial_++});
}

void GameTimeController::RemoveOneAction(const std::string& ActionID) {
  if (!GameActionList) return;
  std::erase_if(*GameActionList, [&](const TimedAction& a) { return a.ActionID == ActionID; });
}
