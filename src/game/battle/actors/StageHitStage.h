#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/state/combat/HitStage.h"

class BallGroudBaseControll;
class MonsterGroudControll;
class MonsterHPCanvasView;

// The battle scene's side of a hit: the monster object taken when the hit began, the lead on the
// stage, the chorus members, the heart through the controller, and the pop-ups.
class StageHitStage : public combat::HitStage {
 public:
  // Valid() is false when the monster has no record: no hit can run then.
  explicit StageHitStage(MonsterGroudControll& monster);
  bool Valid() const { return record_ != nullptr; }

  MonsterInstInfo& Monster() override { return *record_; }
  WarriorInstInfo* Lead() override;
  int Overtime() const override;
  bool Stopped() const override;
  std::vector<int*> ChorusPools() override;
  void SendBackEmptyChorus() override;
  void HeartHit(int damage, int damagetype) override;
  void BigHitShake() override;
  void DestroyLeadPoem() override;
  void MonsterHealed(int amount) override;
  void MonsterHurt(const std::string& warrID, int hurt, int hurtType) override;

 private:
  MonsterHPCanvasView* Panel() const;
  engine::Handle<MonsterGroudControll> monster_;
  engine::Handle<BallGroudBaseControll> ctl_;
  std::shared_ptr<MonsterInstInfo> record_;
};
