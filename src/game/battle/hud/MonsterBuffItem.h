#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
class UiText;
class UiImage;
}  // namespace engine
struct GameMonsterBuff;

// One debuff icon of the monster on the stage: stack count, and its description on hover.
class MonsterBuffItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiImage> BuffIcon;
  std::shared_ptr<GameMonsterBuff> BuffInfo;
  engine::Handle<engine::Node> BuffPopInfoObj;
  engine::Handle<engine::UiText> PopInfoText;
  engine::Handle<engine::UiText> BuffText;

  void SetBuffInfo(std::shared_ptr<GameMonsterBuff> row);
  void MouseEnter();
  void MouseExit();

  static void Bind(engine::Binder<MonsterBuffItem>& b);
};
