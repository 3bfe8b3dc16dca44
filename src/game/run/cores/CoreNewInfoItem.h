#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Button;
class Node;
class UiText;
}  // namespace engine
class GameCoreControll;

// One offer of the core page's three-offer box, with the mark of the chosen one.
class CoreNewInfoItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> MinNameText;
  engine::Handle<engine::UiText> NameText;
  engine::Handle<engine::UiText> DesText;
  CoreEffectEnum CoreItem = CoreEffectEnum::none;
  engine::Handle<GameCoreControll> CoreCtl;
  engine::Handle<engine::Button> SetBtn;
  int CoreIndex = 0;
  engine::Handle<engine::Node> ChooseThis;

  void InitData(CoreEffectEnum core);
  void SetThisCore();

  static void Bind(engine::Binder<CoreNewInfoItem>& b);
};
