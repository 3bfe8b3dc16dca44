#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenManager;

// One animation on engine time. It is bound to a target (a node or component) and dies with it
// silently. Kill stops it where it stands and runs no completion.
class Tween : public Trackable {
 public:
  ~Tween() override = default;

  Tween& SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return *this;
  }
  Tween& SetEase(Ease ease) {
    ease_ = ease;
    return *this;
  }
  Tween& OnComplete(std::function<void()> fn) {
    onComplete_ = std::move(fn);
    return *this;
  }
  // After every step, once started.
  Tween& OnUpdate(std::function<void()> fn) {
    onUpdate_ = std::move(fn);
    return *this;
  }
  void Kill() { killed_ = true; }

  bool IsKilled() const { return killed_; }
  bool IsComplete() const { return completed_; }
  bool IsPlaying() const { return !killed_ && !completed_; }
  float Delay() const { return delay_; }
  virtual float Duration() const { return duration_; }
  // Delay plus duration.
  float FullDuration() const { return delay_ + Duration(); }

  // Moves to t seconds after the tween was started (delay included), firing its callbacks.
  // True once it has finished: completed, killed, or its target gone.
  bool GoTo(float t);

 protected:
  Tween(Handle<Trackable> target, float duration) : target_(std::move(target)), duration_(duration) {}
  // Reads the start values when the tween first moves (after its delay).
  virtual void Begin() {}
  // Moves to `afterDelay` seconds of its own time; `progress` is that over the duration, in [0, 1].
  virtual void Evaluate(float afterDelay, float progress) = 0;
  Ease GetEase() const { return ease_; }
  bool HasTarget() const { return hasTarget_; }
  void ClearTarget() { hasTarget_ = false; }

 private:
  friend class TweenManager;
  friend class Sequence;
  Handle<Trackable> target_;
  bool hasTarget_ = true;
  float duration_;
  float delay_ = 0;
  Ease ease_ = Ease::OutQuad;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
  float elapsed_ = 0;
  bool begun_ = false;
  bool killed_ = false;
  bool completed_ = false;
  bool nested_ = false;  // owned by a sequence, stepped by it
};

using TweenPtr = std::shared_ptr<Tween>;

// From a start value read at Begin to an end value, through get and set functions.
template <class V>
class ValueTween : public Tween {
 public:
  ValueTween(Handle<Trackable> target, std::function<V()> get, std::function<void(const V&)> set,
             std::function<V(const V&, const V&, float)> lerp, V to, float duration)
      : Tween(std::move(target), duration),
        get_(std::move(get)), set_(std::move(set)), lerp_(std::move(lerp)), to_(to) {}

 protected:
  void Begin() override { from_ = get_(); }
  void Evaluate(float, float progress) override { set_(lerp_(from_, to_, EaseValue(GetEase(), progress))); }

 private:
  std::function<V()> get_;
  std::function<void(const V&)> set_;
  std::function<V(const V&, const V&, float)> lerp_;
  V from_{};
  V to_;
};

}  // namespace engine
