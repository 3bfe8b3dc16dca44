#pragma once

#include "game/battle/older/BallBoomControll.h"

// The second explosion effect; it behaves exactly as the first (fields and methods inherited).
class BallBoomControll2 : public BallBoomControll {
 public:
  static void Bind(engine::Binder<BallBoomControll2>&) {}
};
