/*
 * Moves one animation to a given time: it waits out the delay, reads the start values once,
 * evaluates, then runs the update and completion callbacks.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/GuardedCall.h"

namespace engine {

bool Tween::GoTo(float t) {
  if (killed_ || completed_) return true;
  if (hasTarget_ && !target_.Valid()) {
    killed_ = true;  // the target is gone: stop quietly
    return true;
  }
  float afterDelay = t - delay_;
  if (afterDelay < 0) return false;
  if (!begun_) {
    begun_ = true;
    Begin();
  }
  // A zero duration gives progress 1 at once, so the end state is still evaluated before
  // completion. With delay 0.5 and duration 2, t = 1.5 gives progress 0.5.
  float d = Duration();
  float progress = d > 0 ? std::min(afterDelay / d, 1.0f) : 1.0f;
  Evaluate(std::min(afterDelay, d), progress);
  if (killed_) return true;  // killed from a callback inside the step
  if (onUpdate_) GuardedCall(target_.Get(), "tween update", onUpdate_);
  if (killed_) return true;
  if (progress >= 1.0f) {
    completed_ = true;
    if (onComplete_) GuardedCall(target_.Get(), "tween completion", onComplete_);
    return true;
  }
  return false;
}

}  // namespace engine
