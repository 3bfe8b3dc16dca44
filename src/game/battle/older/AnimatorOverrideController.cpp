/*
 * Forwards clip replacement and lookup to one animator held by handle, answering false or null by
 * itself when the handle has no animator.
 */
#include "game/battle/older/AnimatorOverrideController.h"

#include "engine/anim/Animator.h"

AnimatorOverrideController::AnimatorOverrideController(engine::Animator* animator) : animator_(animator) {}

bool AnimatorOverrideController::Override(const std::string& clipName, engine::AnimationClip clip) {
  return animator_ && animator_->ReplaceClip(clipName, std::move(clip));
}

const engine::AnimationClip* AnimatorOverrideController::Clip(const std::string& clipName) const {
  return animator_ ? animator_->FindClip(clipName) : nullptr;
}
