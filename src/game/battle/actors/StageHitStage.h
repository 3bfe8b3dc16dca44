#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/state/Enums.h"
#include "game/state/combat/HitRolls.h"
#include "game/state/combat/HitStage.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarriorInstInfo.h"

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

  // Every number handed to the heart during this hit, in order.
  std::vector<int> heartHits;

 private:
  MonsterHPCanvasView* Panel() const;
  engine::Handle<MonsterGroudControll> monster_;
  engine::Handle<BallGroudBaseControll> ctl_;
  std::shared_ptr<MonsterInstInfo> record_;
};

// A record of one hit the stage dealt: what went in (kind, numbers, rolls, the monster's and the
// lead's state, the heart, the pools) and what came out. Tests install an observer to play the hits
// again through the shared pipeline; without one nothing is recorded.
struct StageHitRecord {
  bool monsterHit = false;  // the monster's hit (damagetype 1 or 3), else a warrior's
  int damagetype = 0;       // monster hit: 1 big, 3 single
  int critiAttackNum = 0;   // monster hit: its crit number
  DamageTypeEnum warriorType = DamageTypeEnum::none;
  int hurtNum = 0;  // warrior hit: the number handed to WarrDoAttack
  std::string warrID;
  MonsterInstInfo monster;  // before the hit
  std::optional<WarriorInstInfo> lead;
  int heartNow = 0;
  int overtime = 1;
  std::vector<int> pools;
  std::vector<RecordingRolls::Roll> rolls;
  // Out:
  std::vector<int> heartHits;
  int dealt = 0;
  bool dodged = false;

  using Observer = std::function<void(const StageHitRecord&)>;
  static Observer& Watch();
  // The record's inputs taken from a stage before its hit.
  static StageHitRecord Before(StageHitStage& stage);
};
