/*
 * Adds the reward pages' behaviours and the row items they use to the engine's type registry,
 * under names equal to their class names. The single function fetches the shared registry and
 * registers the classes one after another, with engine::Behaviour as their base.
 */
#include "game/run/rewards/RegisterRunTypes.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/UpdateOrder.h"
#include "game/run/rewards/CoreNew3InfoItem.h"
#include "game/run/rewards/CoreShopControll.h"
#include "game/run/rewards/CoreShopNewInfoItem.h"
#include "game/run/rewards/GetNew3CoreControll.h"
#include "game/run/rewards/GetNew3WarrControll.h"
#include "game/run/rewards/GetNew3WarrItem.h"
#include "game/run/rewards/WarrUPChooseControll.h"
#include "game/run/shared/CoreListControll.h"
#include "game/run/shared/CoreReadyHaveItem.h"
#include "game/run/shared/OperaActiveItem.h"
#include "game/run/shared/OperaWarrNameItem.h"
#include "game/run/shared/SeasonPopBox.h"
#include "game/run/shared/WarriorCardNewItem.h"

void RegisterRewardPageTypes() {
  auto& r = engine::TypeRegistry::Instance();
  // The types below share this order, so the value ranks none of them before another; a type that
  // has to update earlier or later needs a different one.
  const int order = battle_order::kView;
  // The name is plain text that the compiler does not compare with the class, so renaming a class
  // means changing both by hand.
  r.Register<CoreListControll, engine::Behaviour>("CoreListControll", order);
  r.Register<CoreReadyHaveItem, engine::Behaviour>("CoreReadyHaveItem", order);
  r.Register<WarriorCardNewItem, engine::Behaviour>("WarriorCardNewItem", order);
  r.Register<SeasonPopBox, engine::Behaviour>("SeasonPopBox", order);
  r.Register<OperaActiveItem, engine::Behaviour>("OperaActiveItem", order);
  r.Register<OperaWarrNameItem, engine::Behaviour>("OperaWarrNameItem", order);
  r.Register<GetNew3CoreControll, engine::Behaviour>("GetNew3CoreControll", order);
  r.Register<CoreNew3InfoItem, engine::Behaviour>("CoreNew3InfoItem", order);
  r.Register<CoreShopControll, engine::Behaviour>("CoreShopControll", order);
  r.Register<CoreShopNewInfoItem, engine::Behaviour>("CoreShopNewInfoItem", order);
  // The page and its card refer to each other by type: the page holds handles to its items, and an
  // item can find the page through its parents.
  r.Register<GetNew3WarrControll, engine::Behaviour>("GetNew3WarrControll", order);
  r.Register<GetNew3WarrItem, engine::Behaviour>("GetNew3WarrItem", order);
  r.Register<WarrUPChooseControll, engine::Behaviour>("WarrUPChooseControll", order);
}
