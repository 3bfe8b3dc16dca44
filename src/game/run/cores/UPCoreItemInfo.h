#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Node;
class UiText;
}  // namespace engine
class GameCoreControll;
struct GameCoreEffectInst;

// A level-up row for one owned core copy. No scene carries it: as it stands the level-up is free.
class UPCoreItemInfo : public engine::Behaviour {
 public:
  engine::Handle<GameCoreControll> CoreCtl;
  engine::Handle<engine::UiText> CoreMinNameText;
  engine::Handle<engine::UiText> CoreNameText;
  engine::Handle<engine::UiText> CoreNameFromDesText;
  engine::Handle<engine::UiText> CoreNameToDesText;
  std::shared_ptr<GameCoreEffectInst> CoreItem;
  engine::Handle<engine::Button> UpBtn;
  engine::Handle<engine::Button> FullUPBtn;
  engine::Handle<engine::Node> UpToBox;

  void InitCoreInfo();
  void ChooseThisUPCore();
  // No step left to take, or a step that would only drive a number at 0 further down.
  static bool IsFullyUpgraded(const GameCoreEffectInst& copy);

  static void Bind(engine::Binder<UPCoreItemInfo>& b);
};
