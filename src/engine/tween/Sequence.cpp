/*
 * Plays tweens and callbacks from one list sorted by start time. Placing an entry may push the end
 * time out; each step walks the list from the front, passes started tweens their local time and
 * fires due callbacks once. The walk stops at the first entry still ahead, so it depends on the
 * sorting.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/GuardedCall.h"

namespace engine {

Sequence::Sequence(Handle<Trackable> target) : Tween(target, 0) {
  // An empty handle means unbound, not bound to a target that has died.
  if (!target) ClearTarget();
}

void Sequence::Place(float at, const TweenPtr& tween) {
  if (!tween) return;
  tween->nested_ = true;  // the manager stops stepping it on its own
  Entry e;
  e.at = at < 0 ? 0 : at;
  e.tween = tween;
  // Entries with equal times keep the order in which they were placed.
  auto pos = std::upper_bound(entries_.begin(), entries_.end(), e.at, [](float t, const Entry& x) { return t < x.at; });
  entries_.insert(pos, std::move(e));
  lastStart_ = at;
  // The tween's length is read now. Appending 2 seconds and joining 3 makes the next Append start
  // at 3.
  end_ = std::max(end_, at + tween->FullDuration());
}

Sequence& Sequence::Append(const TweenPtr& tween) {
  Place(end_, tween);
  return *this;
}

Sequence& Sequence::Join(const TweenPtr& tween) {
  Place(lastStart_, tween);
  return *this;
}

Sequence& Sequence::Insert(float at, const TweenPtr& tween) {
  Place(at, tween);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  end_ += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) { return InsertCallback(end_, std::move(fn)); }

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  Entry e;
  e.at = at < 0 ? 0 : at;
  e.call = std::move(fn);
  end_ = std::max(end_, e.at);
  auto pos = std::upper_bound(entries_.begin(), entries_.end(), e.at, [](float t, const Entry& x) { return t < x.at; });
  entries_.insert(pos, std::move(e));
  return *this;
}

void Sequence::Evaluate(float afterDelay, float) {
  // Index loop: a callback may append to this sequence or kill it.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& e = entries_[i];
    if (e.done) continue;
    if (e.at > afterDelay) break;
    if (e.tween) {
      // Callbacks run inside GoTo may add entries and move the list's storage, so the tween is
      // held here and e is not used afterwards.
      TweenPtr keep = e.tween;
      bool finished = keep->GoTo(afterDelay - entries_[i].at);
      if (finished) entries_[i].done = true;
    } else {
      // Marked done and copied before the call, since the callback may invalidate e.
      e.done = true;
      auto fn = e.call;
      if (fn) GuardedCall(target_.Get(), "sequence callback", fn);
    }
    if (IsKilled()) return;
  }
}

}  // namespace engine
