/*
 * Registers the older roster box, its cards, their season icons and its core rows as Behaviour
 * types, each under its class name.
 */
#include "game/run/older/RegisterOlderCardBoxTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/battle/UpdateOrder.h"
#include "game/run/older/CardBoxControll.h"
#include "game/run/older/CoreHaveItem.h"
#include "game/run/older/WarriorCardItem.h"
#include "game/run/older/WarriorCardSeasonItem.h"

void RegisterOlderCardBoxTypes() {
  auto& types = engine::TypeRegistry::Instance();
  // All four share one order value, so these calls do not rank the box before its rows.
  types.Register<CardBoxControll, engine::Behaviour>("CardBoxControll", battle_order::kDisplay);
  types.Register<WarriorCardItem, engine::Behaviour>("WarriorCardItem", battle_order::kDisplay);
  types.Register<WarriorCardSeasonItem, engine::Behaviour>("WarriorCardSeasonItem", battle_order::kDisplay);
  types.Register<CoreHaveItem, engine::Behaviour>("CoreHaveItem", battle_order::kDisplay);
}
