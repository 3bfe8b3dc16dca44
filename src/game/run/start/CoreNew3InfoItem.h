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
class ChooseEffectCardControll;

// One core offer: name, description, icon and rarity frame. On the win's core page it reports to
// CoreCtl (SetThisCore); in the run-start choice to FirstCtl (SetThisCore2).
class CoreNew3InfoItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> MinNameText, NameText, DesText;
  CoreEffectEnum CoreItem = CoreEffectEnum::none;
  engine::Handle<engine::Behaviour> CoreCtl;
  engine::Handle<ChooseEffectCardControll> FirstCtl;
  engine::Handle<engine::Button> SetBtn;
  int CoreIndex = 0;
  engine::Handle<engine::Node> ChooseThis;
  engine::Handle<engine::UiImage> CoreImage;
  std::vector<engine::Handle<engine::Node>> CoreBgList;

  void InitData(CoreEffectEnum core);
  void SetThisCore();
  void SetThisCore2();

  static void Bind(engine::Binder<CoreNew3InfoItem>& b);
};
