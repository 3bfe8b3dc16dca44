#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"

// An explosion effect that removes its own object HideTime seconds after InitBoom.
class BallBoomControll : public engine::Behaviour {
 public:
  float HideTime = 0.5f;

  void InitBoom();
  void HideBoom();

  static void Bind(engine::Binder<BallBoomControll>& b);
};
