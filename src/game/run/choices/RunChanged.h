#pragma once

#include <functional>

// Pages subscribe to hear that the run changed and rebuild what they show. Every run change of
// run_choices ends with NotifyRunChanged.
namespace run_choices {

using RunListener = std::function<void()>;
using ListenerId = int;

// Adds a listener; keep the id to remove it (a page removes its listener when destroyed).
ListenerId Subscribe(RunListener listener);
// Removes a listener; an unknown id does nothing.
void Unsubscribe(ListenerId id);
// Calls every listener in subscription order; one that throws is logged and the others still run.
void NotifyRunChanged();
// Drops every listener (a new scene, tests).
void ClearListeners();

}  // namespace run_choices
