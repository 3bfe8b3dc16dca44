/*
 * Holds the kind shown in one seat and the handles to its texts, button and core page, which Bind
 * registers by name.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Button;
class UiText;
}  // namespace engine
class GameCoreControll;

// A seated core on the core page, with its unseat button.
class CoreIsSetItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> MinNameText;
  engine::Handle<engine::UiText> NameText;
  engine::Handle<engine::UiText> DesText;
  // Stays none until InitData sets it; BackThisCore sends whatever is stored here.
  CoreEffectEnum CoreItem = CoreEffectEnum::none;
  engine::Handle<GameCoreControll> CoreCtl;
  // May be unset: InitData checks it before showing or hiding the button.
  engine::Handle<engine::Button> BackBtn;

  void InitData(CoreEffectEnum core, bool ShowBackBtn);
  void BackThisCore();

  static void Bind(engine::Binder<CoreIsSetItem>& b);
};
