#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

// Plays the transition ("Start" trigger), waits transitionTime engine seconds, then loads the next
// scene of the build list.
class LevelLoader : public engine::Behaviour {
 public:
  engine::Handle<engine::Animator> transition;
  float transitionTime = 1;

  void LoadNextLevel();

  static void Bind(engine::Binder<LevelLoader>& b);
};
