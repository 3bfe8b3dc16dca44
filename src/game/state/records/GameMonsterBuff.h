#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"

// One row of the debuff table, keyed by BuffID.
struct GameMonsterBuff {
  std::string uniqueID;
  GameMonsterBuffEnum BuffID = GameMonsterBuffEnum::none;  // parsed from uniqueID by InitData
  std::string BuffName;
  std::string BuffDes;
  std::string BuffBaseTypeString;
  GameMonsterBuffTypeEnum BuffBaseType = GameMonsterBuffTypeEnum::none;  // parsed from BuffBaseTypeString
  std::vector<int> EffectNum;

  // Parses uniqueID and BuffBaseTypeString; throws std::invalid_argument naming the column and value.
  void InitData();

  // BuffDes with [num1] and [num2] filled in as plain numbers.
  std::string GetBuffDes() const;

  static auto JsonFields() {
    using R = GameMonsterBuff;
    return std::make_tuple(JsonKey("uniqueID", &R::uniqueID), JsonKey("BuffName", &R::BuffName),
                           JsonKey("BuffDes", &R::BuffDes), JsonKey("BuffBaseTypeString", &R::BuffBaseTypeString),
                           JsonKey("EffectNum", &R::EffectNum));
  }
};
