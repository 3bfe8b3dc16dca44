#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Button;
class Node;
class UiImage;
class UiText;
}  // namespace engine

// One owned core kind in a list: names, copy count, icon, rarity frame and a hover box with its
// description. Rows without a page (CoreCtl) have no seat action.
class CoreReadyHaveItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> MinNameText;
  engine::Handle<engine::UiText> NameText;
  engine::Handle<engine::UiText> DesText;
  engine::Handle<engine::UiText> CoreNumText;
  CoreEffectEnum CoreItem = CoreEffectEnum::none;
  engine::Handle<engine::Node> PopBox;
  engine::Handle<engine::Behaviour> GroudCtl;
  engine::Handle<engine::Behaviour> CoreCtl;
  engine::Handle<engine::Button> SetBtn;
  engine::Handle<engine::UiImage> CoreImage;
  std::vector<engine::Handle<engine::Node>> CoreBGList;

  void InitData(CoreEffectEnum core);
  void SetThisCore();
  void BackThisCore() {}
  void CoreMouseEnter();
  void CoreMouseExit();

  static void Bind(engine::Binder<CoreReadyHaveItem>& b);
};
