#include "game/battle/hud/RegisterHudTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/battle/actors/ChorusPreControll.h"
#include "game/battle/hud/CoreIconItem.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/battle/hud/MonsterBuffItem.h"
#include "game/battle/hud/WarrOneInfoItem.h"

void RegisterHudTypes() {
  auto& types = engine::TypeRegistry::Instance();
  types.Register<WarrOneInfoItem, engine::Behaviour>("WarrOneInfoItem");
  types.Register<MonsterBuffItem, engine::Behaviour>("MonsterBuffItem");
}
