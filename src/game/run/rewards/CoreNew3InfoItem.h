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
class GetNew3CoreControll;

// One core offer: names, description (also in its hover box), icon and rarity frame. On the win's
// core page it marks itself there; on the run-start choice it tells that page.
class CoreNew3InfoItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> MinNameText;
  engine::Handle<engine::UiText> NameText;
  engine::Handle<engine::UiText> DesText;
  CoreEffectEnum CoreItem = CoreEffectEnum::none;
  engine::Handle<GetNew3CoreControll> CoreCtl;
  engine::Handle<engine::Behaviour> FirstCtl;
  engine::Handle<engine::Button> SetBtn;
  int CoreIndex = 0;
  engine::Handle<engine::Node> ChooseThis;
  engine::Handle<engine::UiImage> CoreImage;
  std::vector<engine::Handle<engine::Node>> CoreBgList;
  engine::Handle<engine::Node> PopBox;

  void InitData(CoreEffectEnum core);
  void SetThisCore();
  void SetThisCore2();
  void CoreMouseEnter();
  void CoreMouseExit();

  static void Bind(engine::Binder<CoreNew3InfoItem>& b);
};
