#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"

// One row of the monster table. The row has no hit points of its own: they and the attack bonus come
// from the difficulty curves of the tuning record, read at the moment of the call.
struct MonsterBaseInfo {
  std::string uniqueID;
  std::string ModelID;
  std::string MonsterName;
  std::string MonBigSfx;
  std::string BigImage;
  int BaseAttack = 0;
  int MonsterAttackTime = 0;
  int UpPoint = 0;
  int MonsterType = 0;
  std::vector<std::string> BigSkillListString;
  std::vector<MonsterAbilityEnum> BigSkillList;  // built by InitMon
  std::vector<std::string> MonsterInPlayTalkList;
  std::vector<std::string> MonsterOutPlayTalkList;
  std::vector<std::string> MonsterBattleTalkList;

  // Builds BigSkillList from BigSkillListString; throws on a name that is no ability.
  void InitMon();

  // BaseAttack plus the attack curve at difficulty + kills.
  int CalAttack() const;
  // The hit-point curve one step further along than the attack curve.
  int CalMonBaseHP() const;

  static auto JsonFields() {
    using R = MonsterBaseInfo;
    return std::make_tuple(JsonKey("uniqueID", &R::uniqueID), JsonKey("ModelID", &R::ModelID),
                           JsonKey("MonsterName", &R::MonsterName), JsonKey("MonBigSfx", &R::MonBigSfx),
                           JsonKey("BigImage", &R::BigImage), JsonKey("BaseAttack", &R::BaseAttack),
                           JsonKey("MonsterAttackTime", &R::MonsterAttackTime), JsonKey("UpPoint", &R::UpPoint),
                           JsonKey("MonsterType", &R::MonsterType),
                           JsonKey("BigSkillListString", &R::BigSkillListString),
                           JsonKey("MonsterInPlayTalkList", &R::MonsterInPlayTalkList),
                           JsonKey("MonsterOutPlayTalkList", &R::MonsterOutPlayTalkList),
                           JsonKey("MonsterBattleTalkList", &R::MonsterBattleTalkList));
  }
};
