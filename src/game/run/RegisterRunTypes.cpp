/*
 * Enters the run's components in the shared type registry, all those listed here at the display
 * order, then calls the registration functions of the rewards, progress and info parts.
 */
#include "game/run/RegisterRunTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/battle/UpdateOrder.h"
#include "game/run/info/RegisterInfoTypes.h"
#include "game/run/lineup/EditCardBoxControll.h"
#include "game/run/lineup/ResetCardSkillItem.h"
#include "game/run/progress/RegisterProgressTypes.h"
#include "game/run/rewards/RegisterRunTypes.h"
#include "game/run/start/ChooseEffectCardControll.h"
#include "game/run/start/ChooseEffectCardItem.h"
#include "game/run/start/WarrSkillItem.h"
#include "game/run/winlose/DamageInfoItem.h"
#include "game/run/winlose/WinloseBoxControll.h"

// The string is the name the registry knows a type by, so renaming a class does not rename its
// entry.
void RegisterRunTypes() {
  auto& types = engine::TypeRegistry::Instance();
  types.Register<ChooseEffectCardControll, engine::Behaviour>("ChooseEffectCardControll", battle_order::kDisplay);
  types.Register<ChooseEffectCardItem, engine::Behaviour>("ChooseEffectCardItem", battle_order::kDisplay);
  // This class has no include of its own name; it comes in through one of the headers above, so an
  // include that seems unused may be needed here.
  types.Register<ChooseEffectCardSeasonItem, engine::Behaviour>("ChooseEffectCardSeasonItem", battle_order::kDisplay);
  types.Register<WarrSkillItem, engine::Behaviour>("WarrSkillItem", battle_order::kDisplay);
  types.Register<WinloseBoxControll, engine::Behaviour>("WinloseBoxControll", battle_order::kDisplay);
  types.Register<DamageInfoItem, engine::Behaviour>("DamageInfoItem", battle_order::kDisplay);
  types.Register<EditCardBoxControll, engine::Behaviour>("EditCardBoxControll", battle_order::kDisplay);
  types.Register<ResetCardSkillItem, engine::Behaviour>("ResetCardSkillItem", battle_order::kDisplay);
  // These three register their own types and choose their own orders.
  RegisterRewardPageTypes();
  RegisterProgressTypes();
  RegisterInfoTypes();
}
