#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Button;
class Node;
class UiText;
}  // namespace engine
class CoreListControll;
class CoreNew3InfoItem;

// The win's core choice: three different offers, re-rolls from the run's budget, take the marked
// one or decline all three for tickets; either way the win page takes over again.
class GetNew3CoreControll : public engine::Behaviour {
 public:
  engine::Handle<engine::Behaviour> WinloseCtl;
  std::vector<engine::Handle<CoreNew3InfoItem>> NewCoreItemList;
  CoreEffectEnum ChooseNewCore = CoreEffectEnum::none;
  engine::Handle<engine::Button> ExitNewCoreBoxBtn;
  engine::Handle<engine::Button> ReRollBtn;
  engine::Handle<engine::UiText> ReRollText;
  engine::Handle<CoreListControll> CoreCtl;
  engine::Handle<engine::Node> HaveCoreBox;
  engine::Handle<engine::UiText> NotChoosePiaoNumText;

  void ShowGetNewCoreBox();
  void ReRollCore();
  void SetNewCoreItem(CoreEffectEnum core);
  void CloseGetNewCoreBox();
  void NotChooseCore();
  void ShowHaveCoreBox();

  static void Bind(engine::Binder<GetNew3CoreControll>& b);
};
