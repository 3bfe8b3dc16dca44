/*
 * Turns a monster row's ability names into enum values and answers its attack and hit points from
 * the curves in BaseData at call time.
 */
#include "game/state/records/MonsterBaseInfo.h"

#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/records/TableColumnParse.h"

void MonsterBaseInfo::InitMon() {
  // Built aside and moved in at the end, so a bad name leaves the old BigSkillList whole.
  std::vector<MonsterAbilityEnum> skills;
  skills.reserve(BigSkillListString.size());
  for (std::size_t i = 0; i < BigSkillListString.size(); ++i)
    skills.push_back(ParseEnumColumn<MonsterAbilityEnum>("BigSkillListString[" + std::to_string(i) + "]",
                                                            BigSkillListString[i]));
  BigSkillList = std::move(skills);
}

int MonsterBaseInfo::CalAttack() const { return exact::Sum(BaseAttack, BaseData::GetMonsterAddAttack()); }

int MonsterBaseInfo::CalMonBaseHP() const { return BaseData::GetMonsterCurveHP(); }
