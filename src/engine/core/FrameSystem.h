#pragma once

#include "engine/core/EngineTime.h"

namespace engine {

// A per-frame service above the core (tweens, animation) that the world steps after the behaviours.
class FrameSystem {
 public:
  virtual ~FrameSystem() = default;
  virtual void StepFrame(const EngineTime& time) = 0;
};

}  // namespace engine
