/*
 * Connects the combat functions to the live scene: they ask this object for the monster, lead and
 * chorus, and report heart damage, healing and pop-ups back through it. A stage is built for one
 * hit and holds the monster's record throughout, while the lead and chorus are looked up afresh on
 * each call. Callers check Valid and then Stopped before starting a hit. StageHitRecord copies the
 * state before a hit so that an observer can receive it.
 */
#include "game/battle/actors/StageHitStage.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/battle/actors/ChorusPreControll.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/actors/MonsterHPCanvasView.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/battle/fly/FlyWarrAttackItem.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/state/BaseData.h"
#include "game/state/records/MonsterInstInfo.h"

// The shared pointer keeps the record alive for the whole hit, even if the monster object drops
// its own.
StageHitStage::StageHitStage(MonsterGroudControll& monster)
    : monster_(&monster), ctl_(monster.GroudCtl), record_(monster.MonInfo) {}

WarriorInstInfo* StageHitStage::Lead() {
  const WarriorHandle& lead = BaseData::GameDpsWarrInst;
  return lead ? lead->WarrInfo.get() : nullptr;
}

// Without a controller the overtime value is 1, the same default that the warrior's damage calls
// use.
int StageHitStage::Overtime() const { return ctl_ ? ctl_->PlayUPAttack : 1; }

// Reports that no hit may go on: the game is over, the monster object is gone, or it no longer
// stands in the dictionary.
bool StageHitStage::Stopped() const {
  if (ctl_ && ctl_->IsGameOVer) return true;
  if (!monster_) return true;
  // Removed from the stage (killed or lost) though its object still waits to be destroyed.
  for (const auto& m : BaseData::MonsterObjectDic.Values())
    if (m.Get() == monster_.Get()) return false;
  return true;
}

// The pointers lead straight into the live members, so a write changes their hit points. Do not
// keep them past SendBackEmptyChorus, which can remove members.
std::vector<int*> StageHitStage::ChorusPools() {
  std::vector<int*> pools;
  for (const auto& member : BaseData::ChorusPreDic.Values())
    if (member) pools.push_back(&member->ChorusHPNum);
  return pools;
}

void StageHitStage::SendBackEmptyChorus() {
  // Sending a member back removes it (and may add new ones): walk a copy, last to first, and visit
  // only the members that were there when the walk began.
  const auto members = BaseData::ChorusPreDic.Values();
  for (auto it = members.rbegin(); it != members.rend(); ++it) {
    const auto& member = *it;
    if (!member || member->IsDestroyed()) continue;
    // A member with no hit points left still stays while IsStartAttack is not 0.
    if (member->ChorusHPNum <= 0 && member->IsStartAttack == 0) member->BackThisChorus();
  }
}

void StageHitStage::HeartHit(int damage, int damagetype) {
  // Stored before the controller test, so the list is complete even when no controller can take
  // the damage.
  heartHits.push_back(damage);
  if (!ctl_) return;
  if (ctl_->GroudView && ctl_->GroudView->BaseUIView) ctl_->GroudView->BaseUIView->ShowHurtBox(damage, damagetype);
  ctl_->DownCoreHPFn(damage);
}

void StageHitStage::BigHitShake() {
  if (ctl_) ctl_->RoundBeHurt();
}

void StageHitStage::DestroyLeadPoem() {
  const WarriorHandle& lead = BaseData::GameDpsWarrInst;
  if (!lead || !lead->flyWarrPoemItem) return;
  // The node is destroyed before the handle is cleared, because the handle is the way to reach it.
  // Clearing it lets StartPoemAttack create a new poem.
  lead->GetWorld().Destroy(&lead->flyWarrPoemItem->GetNode());
  lead->flyWarrPoemItem = nullptr;
}

MonsterHPCanvasView* StageHitStage::Panel() const {
  if (!ctl_ || !ctl_->GroudView || !ctl_->GroudView->BaseUIView) return nullptr;
  return ctl_->GroudView->BaseUIView->MonsterHPView.Get();
}

void StageHitStage::MonsterHealed(int amount) {
  if (MonsterHPCanvasView* panel = Panel()) panel->ShowHurtBox("CalMonRecoverByAttackNum", amount, 2);
}

void StageHitStage::MonsterHurt(const std::string& warrID, int hurt, int hurtType) {
  if (MonsterHPCanvasView* panel = Panel()) panel->ShowHurtBox(warrID, hurt, hurtType);
}

// One observer is shared by the whole program and is empty until assigned through this reference.
StageHitRecord::Observer& StageHitRecord::Watch() {
  static Observer observer;
  return observer;
}

StageHitRecord StageHitRecord::Before(StageHitStage& stage) {
  StageHitRecord r;
  r.monster = stage.Monster();
  if (WarriorInstInfo* lead = stage.Lead()) r.lead = *lead;
  r.heartNow = BaseData::MidHeartNowNum;
  r.overtime = stage.Overtime();
  // Copies the numbers rather than the pointers, so the hit cannot alter what was recorded.
  for (int* p : stage.ChorusPools()) r.pools.push_back(*p);
  return r;
}
