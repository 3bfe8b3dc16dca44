#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"

// One row of the monster ability table, keyed by AbilityID.
struct MonsterAbilityItem {
  std::string uniqueID;
  MonsterAbilityEnum AbilityID = MonsterAbilityEnum::none;  // parsed from uniqueID by InitData
  std::string AbilityName;
  std::string AbilityDes;
  std::vector<int> AbilityEffectNum;
  int AbilityBaseType = 0;  // 2: a big attack, never drawn at random
  int AbilityBaseRare = 0;

  static constexpr int BigAttackType = 2;

  // Parses uniqueID; throws std::invalid_argument naming the column and value.
  void InitData();

  // Big-attack damage: the first number, grown by a tenth per monster killed so far.
  int BigAttackNum() const;
  // AbilityDes with its numbers filled in and highlighted.
  std::string EffDes() const;

  static auto JsonFields() {
    using R = MonsterAbilityItem;
    return std::make_tuple(JsonKey("uniqueID", &R::uniqueID), JsonKey("AbilityName", &R::AbilityName),
                           JsonKey("AbilityDes", &R::AbilityDes), JsonKey("AbilityEffectNum", &R::AbilityEffectNum),
                           JsonKey("AbilityBaseType", &R::AbilityBaseType),
                           JsonKey("AbilityBaseRare", &R::AbilityBaseRare));
  }
};
