/*
 * Keeps a monster's current animation state and plays it through the animation controller on the
 * same object. OnChangeState turns a text into a state, stores it and hands over to OnUpdateAnim,
 * which picks the controller call. The state is stored even when there is no controller to play
 * it.
 */
#include "game/battle/older/MonsterStateController.h"

#include <optional>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/battle/older/MonsterAnimController.h"

void MonsterStateController::Awake() {
  animController = GetNode().GetComponent<MonsterAnimController>();
  skeletonAnimator = GetNode().GetComponent<engine::SkeletonAnimation>();
}

float MonsterStateController::OnChangeState(const std::string& state, float rate) {
  const std::optional<SkeletonMonsterState> next = TryParseEnum<SkeletonMonsterState>(state);
  if (!next) {
    engine::Log::Errorf("MonsterStateController '{}': \"{}\" names no state; staying {}", GetNode().Path(), state,
                        EnumToString(m_state));
    return 0;
  }
  // Stored before the call, since OnUpdateAnim reads the state from this field.
  m_state = *next;
  OnUpdateAnim(rate);
  return 0;
}

float MonsterStateController::OnUpdateAnim(float rate) {
  // This state has no controller call, so it leaves before the missing controller is reported.
  if (m_state == SkeletonMonsterState::animation) return 0;
  if (!animController) {
    engine::Log::Warningf("MonsterStateController '{}': no MonsterAnimController; state {} not played",
                          GetNode().Path(), EnumToString(m_state));
    return 0;
  }
  switch (m_state) {
    case SkeletonMonsterState::attack: animController->OnAttack(rate); break;
    case SkeletonMonsterState::walk: animController->OnWalk(rate); break;
    // The state is spelled "idel", but the trigger that OnIdle sets is "idle".
    case SkeletonMonsterState::idel: animController->OnIdle(rate); break;
    case SkeletonMonsterState::animation: break;
  }
  return 0;
}

void MonsterStateController::Turn(bool dic) {
  if (skeletonAnimator) skeletonAnimator->flipX = dic;
}

void MonsterStateController::Bind(engine::Binder<MonsterStateController>& b) {
  b.Method("OnUpdateAnim", &MonsterStateController::OnUpdateAnim).Method("Turn", &MonsterStateController::Turn);
}
