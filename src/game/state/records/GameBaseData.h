/*
 * Holds the global tuning numbers, two monster lists indexed by progress and three text
 * dictionaries, and maps them to JSON keys. It has no parsing step of its own, so the values are
 * used as loaded.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/OrderedDict.h"
#include "game/state/JsonRecord.h"

// The global tuning record (one JSON object).
struct GameBaseData {
  using TextDict = engine::OrderedDict<std::string, std::string>;

  int MonNextTime = 0;
  int MonNextDownTime = 0;
  int MonNextMinTime = 0;
  int BallTurnTime = 0;
  int BallMinTurnTime = 0;
  int WarrBaseSpeed = 0;
  int MonsterTotalNum = 0;
  std::vector<int> SkillChooseNum;
  std::vector<int> MonsterHPList;         // monster HP by difficulty + kills
  std::vector<int> MonsterAddAttackList;  // monster attack bonus by difficulty + kills
  TextDict GameFaceDic;
  TextDict GameOperaDic;  // opera name on a warrior card, by GameBaseOpearEnum member name
  // Values are text, as in the other two dictionaries, so a reader that needs a number has to
  // convert it.
  TextDict GameOpearPlayNumDic;

  // A member missing from this tuple gets no JSON key, so a new field needs an entry here too. The
  // key texts, odd spellings included, are what the data is matched by; renaming a member must
  // leave its key alone.
  static auto JsonFields() {
    using R = GameBaseData;
    return std::make_tuple(JsonKey("MonNextTime", &R::MonNextTime), JsonKey("MonNextDownTime", &R::MonNextDownTime),
                           JsonKey("MonNextMinTime", &R::MonNextMinTime), JsonKey("BallTurnTime", &R::BallTurnTime),
                           JsonKey("BallMinTurnTime", &R::BallMinTurnTime),
                           JsonKey("WarrBaseSpeed", &R::WarrBaseSpeed),
                           JsonKey("MonsterTotalNum", &R::MonsterTotalNum),
                           JsonKey("SkillChooseNum", &R::SkillChooseNum), JsonKey("MonsterHPList", &R::MonsterHPList),
                           JsonKey("MonsterAddAttackList", &R::MonsterAddAttackList),
                           JsonKey("GameFaceDic", &R::GameFaceDic), JsonKey("GameOperaDic", &R::GameOperaDic),
                           JsonKey("GameOpearPlayNumDic", &R::GameOpearPlayNumDic));
  }
};
