/*
 * Registers ten behaviour types of the older board with the engine's type registry, each under a
 * string equal to its class name. Nine of them also pass an update order from battle_order: stage
 * for the grid items, projectile for the ball and line effects, display for the card and icon,
 * monster for the state and animation scripts.
 */
#include "game/battle/older/RegisterOlderBoardTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/battle/UpdateOrder.h"
#include "game/battle/older/AbilityIconItem.h"
#include "game/battle/older/BallBoomControll.h"
#include "game/battle/older/BallBoomControll2.h"
#include "game/battle/older/DrawLineRender.h"
#include "game/battle/older/GroudGridBackBtn.h"
#include "game/battle/older/GroudGridBoxItem.h"
#include "game/battle/older/GroudGridCoreItem.h"
#include "game/battle/older/MonsterAnimController.h"
#include "game/battle/older/MonsterStateController.h"
#include "game/battle/older/MonsterWillComeItem.h"

void RegisterOlderBoardTypes() {
  namespace o = battle_order;
  auto& r = engine::TypeRegistry::Instance();
  r.Register<GroudGridBoxItem, engine::Behaviour>("GroudGridBoxItem", o::kStage);
  r.Register<GroudGridBackBtn, engine::Behaviour>("GroudGridBackBtn", o::kStage);
  r.Register<GroudGridCoreItem, engine::Behaviour>("GroudGridCoreItem", o::kStage);
  r.Register<BallBoomControll, engine::Behaviour>("BallBoomControll", o::kProjectile);
  // Names BallBoomControll, registered just above, as its base instead of engine::Behaviour, and
  // is the one entry that passes no update order.
  r.Register<BallBoomControll2, BallBoomControll>("BallBoomControll2");
  r.Register<DrawLineRender, engine::Behaviour>("DrawLineRender", o::kProjectile);
  r.Register<MonsterWillComeItem, engine::Behaviour>("MonsterWillComeItem", o::kDisplay);
  r.Register<AbilityIconItem, engine::Behaviour>("AbilityIconItem", o::kDisplay);
  r.Register<MonsterStateController, engine::Behaviour>("MonsterStateController", o::kMonster);
  r.Register<MonsterAnimController, engine::Behaviour>("MonsterAnimController", o::kMonster);
}
