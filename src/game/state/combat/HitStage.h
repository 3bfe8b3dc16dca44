#pragma once

#include <string>
#include <vector>

struct MonsterInstInfo;
struct WarriorInstInfo;

namespace combat {

// What a hit needs of the stage it lands on. The battle scene answers with its screen objects; the
// balance estimate with plain numbers. The pipeline (Hits.h) holds the monster it was given at the
// start of a hit and asks Stopped() after every step that can end the game.
class HitStage {
 public:
  virtual ~HitStage() = default;

  // The monster of the fight, held for the whole hit.
  virtual MonsterInstInfo& Monster() = 0;
  // The lead's record; null when no lead stands (its dodge, defence and targets then count as 0).
  virtual WarriorInstInfo* Lead() = 0;
  // The overtime multiplier, 1 to 5.
  virtual int Overtime() const = 0;
  // The game has ended or the monster has left the stage: the rest of the hit does nothing.
  virtual bool Stopped() const = 0;

  // The chorus pools in walk order (members with an empty pool included); changed in place.
  virtual std::vector<int*> ChorusPools() = 0;
  // Sends back every member whose pool is empty and that is not flying at the monster, last first.
  virtual void SendBackEmptyChorus() = 0;

  // A hit reaches the heart: pop-up, the heart's loss (ignored while the monster stands at 0 HP) and
  // the game over at 0.
  virtual void HeartHit(int damage, int damagetype) = 0;
  // The big attack lands: the heart and the stage shake.
  virtual void BigHitShake() {}
  // FaHaiBigAttack2: the lead's poem item is destroyed.
  virtual void DestroyLeadPoem() {}
  // Pop-ups of the monster panel.
  virtual void MonsterHealed(int /*amount*/) {}
  virtual void MonsterHurt(const std::string& /*warrID*/, int /*hurt*/, int /*hurtType*/) {}
  // A hit was dodged (by the lead or the formation).
  virtual void Dodged() {}
};

}  // namespace combat
