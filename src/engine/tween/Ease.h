#pragma once

namespace engine {

// Easing curves (the bundled curves of tweeny). Tweens use OutQuad unless told otherwise.
enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBounce, OutBounce, InOutBounce,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
};

// The curve's value at t in [0, 1]: 0 at 0, 1 at 1 (overshooting between for back and elastic).
float EaseValue(Ease ease, float t);

}  // namespace engine
