#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class UiText;
}  // namespace engine

// One ability icon on the next-monster card: its name, and its description in a hover box.
class AbilityIconItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> MinNameText;
  engine::Handle<engine::UiText> NameText;
  engine::Handle<engine::UiText> DesText;
  MonsterAbilityEnum AbilityItem = MonsterAbilityEnum::none;
  engine::Handle<engine::Node> PopBox;

  void InitData(MonsterAbilityEnum abil);
  void AbilityMouseEnter();
  void AbilityMouseExit();

  static void Bind(engine::Binder<AbilityIconItem>& b);
};
