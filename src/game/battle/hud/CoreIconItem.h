#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class UiText;
class Button;
}  // namespace engine
class BallGroudModeControll;

// One owned-core icon: names and description in a hover box; while paused a click picks the core
// for a seat of the older board, and its back button frees the seat.
class CoreIconItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> MinNameText;
  engine::Handle<engine::UiText> NameText;
  engine::Handle<engine::UiText> DesText;
  CoreEffectEnum CoreItem = CoreEffectEnum::none;
  engine::Handle<engine::Node> PopBox;
  engine::Handle<BallGroudModeControll> GroudCtl;
  engine::Handle<engine::Node> ChooseMask;
  engine::Handle<engine::Button> BackBtn;

  void InitData(CoreEffectEnum kind);
  void CoreMouseEnter();
  void CoreMouseExit();
  void ChooseThisCore();
  void BackThisCore();

  static void Bind(engine::Binder<CoreIconItem>& b);
};
