/*
 * Resolves hits in both directions. A monster hit runs from MonPoemFlyDone through dodge, crit,
 * thorns and chorus to MonsterDoAttack, which strikes the heart; a warrior hit runs from
 * WarrDoAttack to MonsterBeHurt, which lowers the monster's HP. Thorns cross the two paths, but
 * MonsterDoAttack never calls back into MonsterBeHurt, so they cannot bounce endlessly. Rolls are
 * drawn only when a chance applies, and a replayed hit depends on that order.
 */
#include "game/state/combat/Hits.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/combat/HitRolls.h"
#include "game/state/combat/HitStage.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace combat {

namespace {

constexpr int kBig = 1;
constexpr int kSingle = 3;

DamageTypeEnum MonsterDamageType(int damagetype) {
  return damagetype == kBig ? DamageTypeEnum::BigDamage : DamageTypeEnum::Singer;
}

// The chorus walk: returns the part of the hit that still reaches the heart (all of it, or 0).
int ThroughChorus(HitStage& stage, HitRolls& rolls, int a, bool* avoided) {
  WarriorInstInfo* lead = stage.Lead();
  if (auto chance = BaseData::BaoChorus4TwinLongChance(lead ? lead->WarrDodgeBigAttackNum() : 0);
      chance && rolls.Warrior() < *chance) {
    *avoided = true;
    return 0;
  }
  // c is what the pools must absorb, while a stays the unreduced hit. With c = 8 and pools 5 and
  // 6, the first drops to 0, the second to 3, and nothing reaches the heart. With pools 5 and 3,
  // both empty and the whole of a goes through, because a pool stops the hit only if it holds more
  // than what is left.
  int c = BaseData::HalveChorusDamage(BaseData::DefenceMoreDamage(a));
  for (int* pool : stage.ChorusPools()) {
    if (*pool == 0) continue;
    if (c < *pool) {
      *pool -= c;
      a = 0;
      break;
    }
    c -= *pool;
    *pool = 0;
  }
  stage.SendBackEmptyChorus();
  return a;
}

}  // namespace

int MonsterHitBase(const MonsterInstInfo& mon, int damagetype, int overtime) {
  const int a = damagetype == kSingle ? exact::MulDiv(mon.TotalMonAttack(), overtime, 1) : mon.CalMonBigAttack();
  // Weakness comes off after overtime: attack 10 at overtime 3 with weakness 4 gives 26, not 18.
  // The result can be zero or negative, which MonPoemFlyDone handles before the heart.
  return exact::Sum(a, -std::int64_t{BaseData::MonsterWeakAmount(mon)});
}

void MonPoemFlyDone(HitStage& stage, HitRolls& rolls, int damagetype, int CritiAttackNum) {
  MonsterInstInfo& mon = stage.Monster();
  int a = MonsterHitBase(mon, damagetype, stage.Overtime());

  // The lead's dodge: the big attack against the normal dodge, a single character against the big
  // one (this pairing is the game's).
  if (const WarriorInstInfo* lead = stage.Lead()) {
    const int chance = damagetype == kBig      ? lead->WarrDodgeNormalAttackNum()
                       : damagetype == kSingle ? lead->WarrDodgeBigAttackNum()
                                               : 0;
    // The roll must be strictly below the chance, so 30 dodges on 29 but not on 30.
    if (chance > 0 && rolls.Monster() < chance) {
      engine::Log::Info("闪避了");
      stage.Dodged();
      return;
    }
  }
  if (CritiAttackNum >= 1) a = exact::ApplyPercent(a, CritiAttackNum);
  a = BaseData::MonsterLowHPUPAttack(mon, a);

  // The warriors' thorns strike on every undodged hit; the monster's own thorns may answer and end
  // the game.
  if (BaseData::ThornsDamageActive()) {
    // Passed as a single hit so that the monster's own thorns can answer. The value of a is
    // already settled, so HP lost here does not change this hit's low-HP bonus.
    MonsterBeHurt(stage, "ThornsDamage", BaseData::ThornsDamageToMonster(), kSingle, DamageTypeEnum::ThornsDamage);
    if (stage.Stopped()) return;
  }

  // Testing a first keeps a hit already worn down to nothing from drawing the formation's dodge
  // roll or emptying pools.
  if (!stage.ChorusPools().empty() && a > 0 && !BaseData::IgnoreDefenceDamageActive()) {
    bool avoided = false;
    a = ThroughChorus(stage, rolls, a, &avoided);
    if (avoided) {
      engine::Log::Info("闪避了");
      stage.Dodged();
      return;
    }
    if (stage.Stopped()) return;
  }
  if (a <= 0) return;
  if (damagetype == kBig) stage.BigHitShake();
  MonsterDoAttack(stage, a, damagetype);
}

void MonsterDoAttack(HitStage& stage, int dam, int damagetype) {
  MonsterInstInfo& mon = stage.Monster();
  WarriorInstInfo* lead = stage.Lead();
  dam = BaseData::IgnoreDefenceDamage(dam);
  if (damagetype == kSingle) {
    if (int n = mon.CalMonRecoverByAttackNum(); n > 0) {
      mon.UPMonsterHP(n);
      stage.MonsterHealed(n);
    }
    // Single hits stop here, after the regen but before the tally and the heart; big hits instead
    // have their damage replaced below.
    if (BaseData::ZeroAttackMaxPoemDamageActive()) return;
  } else if (damagetype == kBig) {
    if (auto down = BaseData::AoGuangBigAttack2DownAttack(); down && lead)
      lead->DownAttack = exact::Sum(lead->DownAttack, *down);
    if (BaseData::FaHaiBigAttack2Active()) stage.DestroyLeadPoem();
    BaseData::ChenshimeiBigAttack2Swap(mon, BaseData::MidHeartNowNum);
    if (BaseData::ZeroAttackMaxPoemDamageActive()) dam = BaseData::MidHeartTotalMaxNum();
  }
  // Defence follows the big attack's replacement damage, so that value is subject to it too, and
  // the tally records the same number the heart receives.
  dam = BaseData::FlatDefence(dam, lead ? lead->NowDefence : 0);
  BaseData::AddMonsterThisTurnDamage(MonsterDamageType(damagetype), dam);
  stage.HeartHit(dam, damagetype);
}

int LeadSingleDamage(const WarriorInstInfo& lead, const MonsterInstInfo& mon, int overtime, int CritiAttackNum) {
  const int a = exact::MulDiv(lead.CalDamageToMonster(mon), overtime, 1);
  // Zero or a negative percent means no crit and leaves the overtime product as it is.
  return CritiAttackNum <= 0 ? a : exact::ApplyPercent(a, CritiAttackNum);
}

int LeadBigDamage(const WarriorInstInfo& lead, const MonsterInstInfo& mon, int overtime) {
  return exact::MulDiv(lead.CalBigDamageToMonster(mon), overtime, 1);
}

WarriorHitResult WarrDoAttack(HitStage& stage, HitRolls& rolls, const std::string& warrID, DamageTypeEnum type,
                              int HurtNum) {
  MonsterInstInfo& mon = stage.Monster();
  WarriorHitResult result;
  if (type == DamageTypeEnum::Singer) {
    const int dodge = mon.CalMonDodge();
    if (dodge > 0 && rolls.Monster() < dodge) result.dodged = true;
  } else if (type == DamageTypeEnum::BigDamage) {
    const int dodge = mon.CalMonDodgePoem();
    // The Nezha check precedes the roll, so while it is active no roll is used up.
    if (dodge > 0 && !BaseData::NezhaBig5QianKunQuanActive() && rolls.Monster() < dodge) result.dodged = true;
  }
  if (result.dodged) return result;
  // The enum's number doubles as the hurt type, so thorns and the fixed hurt apply only to a type
  // numbered 3.
  result.dealt = MonsterBeHurt(stage, warrID, HurtNum, static_cast<int>(type), type);
  if (stage.Stopped()) return result;
  // Debuffs land after the damage, so they cannot affect the hit that brought them.
  if (type == DamageTypeEnum::Singer)
    for (const auto& [buff, numbers] : BaseData::SkillDebuffsForSingleHit()) mon.AddBadBuff(warrID, buff, numbers);
  return result;
}

int MonsterBeHurt(HitStage& stage, const std::string& warrID, int HurtNum, int HurtType, DamageTypeEnum damageType) {
  MonsterInstInfo& mon = stage.Monster();
  int h = BaseData::VulnerableHurt(mon, HurtNum);
  if (HurtType == kSingle) {
    if (int thorns = mon.CalMonThornsNum(); thorns > 0) {
      // Thorns strike before the monster loses HP and count as a single hit, so they also trigger
      // its regen. If they end the fight, this hit deals 0 and leaves no tally.
      MonsterDoAttack(stage, thorns, kSingle);
      if (stage.Stopped()) return 0;
    }
    // The fixed hurt replaces the vulnerability result but still passes through defence below.
    if (auto fixed = BaseData::Only1DamgeHalfHPHurt()) h = *fixed;
  }
  h = BaseData::FlatDefence(h, mon.CalMonDefence());
  if (damageType != DamageTypeEnum::none) BaseData::AddWarrThisTurnDamage(damageType, h);
  mon.ReduceMonHP(h);
  stage.MonsterHurt(warrID, h, HurtType);
  return h;
}

}  // namespace combat
