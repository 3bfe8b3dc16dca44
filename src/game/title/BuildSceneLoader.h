#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"

// A scene button's way to another scene of the build list ("LoadBuildIndex" with the index as the
// argument); the load happens at the end of the frame.
class BuildSceneLoader : public engine::Behaviour {
 public:
  void LoadBuildIndex(int buildIndex);

  static void Bind(engine::Binder<BuildSceneLoader>& b);
  static void RegisterType();
};
