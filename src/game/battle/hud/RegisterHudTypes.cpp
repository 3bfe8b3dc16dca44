/*
 * Enters the battle display's component classes in the engine's shared type registry, each under
 * its class name as text and with an update order.
 */
#include "game/battle/hud/RegisterHudTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/battle/UpdateOrder.h"
#include "game/battle/actors/ChorusPreControll.h"
#include "game/battle/hud/CoreIconItem.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/battle/hud/MonsterBuffItem.h"
#include "game/battle/hud/WarrOneInfoItem.h"

void RegisterHudTypes() {
  auto& types = engine::TypeRegistry::Instance();
  // The chorus member has an update order of its own; the four display classes below share
  // kDisplay.
  types.Register<ChorusPreControll, engine::Behaviour>("ChorusPreControll", battle_order::kChorus);
  types.Register<GameBaseUIView, engine::Behaviour>("GameBaseUIView", battle_order::kDisplay);
  types.Register<WarrOneInfoItem, engine::Behaviour>("WarrOneInfoItem", battle_order::kDisplay);
  types.Register<MonsterBuffItem, engine::Behaviour>("MonsterBuffItem", battle_order::kDisplay);
  types.Register<CoreIconItem, engine::Behaviour>("CoreIconItem", battle_order::kDisplay);
}
