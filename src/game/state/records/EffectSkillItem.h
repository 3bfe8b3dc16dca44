#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"

// One row of the warrior skill table, keyed by EffectID.
struct EffectSkillItem {
  std::string uniqueID;
  WarriorSkillEnum EffectID = WarriorSkillEnum::none;  // parsed from uniqueID by InitData
  std::string EffectName;
  std::string EffectDes;
  int effectRare = 0;
  int RandomType = 0;  // 2: the skill is also drawn as a random warrior skill
  std::vector<int> EffectMinNumList;
  std::vector<int> EffectMaxNumList;
  std::vector<int> EffectUPNumList;
  std::string EffectBuffIDString;
  GameMonsterBuffEnum EffectBuffID = GameMonsterBuffEnum::none;  // parsed from EffectBuffIDString

  static constexpr int RandomSkillType = 2;

  // Parses uniqueID and EffectBuffIDString; throws std::invalid_argument naming the column and value.
  void InitData();

  // EffectDes with the given numbers (and the debuff's own description) filled in and highlighted.
  // A placeholder without a number to fill it stays in the text.
  std::string GetSkillDes(const std::vector<int>& NumList) const;

  static auto JsonFields() {
    using R = EffectSkillItem;
    return std::make_tuple(JsonKey("uniqueID", &R::uniqueID), JsonKey("EffectName", &R::EffectName),
                           JsonKey("EffectDes", &R::EffectDes), JsonKey("effectRare", &R::effectRare),
                           JsonKey("RandomType", &R::RandomType), JsonKey("EffectMinNumList", &R::EffectMinNumList),
                           JsonKey("EffectMaxNumList", &R::EffectMaxNumList),
                           JsonKey("EffectUPNumList", &R::EffectUPNumList),
                           JsonKey("EffectBuffIDString", &R::EffectBuffIDString));
  }
};
