#pragma once

#include <string>
#include <tuple>

#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"

// One chorus formation row, keyed by ChorusBlockingSkill.
struct ChorusBlockingItem {
  std::string uniqueID;
  WarriorSkillEnum ChorusBlockingSkill = WarriorSkillEnum::none;  // parsed from uniqueID by InitData
  std::string ChorusBlockingName;
  std::string ChorusBlockingDes;
  std::string ChorusBlockingUnlockTypeString;
  std::string ChorusBlockingUnlockValueString;  // an opera name for the opera rule, else a number
  WarrGameElementsUnlockEnum UnlockType = WarrGameElementsUnlockEnum::none;
  int UnlockValue = 0;  // the value for the counting rules, 0 for the others

  // Parses uniqueID and the unlock rule; throws std::invalid_argument naming the column and value.
  void InitData();

  static auto JsonFields() {
    using R = ChorusBlockingItem;
    return std::make_tuple(JsonKey("uniqueID", &R::uniqueID), JsonKey("ChorusBlockingName", &R::ChorusBlockingName),
                           JsonKey("ChorusBlockingDes", &R::ChorusBlockingDes),
                           JsonKey("ChorusBlockingUnlockTypeString", &R::ChorusBlockingUnlockTypeString),
                           JsonKey("ChorusBlockingUnlockValueString", &R::ChorusBlockingUnlockValueString));
  }
};
