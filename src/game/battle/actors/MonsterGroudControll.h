#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateRef.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine
class BallGroudBaseControll;
class FlyMonAttackItem;
struct MonsterInstInfo;

// The one monster that fights: its looks and panel, its clocks (panel refresh, debuff tick and
// regeneration, attacks), its poem and single characters, every hit it deals (through the shared hit
// pipeline) and takes, and its removal.
class MonsterGroudControll : public engine::Behaviour {
 public:
  std::string MonsterID;
  std::shared_ptr<MonsterInstInfo> MonInfo;
  engine::Handle<BallGroudBaseControll> GroudCtl;
  int CheckInfoTime = 0;
  engine::Handle<engine::Node> DamTextTran;
  engine::Handle<engine::SkeletonAnimation> skeleton;
  engine::Handle<engine::SpriteRenderer> WarrIconTemp;
  engine::Handle<FlyMonAttackItem> flyMonPoemAttackItem;
  engine::TemplateRef FlyMonAttackPre, FlyMonSingeAttackPre;
  std::map<int, std::string> AttackTalkList;

  void InitMon();
  void Update() override;
  void StartPoemAttack();
  void MonSingerAttack();
  void DoneSingerAttack(int CritiAttackNum);
  void MonPoemFlyDone(int damagetype, int CritiAttackNum);
  void MonsterDoAttack(int dam, int damagetype);
  void MonsterBeHurt(const std::string& warrID, int HurtNum, int HurtType, DamageTypeEnum damageType);
  void AddBadBuff(const std::string& warrID, GameMonsterBuffEnum buffID, const std::vector<int>& numList);
  void RemoveBadBuff(GameMonsterBuffEnum buffID);
  void SlowMonAttackSpeed(int seconed);
  void MonsRemove();
  void LoseRemove();
  void RemoveThis();

  static void Bind(engine::Binder<MonsterGroudControll>& b);

 private:
  void RefreshPanel();
  bool warnedEmptyPoem_ = false;
};
