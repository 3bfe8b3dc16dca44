#pragma once

#include <string>
#include <tuple>

#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"

// One equipment row for the lead's big attack, keyed by uniqueID ("Ne1" is chosen at every run start).
struct GameNeEquieItem {
  std::string uniqueID;
  std::string NeName;
  std::string NeDes;
  std::string NePoem;  // the poem the big attack flings with this equipment
  std::string NeEffect;
  WarriorSkillEnum NeEffectSkill = WarriorSkillEnum::none;  // parsed from NeEffect by InitData
  std::string UnlockTypeString;
  std::string UnlockValueString;  // an opera name for the opera rule, else a number
  WarrGameElementsUnlockEnum UnlockType = WarrGameElementsUnlockEnum::none;  // parsed from UnlockTypeString
  int UnlockValue = 0;  // UnlockValueString for the counting rules, 0 for the others

  // Parses NeEffect and the unlock rule; throws std::invalid_argument naming the column and value.
  void InitData();

  static auto JsonFields() {
    using R = GameNeEquieItem;
    return std::make_tuple(JsonKey("uniqueID", &R::uniqueID), JsonKey("NeName", &R::NeName),
                           JsonKey("NeDes", &R::NeDes), JsonKey("NePoem", &R::NePoem),
                           JsonKey("NeEffect", &R::NeEffect), JsonKey("UnlockTypeString", &R::UnlockTypeString),
                           JsonKey("UnlockValueString", &R::UnlockValueString));
  }
};
