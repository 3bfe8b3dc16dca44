#pragma once

#include <string>
#include <vector>

#include "game/state/Enums.h"

// One owned copy of a core. The copies of a kind sit together, in the order gained, in
// BaseData::GameCoreHaveDic[kind]; only the first copy's numbers count (times the number of copies).
// A copy is made by CoreRules::GetNewCoreInst.
struct GameCoreEffectInst {
  CoreEffectEnum CoreID = CoreEffectEnum::none;
  std::string CoreDes;
  std::string CoreMinName;
  std::string EffectMoreAtti;
  std::vector<int> EffectNum;    // this copy's own numbers
  std::vector<int> EffectUpNum;  // this copy's additions per level
  int SitSeason = -1;            // seat 0 to 3 on the core page, -1 when not seated
  int Level = 0;                 // 1 once gained
  int LastRunTime = 0;           // game time at which the copy was gained into a seat

  // CoreDes with this copy's numbers.
  std::string EffDes() const;
  // CoreDes with the numbers after one more level; a missing per-level entry adds nothing.
  std::string UPEffDes() const;

  // One level up: each number grows by its per-level addition (a missing addition counts as 0).
  void UpCoreLevel();
  // Gives the copy's level back as energy when a seated copy is replaced; the copy stays owned.
  void RemoveCore();

  // EffectNum[i] + EffectUpNum[i] for every number, each addition 0 when missing.
  std::vector<int> NextLevelNumbers() const;
};
