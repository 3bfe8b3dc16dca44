/*
 * Registers the info page and its row types with the engine's type registry, each under its class
 * name as a string, with Behaviour as base and the display update order. A renamed string no
 * longer matches whatever refers to the old one.
 */
#include "game/run/info/RegisterInfoTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/battle/UpdateOrder.h"
#include "game/run/info/BaoSkillItem.h"
#include "game/run/info/GameWarrCoreControll.h"
#include "game/run/info/NeSkillItem.h"
#include "game/run/info/NextMonAlilityItem.h"

void RegisterInfoTypes() {
  auto& types = engine::TypeRegistry::Instance();
  types.Register<GameWarrCoreControll, engine::Behaviour>("GameWarrCoreControll", battle_order::kDisplay);
  types.Register<NextMonAlilityItem, engine::Behaviour>("NextMonAlilityItem", battle_order::kDisplay);
  types.Register<NeSkillItem, engine::Behaviour>("NeSkillItem", battle_order::kDisplay);
  types.Register<BaoSkillItem, engine::Behaviour>("BaoSkillItem", battle_order::kDisplay);
}
