/*
 * Enters the behaviours of the level strip, the in-run story and the core page in the engine's
 * type registry, so that they can be found by name. Each entry ties a class to its name, to
 * Behaviour as its base and to the display step of the battle's update order.
 */
#include "game/run/progress/RegisterProgressTypes.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include "engine/core/TypeRegistry.h"
#include "game/battle/UpdateOrder.h"
#include "game/run/cores/CoreIsSetItem.h"
#include "game/run/cores/CoreNewInfoItem.h"
#include "game/run/cores/GameCoreControll.h"
#include "game/run/cores/GameCoreSeasonItem.h"
#include "game/run/cores/UPCoreItemInfo.h"
#include "game/run/progress/ChangeOpearPlayControll.h"
#include "game/run/progress/GamePlayStoryControll.h"
#include "game/run/progress/MiniLevelItem.h"
#include "game/run/progress/SetOpearWarrControll.h"
#include "game/run/shared/CoreListControll.h"
#include "game/run/shared/CoreReadyHaveItem.h"

void RegisterProgressTypes() {
  auto& types = engine::TypeRegistry::Instance();
  // The string repeats the class name exactly; when a class is renamed, the compiler does not
  // notice a string left behind.
  types.Register<ChangeOpearPlayControll, engine::Behaviour>("ChangeOpearPlayControll", battle_order::kDisplay);
  types.Register<MiniLevelItem, engine::Behaviour>("MiniLevelItem", battle_order::kDisplay);
  types.Register<GamePlayStoryControll, engine::Behaviour>("GamePlayStoryControll", battle_order::kDisplay);
  types.Register<SetOpearWarrControll, engine::Behaviour>("SetOpearWarrControll", battle_order::kDisplay);
  types.Register<GameCoreControll, engine::Behaviour>("GameCoreControll", battle_order::kDisplay);
  types.Register<CoreIsSetItem, engine::Behaviour>("CoreIsSetItem", battle_order::kDisplay);
  types.Register<CoreNewInfoItem, engine::Behaviour>("CoreNewInfoItem", battle_order::kDisplay);
  types.Register<GameCoreSeasonItem, engine::Behaviour>("GameCoreSeasonItem", battle_order::kDisplay);
  types.Register<UPCoreItemInfo, engine::Behaviour>("UPCoreItemInfo", battle_order::kDisplay);
  // Shared with the reward pages; registering twice keeps the first entry.
  types.Register<CoreReadyHaveItem, engine::Behaviour>("CoreReadyHaveItem", battle_order::kDisplay);
  // The core shop and the win's core choice also hold a CoreListControll and call its InitCoreList
  // when their box of owned cores opens, so this type is not private to the core page.
  types.Register<CoreListControll, engine::Behaviour>("CoreListControll", battle_order::kDisplay);
}
