#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class SkeletonAnimation;
}
class MonsterAnimController;

// A monster's animation state by name ("idel", "walk", "attack", "animation"), passed on to its
// animation controller, and the way its skeleton faces.
class MonsterStateController : public engine::Behaviour {
 public:
  SkeletonMonsterState m_state = SkeletonMonsterState::idel;
  engine::Handle<MonsterAnimController> animController;
  engine::Handle<engine::SkeletonAnimation> skeletonAnimator;

  void Awake() override;
  // A text that names no state is logged and leaves the state as it was. Returns 0.
  float OnChangeState(const std::string& state, float rate);
  float OnUpdateAnim(float rate);
  // Mirrors the skeleton when dic is true.
  void Turn(bool dic);

  static void Bind(engine::Binder<MonsterStateController>& b);
};
