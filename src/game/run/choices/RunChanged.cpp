/*
 * Keeps one shared list of callbacks, each stored with its id, and calls them in the order they
 * were added. Nothing here takes a lock.
 */
#include "game/run/choices/RunChanged.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace run_choices {
namespace {

struct Listener {
  ListenerId id;
  RunListener call;
};

std::vector<Listener>& Listeners() {
  static std::vector<Listener> listeners;
  return listeners;
}
ListenerId nextId = 1;

}  // namespace

ListenerId Subscribe(RunListener listener) {
  // Ids only count up, so an id kept after its listener was removed does not match a later
  // subscriber.
  const ListenerId id = nextId++;
  Listeners().push_back({id, std::move(listener)});
  return id;
}

void Unsubscribe(ListenerId id) {
  std::erase_if(Listeners(), [id](const Listener& l) { return l.id == id; });
}

// The snapshot fixes who is told: a listener removed during the round is still called in it, and
// one added waits for the next.
void NotifyRunChanged() {
  // A listener may subscribe or unsubscribe while being told: call a snapshot.
  const std::vector<Listener> snapshot = Listeners();
  for (const Listener& l : snapshot) {
    if (!l.call) continue;
    try {
      l.call();
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("run listener failed: ") + e.what());
    } catch (...) {
      engine::Log::Error("run listener failed");
    }
  }
}

void ClearListeners() { Listeners().clear(); }

}  // namespace run_choices
