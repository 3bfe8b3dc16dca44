#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
}
class BallGroudModeControll;

// Opens its panel; kept for a scene that wires a button to it.
class SetOpearWarrControll : public engine::Behaviour {
 public:
  engine::Handle<engine::Node> SetOpearWarrBox;
  engine::Handle<BallGroudModeControll> GroudCtl;

  void InitSetOpearWarr();

  static void Bind(engine::Binder<SetOpearWarrControll>& b);
};
