#pragma once

#include <cstddef>
#include <vector>

// The chance rolls a hit uses, behind one seam so that a recorded hit can be played again with the
// same rolls. The live source asks the game's generators (GameUtilRules).
class HitRolls {
 public:
  virtual ~HitRolls() = default;
  // MonsterGetRandomNum: the monster's dodge of warrior hits, the lead's dodge of monster hits.
  virtual int Monster();
  // WarriorGetRandomNum: luck-adjusted warrior chances (the formation's dodge).
  virtual int Warrior();

  // The live source.
  static HitRolls& Live();
};

// Notes every roll of a source as it is drawn, in order.
class RecordingRolls : public HitRolls {
 public:
  struct Roll {
    bool monster;
    int value;
  };
  explicit RecordingRolls(HitRolls& source) : source_(source) {}
  int Monster() override;
  int Warrior() override;
  std::vector<Roll> rolls;

 private:
  HitRolls& source_;
};

// Hands out recorded rolls in order; a roll of the wrong kind or past the end reads 99 (the roll that
// makes no chance below 100 succeed) and marks the replay as off.
class ReplayRolls : public HitRolls {
 public:
  explicit ReplayRolls(std::vector<RecordingRolls::Roll> rolls) : rolls_(std::move(rolls)) {}
  int Monster() override { return Next(true); }
  int Warrior() override { return Next(false); }
  bool Off() const { return off_; }
  bool AllUsed() const { return next_ == rolls_.size(); }

 private:
  int Next(bool monster);
  std::vector<RecordingRolls::Roll> rolls_;
  std::size_t next_ = 0;
  bool off_ = false;
};
