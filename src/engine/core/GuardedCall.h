#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

class Node;
class Trackable;

// Writes "<node path>: <handler> threw: <what>" to the log; a registered component adds its type,
// "<node path> (<type>): ...". The owner may also be null or another trackable (then the line says so
// in place of a path). `detachedFrom`: the node the owner's subtree hung under before it was taken
// out of the tree (a destroy), so the line still gives the whole path.
void ReportHandlerFailure(const Trackable* owner, std::string_view handler, std::string_view what,
                          const Node* detachedFrom = nullptr);

// Runs one handler (a behaviour callback, delayed call, tween or animation callback, UI handler).
// An exception from it is logged with the owner's node path and the handler's name and goes no
// further: that handler is abandoned, the frame and every other object go on.
// True when the handler returned normally.
template <class F>
bool GuardedCall(const Trackable* owner, const Node* detachedFrom, std::string_view handler, F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (const std::exception& e) {
    ReportHandlerFailure(owner, handler, e.what(), detachedFrom);
  } catch (...) {
    ReportHandlerFailure(owner, handler, "an exception that is not a std::exception", detachedFrom);
  }
  return false;
}

template <class F>
bool GuardedCall(const Trackable* owner, std::string_view handler, F&& f) {
  return GuardedCall(owner, nullptr, handler, std::forward<F>(f));
}

}  // namespace engine
