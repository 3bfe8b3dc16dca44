#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class UiText;
class UiImage;
}  // namespace engine

// One stat row of the lead's or the monster's panel: label, value and the stat's icon.
class WarrOneInfoItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> InfoText;
  engine::Handle<engine::UiImage> InfoImage;
  WarrOneInfoTypeEnum InfoType = WarrOneInfoTypeEnum::none;

  void SetInfo(WarrOneInfoTypeEnum type, const std::string& value);

  static void Bind(engine::Binder<WarrOneInfoItem>& b);
};
