#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Callbacks added and removed at run time. A call reaches the listeners bound when it starts: one
// added during the call waits for the next, one removed during the call is skipped.
template <class... Args>
class Listeners {
 public:
  using Fn = std::function<void(Args...)>;

  int Add(Fn fn) {
    const int id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(fn), true}));
    return id;
  }
  bool Remove(int id) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [id](const auto& e) { return e->id == id; });
    if (it == entries_.end()) return false;
    (*it)->live = false;
    entries_.erase(it);
    return true;
  }
  void RemoveAll() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }
  int Count() const { return static_cast<int>(entries_.size()); }

  void Invoke(Args... args) const {
    const auto snapshot = entries_;
    for (const auto& e : snapshot)
      if (e->live) e->fn(args...);
  }

 private:
  struct Entry {
    int id;
    Fn fn;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  int nextId_ = 1;
};

}  // namespace engine
