/*
 * Makes the battle classes known to the type registry and connects the rules to the monster on the
 * stage. Most entries give a base class and a frame order from battle_order, which settles who
 * updates first within a frame. The HUD and older board classes are added by their own functions,
 * and two hooks on StageMonster then let rule code read and hurt the monster without knowing its
 * class.
 */
#include "game/battle/RegisterBattleTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/battle/UpdateOrder.h"
#include "game/battle/actors/MainTheaterControll.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/actors/MonsterHPCanvasView.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/battle/fly/FlyMonAttackItem.h"
#include "game/battle/fly/FlyWarrAttackItem.h"
#include "game/battle/hud/RegisterHudTypes.h"
#include "game/battle/older/RegisterOlderBoardTypes.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/rules/MonsterRules.h"

void RegisterBattleTypes() {
  namespace o = battle_order;
  auto& r = engine::TypeRegistry::Instance();
  r.Register<BallGroudBaseControll, engine::Behaviour>("BallGroudBaseControll", o::kController);
  r.Register<BallGroudModeControll, BallGroudBaseControll>("BallGroudModeControll");
  r.Register<BallGroudBaseView, engine::Behaviour>("BallGroudBaseView", o::kView);
  r.Register<GuideControll, engine::Behaviour>("GuideControll", o::kView);
  r.Register<MainTheaterControll, engine::Behaviour>("MainTheaterControll", o::kStage);
  r.Register<SeePersonTalkItem, engine::Behaviour>("SeePersonTalkItem", o::kStage);
  r.Register<MonsterGroudControll, engine::Behaviour>("MonsterGroudControll", o::kMonster);
  r.Register<MonsterHPCanvasView, engine::Behaviour>("MonsterHPCanvasView", o::kDisplay);
  r.Register<MonsterPopHurtView, engine::Behaviour>("MonsterPopHurtView", o::kPopUp);
  r.Register<WarriorGroudControll, engine::Behaviour>("WarriorGroudControll", o::kWarrior);
  // The HP box shares the warriors' order, so it runs after the monster (200) and before the
  // projectiles (300).
  r.Register<HeroHPBoxControll, engine::Behaviour>("HeroHPBoxControll", o::kWarrior);
  r.Register<FlyMonAttackItem, engine::Behaviour>("FlyMonAttackItem", o::kProjectile);
  r.Register<FlyMonSingeAttackItem, engine::Behaviour>("FlyMonSingeAttackItem", o::kProjectile);
  r.Register<FlyWarrAttackItem, engine::Behaviour>("FlyWarrAttackItem", o::kProjectile);
  r.Register<FlyWarrSingeAttackItem, engine::Behaviour>("FlyWarrSingeAttackItem", o::kProjectile);
  RegisterHudTypes();
  RegisterOlderBoardTypes();

  // Gives null when no monster stands, which callers must test. The record still belongs to the
  // monster, so the pointer should not be kept past its life.
  StageMonster::SetRecordReader([](const StageMonster::Object& m) { return m ? m->MonInfo.get() : nullptr; });
  // A hit with no monster on the stage is dropped without an error.
  StageMonster::SetHurtHandler(
      [](const StageMonster::Object& m, const std::string& warrID, int num, int hurtType, DamageTypeEnum type) {
        if (m) m->MonsterBeHurt(warrID, num, hurtType, type);
      });
}
