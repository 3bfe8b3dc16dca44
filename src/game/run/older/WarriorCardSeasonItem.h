#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class UiImage;
}
class WarriorCardItem;

// A small icon on an older roster card: the pointer over it opens the card's hover box.
class WarriorCardSeasonItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiImage> SeansonImage;
  GameSeasonEnum SeasonType{};
  engine::Handle<WarriorCardItem> CardItemCtl;

  void MouseEnter();
  void MouseExit();

  static void Bind(engine::Binder<WarriorCardSeasonItem>& b);
};
