#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

// One row of the damage statistics: a kind of damage, its amount and its share of the side's total.
class DamageInfoItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> DamageText;
  engine::Handle<engine::UiImage> DamageFillIcon;

  // persontype 1: the warriors' side, 2: the monster's; any other fills nothing.
  void InitDamageInfoItem(DamageTypeEnum damageType, int damage, int persontype);

  static void Bind(engine::Binder<DamageInfoItem>& b);
};
