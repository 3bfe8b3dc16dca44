/*
 * Turns a monster's idle, walk and attack calls into animator triggers and answers questions about
 * its clips. Awake finds the animator and records the clips' lengths and contents; the later calls
 * go to the live animator. With no animator the state calls do nothing, and clip lookups log an
 * error.
 */
#include "game/battle/older/MonsterAnimController.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/battle/older/MonsterStateController.h"

void MonsterAnimController::Awake() {
  ThisAnimator = GetNode().GetComponent<engine::Animator>();
  // Built after the animator lookup, because it wraps the animator found there.
  overrideController = AnimatorOverrideController(ThisAnimator.Get());
  monsterStateController = GetNode().GetComponentInParent<MonsterStateController>();
  // Made before the early return below, so the table exists, though empty, even without an
  // animator.
  dic_animTime = std::make_unique<engine::OrderedDict<std::string, float>>();
  if (!ThisAnimator) {
    engine::Log::Warningf("MonsterAnimController '{}': no Animator on its object", GetNode().Path());
    return;
  }
  for (const engine::ClipInfo& clip : ThisAnimator->Clips()) {
    // When several clips share a name the first one counts, as it does for FindClip.
    if (dic_animTime->contains(clip.name)) continue;
    // A clip of 0.8 seconds is stored as 0.9.
    dic_animTime->Set(clip.name, clip.length + 0.1f);
    if (const engine::AnimationClip* found = ThisAnimator->FindClip(clip.name))
      monsterAnimationClips.Set(clip.name, *found);
  }
  // The engine's animator keeps its state, time and triggers while disabled, as this script expects.
}

void MonsterAnimController::OnIdle(float) {
  if (!ThisAnimator) return;
  ThisAnimator->ResetTrigger("walk");
  ThisAnimator->SetTrigger("idle");
}

void MonsterAnimController::OnWalk(float) {
  if (!ThisAnimator) return;
  // Competing triggers are reset first, so that a request still pending does not pull the animator
  // out of the walk.
  ThisAnimator->ResetTrigger("idle");
  ThisAnimator->ResetTrigger("attack");
  ThisAnimator->SetTrigger("walk");
}

void MonsterAnimController::OnAttack(float rate) {
  if (!ThisAnimator) return;
  ThisAnimator->ResetTrigger("idle");
  ThisAnimator->ResetTrigger("walk");
  ThisAnimator->SetTrigger("attack");
  ThisAnimator->speed = rate;
}

// The speed applies to the whole animator, whichever clip is named.
void MonsterAnimController::SetAnimationSpeed(const std::string&, float speed) {
  if (ThisAnimator) ThisAnimator->speed = speed;
}

// Gives the plain length, without the tenth of a second that dic_animTime adds.
float MonsterAnimController::GetAnimationClipLength(const std::string& clipName) const {
  const engine::AnimationClip* clip = GetAnimationClip(clipName);
  return clip ? clip->length : 0.0f;
}

const engine::AnimationClip* MonsterAnimController::GetAnimationClip(const std::string& clipName) const {
  const engine::AnimationClip* clip = ThisAnimator ? ThisAnimator->FindClip(clipName) : nullptr;
  if (!clip) engine::Log::Error("Animation clip not found: " + clipName);
  return clip;
}

void MonsterAnimController::Bind(engine::Binder<MonsterAnimController>& b) {
  b.Method("OnIdle", &MonsterAnimController::OnIdle)
      .Method("OnWalk", &MonsterAnimController::OnWalk)
      .Method("OnAttack", &MonsterAnimController::OnAttack);
}
