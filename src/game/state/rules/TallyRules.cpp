/*
 * Records each hit twice, as a running sum per damage kind and as an entry in an ordered list.
 */
#include "game/state/rules/TallyRules.h"

#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"

namespace {

void Add(DamageTally& dic, DamageLog& list, DamageTypeEnum type, int damage) {
  // The sum is changed in place through the pointer: hits of 5 and 7 of one kind leave 12.
  if (int* sum = dic.Find(type)) *sum = exact::Sum(*sum, damage);
  else dic.Set(type, damage);
  list.emplace_back(type, damage);
}

}  // namespace

void TallyRules::AddWarrThisTurnDamage(DamageTypeEnum damageType, int damage) {
  Add(BaseData::WarrThisTurnDamageDic, BaseData::WarrThisTurnDamageList, damageType, damage);
}

void TallyRules::AddMonsterThisTurnDamage(DamageTypeEnum damageType, int damage) {
  Add(BaseData::MonsterThisTurnDamageDic, BaseData::MonsterThisTurnDamageList, damageType, damage);
}
