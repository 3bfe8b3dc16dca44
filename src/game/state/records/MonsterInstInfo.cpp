/*
 * Keeps a run monster's hit points and works out its fighting numbers. InitMons ties the record to
 * a table row and takes snapshots of hit points, attack interval, big skill and talk line; later
 * calls find the row again through BaseMonModelID. Attack, dodge, defence, crit and thorns are not
 * stored: they are computed per call from the row and the ability terms in BaseData, so they
 * follow the fight as it changes.
 */
#include "game/state/records/MonsterInstInfo.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Random.h"
#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/rules/GameUtilRules.h"

namespace {

using A = MonsterAbilityEnum;

using exact::ClampToInt;

}  // namespace

const MonsterBaseInfo& MonsterInstInfo::Row() const {
  const auto* row = BaseData::MonerDic.Find(BaseMonModelID);
  if (!row || !*row) throw std::out_of_range("monster \"" + uniqueID + "\": row \"" + BaseMonModelID + "\" is not in MonerDic");
  return **row;
}

// The row must have been through InitMon first, since the big skill is taken from the parsed
// BigSkillList.
void MonsterInstInfo::InitMons(const MonsterBaseInfo& mons, int sortnum) {
  // Must come first: CalMonHP finds its row through this id.
  BaseMonModelID = mons.uniqueID;
  MonTotalHP = CalMonHP();
  MonNowHP = CalMonHP();
  LastAttackTime = BaseData::MonsterNowTime();
  // Places 0 to 7 take the row's first big skill, 8 to 15 the second, so a row used late needs
  // two.
  std::size_t skill = sortnum > 7 ? 1 : 0;
  if (skill >= mons.BigSkillList.size())
    throw std::out_of_range("monster row \"" + mons.uniqueID + "\": BigSkillList has no item " + std::to_string(skill) +
                            " for run place " + std::to_string(sortnum));
  MyBigSkill = mons.BigSkillList[skill];
  WillAttackTime = mons.MonsterAttackTime;
  BadBuffList.clear();
  AbilityList.clear();
  GetRandomAddAbility(sortnum - 1);
  if (mons.MonsterBattleTalkList.empty())
    throw std::out_of_range("monster row \"" + mons.uniqueID + "\": MonsterBattleTalkList is empty");
  int count = static_cast<int>(mons.MonsterBattleTalkList.size());
  MyTalkPoem = mons.MonsterBattleTalkList[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

void MonsterInstInfo::RefreshMon() {
  // Both values are snapshots, so a moved curve reaches them when this runs; damage taken so far
  // is wiped.
  MonTotalHP = CalMonHP();
  MonNowHP = CalMonHP();
}

int MonsterInstInfo::UPMonsterHP(int num) {
  // The 64-bit sum cannot wrap. At 90 of 100, a heal of 30 stores 100 yet returns 30; a negative
  // num lowers the points, down to 0.
  std::int64_t healed = std::min<std::int64_t>(MonTotalHP, std::int64_t{MonNowHP} + num);
  MonNowHP = ClampToInt(std::max<std::int64_t>(0, healed));
  return num;
}

void MonsterInstInfo::ReduceMonHP(int num) {
  if (num <= 0) return;
  // Damage counts while the heart has points left; the cheat flag below kills on a positive hit
  // whatever the heart holds.
  if (BaseData::MidHeartNowNum > 0) MonNowHP = std::max(0, MonNowHP - num);
  if (BaseData::IsCheatAttack) MonNowHP = 0;
}

int MonsterInstInfo::CalMonHP() const { return Row().CalMonBaseHP(); }

int MonsterInstInfo::CalMonAttack() const { return Row().CalAttack(); }

int MonsterInstInfo::TotalMonAttack() const {
  std::int64_t a = CalMonAttack();
  // The percents are added up and applied once: terms of 20 and 30 act as one 50 and do not
  // compound.
  std::int64_t b = BaseData::GetMonsterAbilityTerm(A::UPMonAttack1);
  if (BaseData::CheckMonsterAbilityActive(A::ExtrasOutUPAttack))
    b += std::int64_t{BaseData::GetMonsterAbilityTerm(A::ExtrasOutUPAttack)} * BaseData::ChorusBackNum;
  b += BaseData::GetMonsterAbilityTerm(A::UPMonAttack2);
  b += BaseData::GetMonsterAbilityTerm(A::UPMonAttack3);
  return exact::ApplyPercent(a, b);
}

int MonsterInstInfo::CalMonBigAttack() const {
  const auto* row = BaseData::MonsterAbilityDic.Find(MyBigSkill);
  return row && *row ? (*row)->BigAttackNum() : 0;
}

// p gathers percents of speed: slowing effects subtract, hastening ones add, and the sum changes
// WillAttackTime in one step.
int MonsterInstInfo::MonNowAttackTime() const {
  std::int64_t p = 0;
  p -= BaseData::WarrCoreTerm(CoreEffectEnum::SlowMonAttackTime);
  if (BaseData::IsStartUp) p -= BaseData::WarrCoreTerm(CoreEffectEnum::StartUPSlowMonster);
  p += BaseData::WarrCoreTerm(CoreEffectEnum::FastMonAttackTime);
  if (BaseData::CheckCoreEffectActive(CoreEffectEnum::CoreMin30SlowMonster)) {
    // Cross-multiplying avoids a rounded division: with 30 % and a maximum of 200, 6000 >= heart *
    // 100 holds from 60 down.
    const int heartPercent = BaseData::WarrCoreTerm(CoreEffectEnum::CoreMin30SlowMonster, 0);
    // The heart at or below heartPercent % of its maximum (a missing slow number slows by 0).
    if (std::int64_t{BaseData::MidHeartTotalMaxNum()} * heartPercent >= std::int64_t{BaseData::MidHeartNowNum} * 100)
      p -= BaseData::WarrCoreTerm(CoreEffectEnum::CoreMin30SlowMonster, 1);
  }
  if (BaseData::CheckMonsterAbilityActive(A::MonsterLowHPUPAttack)) {
    // With n[0] = 20, two stacks and 500 total points, the bonus starts at 200 points (40 %) and
    // adds n[2] twice.
    std::vector<int> n = BaseData::GetMonsterAbilityEffectList(A::MonsterLowHPUPAttack);
    std::int64_t k = BaseData::GetMonsterAbilityEffectNum(A::MonsterLowHPUPAttack);
    // The threshold percent grows with the stacks here (the damage rule of the ability does not).
    if (n.size() >= 3 && std::int64_t{n[0]} * MonTotalHP * k >= std::int64_t{MonNowHP} * 100) p += n[2] * k;
  }
  p += BaseData::SumMonsterAbilityTerms({A::UPMonAttackSpeed1, A::UPMonAttackSpeed2, A::UPMonAttackSpeed3});
  return GameUtilRules::CalculateAttackInterval(WillAttackTime, ClampToInt(p));
}

int MonsterInstInfo::CalMonDodge() const {
  return BaseData::SumMonsterAbilityTerms({A::UPMonDodge1, A::UPMonDodge2, A::UPDodgePoem1});
}

int MonsterInstInfo::CalMonDodgePoem() const {
  // This ability is the gate: without it the plain dodge terms give nothing here, though they
  // still count in CalMonDodge.
  if (!BaseData::CheckMonsterAbilityActive(A::UPDodgePoem1)) return 0;
  return BaseData::SumMonsterAbilityTerms({A::UPDodgePoem1, A::UPMonDodge1, A::UPMonDodge2});
}

int MonsterInstInfo::CalMonDefence() const {
  return BaseData::SumMonsterAbilityTerms({A::UPDefence1, A::UPDefence2, A::UPDefence3});
}

int MonsterInstInfo::CalMonRecoverByAttackNum() const {
  return BaseData::SumMonsterAbilityTerms({A::MonAttackRecoverHP, A::MonAttackRecoverHP2});
}

int MonsterInstInfo::CalMonRecoverBySecondNum() const {
  return BaseData::SumMonsterAbilityTerms({A::MonRecoverPercentHP1, A::MonRecoverPercentHP2, A::MonRecoverPercentHP3});
}

int MonsterInstInfo::CalMonCritiPercent() const {
  return BaseData::SumMonsterAbilityTerms(
      {A::MonNormalCritiPercent1, A::MonNormalCritiPercent2, A::MonNormalCritiPercent3});
}

int MonsterInstInfo::CalMonCritiNum() const {
  // 150 is the base before the ability terms; a term of 50 makes it 200.
  return 150 + BaseData::SumMonsterAbilityTerms(
                   {A::MonHaveNormalCritiAttack, A::MonHaveNormalCritiAttack2, A::MonHaveNormalCritiAttack3});
}

int MonsterInstInfo::CalMonThornsNum() const {
  std::int64_t thorns = 0;
  if (BaseData::CheckMonsterAbilityActive(A::ThornsToWarrDamage))
    thorns = exact::PercentOf(TotalMonAttack(), BaseData::GetMonsterAbilityTerm(A::ThornsToWarrDamage));
  thorns += BaseData::SumMonsterAbilityTerms(
      {A::ThornsToWarrDamagePoint1, A::ThornsToWarrDamagePoint2, A::ThornsToWarrDamagePoint3});
  return ClampToInt(thorns);
}
