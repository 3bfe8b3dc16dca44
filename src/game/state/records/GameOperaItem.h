#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"

// One row of the opera table, keyed by OperaID.
struct GameOperaItem {
  std::string uniqueID;
  GameWarrOpearEnum OperaID = GameWarrOpearEnum::none;  // parsed from uniqueID by InitData
  std::string OperaName;
  std::string OperaDes;
  std::string OperaSkinModelID;          // worn by the lead while the opera is active
  std::string OpearCoreWarrID;           // card id of the lead the opera needs
  std::vector<std::string> OpearWarrList;  // card ids that must all be in the team
  std::string OpearSkillString;
  WarriorSkillEnum OpearSkill = WarriorSkillEnum::none;  // parsed from OpearSkillString

  // Parses uniqueID and OpearSkillString; throws std::invalid_argument naming the column and value.
  void InitData();

  static auto JsonFields() {
    using R = GameOperaItem;
    return std::make_tuple(JsonKey("uniqueID", &R::uniqueID), JsonKey("OperaName", &R::OperaName),
                           JsonKey("OperaDes", &R::OperaDes), JsonKey("OperaSkinModelID", &R::OperaSkinModelID),
                           JsonKey("OpearCoreWarrID", &R::OpearCoreWarrID),
                           JsonKey("OpearWarrList", &R::OpearWarrList),
                           JsonKey("OpearSkillString", &R::OpearSkillString));
  }
};
