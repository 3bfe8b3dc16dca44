#pragma once

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Handle.h"

namespace engine {
class Animator;
}

// Puts clips of one animator in place of others by name, its states and triggers unchanged.
class AnimatorOverrideController {
 public:
  AnimatorOverrideController() = default;
  explicit AnimatorOverrideController(engine::Animator* animator);

  bool HasAnimator() const { return animator_.Valid(); }
  // False when there is no animator or it has no clip of that name.
  bool Override(const std::string& clipName, engine::AnimationClip clip);
  // The clip playing under that name now; null when none.
  const engine::AnimationClip* Clip(const std::string& clipName) const;

 private:
  engine::Handle<engine::Animator> animator_;
};
