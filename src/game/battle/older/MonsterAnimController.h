#pragma once

#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedDict.h"
#include "game/battle/older/AnimatorOverrideController.h"

namespace engine {
class Animator;
}
class MonsterStateController;

// Drives a monster's animator by its triggers "idle", "walk" and "attack", and answers for its
// clips by name.
class MonsterAnimController : public engine::Behaviour {
 public:
  engine::Handle<engine::Animator> ThisAnimator;
  engine::Handle<MonsterStateController> monsterStateController;
  // Clip length plus a tenth of a second, by clip name.
  std::unique_ptr<engine::OrderedDict<std::string, float>> dic_animTime;
  std::unique_ptr<engine::OrderedDict<std::string, float>> dic_secondAnimTime;  // never made
  std::unique_ptr<engine::OrderedDict<std::string, float>> dic_tipAnim;         // never made
  // The animator's clips as they were when this was created.
  engine::OrderedDict<std::string, engine::AnimationClip> monsterAnimationClips;
  AnimatorOverrideController overrideController;

  void Awake() override;
  void OnIdle(float rate);
  void OnWalk(float rate);
  void OnAttack(float rate);
  void SetAnimationSpeed(const std::string& animationName, float speed);
  // Length of the first clip of that name; 0 with an error line when there is none.
  float GetAnimationClipLength(const std::string& clipName) const;
  // The first clip of that name, valid until the animator changes; null with an error line.
  const engine::AnimationClip* GetAnimationClip(const std::string& clipName) const;

  static void Bind(engine::Binder<MonsterAnimController>& b);
};
