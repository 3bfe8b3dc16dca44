#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class UiText;
}
class CardBoxControll;

// A row of the older box's full-cores view: an owned kind the drawn kind may replace in its seat.
class CoreHaveItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> MinNameText;
  engine::Handle<engine::UiText> NameText;
  engine::Handle<engine::UiText> DesText;
  CoreEffectEnum CoreItem = CoreEffectEnum::none;
  int SeatSortID = 0;
  engine::Handle<CardBoxControll> CardCtl;
  CoreEffectEnum NewCoreItem = CoreEffectEnum::none;

  void InitData(CoreEffectEnum core);
  void ChooseChangeCore();

  static void Bind(engine::Binder<CoreHaveItem>& b);
};
