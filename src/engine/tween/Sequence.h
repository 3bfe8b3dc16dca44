#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks placed on one timeline. A placed tween starts (reads its start values) when
// the timeline reaches it; a callback fires on the first step at or past its time.
// Bound to a target, it dies with it like any tween: none of its callbacks run after the target is
// destroyed. Unbound, it runs to its end whatever happens to the objects its callbacks name.
class Sequence : public Tween {
 public:
  explicit Sequence(Handle<Trackable> target = {});

  Sequence& Append(const TweenPtr& tween);   // after everything placed so far
  Sequence& Join(const TweenPtr& tween);     // together with the last placed tween
  Sequence& Insert(float at, const TweenPtr& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

  float Duration() const override { return end_; }

 protected:
  void Evaluate(float afterDelay, float progress) override;

 private:
  struct Entry {
    float at = 0;
    TweenPtr tween;               // or
    std::function<void()> call;   // a callback
    bool done = false;
  };
  void Place(float at, const TweenPtr& tween);
  std::vector<Entry> entries_;  // kept sorted by time, stable
  float end_ = 0;
  float lastStart_ = 0;
};

}  // namespace engine
