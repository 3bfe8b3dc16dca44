/*
 * Removes an explosion after a delay: InitBoom schedules HideBoom by its bound name, and HideBoom
 * destroys the whole node, this component included.
 */
#include "game/battle/older/BallBoomControll.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"

void BallBoomControll::InitBoom() { Invoke("HideBoom", HideTime); }

void BallBoomControll::HideBoom() { GetWorld().Destroy(&GetNode()); }

void BallBoomControll::Bind(engine::Binder<BallBoomControll>& b) {
  b.Field("HideTime", &BallBoomControll::HideTime)
      .Method("InitBoom", &BallBoomControll::InitBoom)
      .Method("HideBoom", &BallBoomControll::HideBoom);
}
