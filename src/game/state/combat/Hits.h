#pragma once

#include <string>

#include "game/state/Enums.h"

class HitRolls;
struct MonsterInstInfo;
struct WarriorInstInfo;

// The arithmetic of every hit of a fight, in one place for the stage and the balance estimate:
// defence, vulnerability, weakness, crits, dodges, thorns, life steal, the chorus pools and the heart.
// Percent steps are exact (ExactNumbers.h). Each operation takes the stage (HitStage.h) and the rolls.
namespace combat {

class HitStage;

// --- The monster's hits on the player's side.

// The attack a monster hit starts from: TotalMonAttack x overtime for a single character (3), the big
// skill's number for the big attack (1, no overtime, 0 when the skill has no row); less its B_Weak.
int MonsterHitBase(const MonsterInstInfo& mon, int damagetype, int overtime);
// One monster hit arriving (a single character 3 or the big attack 1): the lead's dodge, the crit,
// low-HP rage, the warriors' thorns, the chorus pools, then MonsterDoAttack.
void MonPoemFlyDone(HitStage& stage, HitRolls& rolls, int damagetype, int CritiAttackNum);
// A monster hit reaching the heart (also the monster's thorns): the ignore-defence cut, the regen on
// a single hit, the big attack's side effects, the lead's defence, the tally, the heart.
void MonsterDoAttack(HitStage& stage, int dam, int damagetype);

// --- Hits the monster takes.

// The lead's single character: CalDamageToMonster x overtime, raised by the crit percent.
int LeadSingleDamage(const WarriorInstInfo& lead, const MonsterInstInfo& mon, int overtime, int CritiAttackNum);
// The lead's whole poem: CalBigDamageToMonster x overtime.
int LeadBigDamage(const WarriorInstInfo& lead, const MonsterInstInfo& mon, int overtime);

struct WarriorHitResult {
  bool dodged = false;
  int dealt = 0;  // after vulnerability and defence
};
// A warrior hit (Singer or BigDamage): the monster's dodge, MonsterBeHurt, and for single hits the
// skills' debuffs. The caller checks the monster's death afterwards.
WarriorHitResult WarrDoAttack(HitStage& stage, HitRolls& rolls, const std::string& warrID, DamageTypeEnum type,
                              int HurtNum);
// A hit the monster takes: vulnerability, its thorns back at the heart (hurt type 3), the fixed hurt
// of Only1DamgeHalfHP, its defence, the tally, its HP, the pop-up. Returns the damage dealt.
int MonsterBeHurt(HitStage& stage, const std::string& warrID, int HurtNum, int HurtType, DamageTypeEnum damageType);

}  // namespace combat
