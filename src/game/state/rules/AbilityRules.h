#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "game/state/Enums.h"

struct MonsterInstInfo;

// Monster abilities and debuffs, read from the monster on the stage (StageMonster, MonsterRules.h).
// The ability and debuff operations of a run monster (MonsterInstInfo::AddOneAbility, ...) are defined in
// AbilityRules.cpp beside these lookups.
struct AbilityRules {
  // True when the monster on the stage has a as its big skill or holds an entry for it.
  static bool CheckMonsterAbilityActive(MonsterAbilityEnum a);
  // The entry's numbers; the row's numbers when a is only the big skill; empty when inactive.
  static std::vector<int> GetMonsterAbilityEffectList(MonsterAbilityEnum a);
  // The entry's stacks; 0 when inactive or only the big skill.
  static int GetMonsterAbilityEffectNum(MonsterAbilityEnum a);

  // The usual passive term: item 0 of a's numbers times its stacks; 0 when a is inactive.
  static int GetMonsterAbilityTerm(MonsterAbilityEnum a);
  // The terms of several abilities added up.
  static int SumMonsterAbilityTerms(std::initializer_list<MonsterAbilityEnum> abilities);

  // --- Named effects of the monster's abilities and debuffs on a hit. Percent steps are exact
  // (ExactNumbers.h), truncated toward zero as the rules say.

  // Flat defence, shared by the monster and the heart: with a defence of at least 1 a hit below it
  // deals 1, an equal hit deals 0 and a larger one loses the defence; below 1 the hit is unchanged.
  static int FlatDefence(int hit, int defence);

  // B_Weak: what the monster's attacks lose, the sum over its B_Weak entries of stacks x the row's
  // EffectNum[0].
  static int MonsterWeakAmount(const MonsterInstInfo& mon);
  // B_Vulnerability on a hit the monster takes: h + trunc(e % x stacks of h) per entry, and 1 more
  // when it holds an entry and the bonus added nothing (so 10 against nothing stays 10).
  static int VulnerableHurt(const MonsterInstInfo& mon, int hurt);
  // MonsterLowHPUPAttack: at or below [0] % of its total HP the monster hits [1] x stacks % harder.
  static int MonsterLowHPUPAttack(const MonsterInstInfo& mon, int attack);
  // DefenceMoreDamage: the chorus pools take [0] x stacks % more.
  static int DefenceMoreDamage(int poolDamage);
  // IgnoreDefenceDamage: the monster's hits pass the chorus; the heart takes [0] % less.
  static bool IgnoreDefenceDamageActive();
  static int IgnoreDefenceDamage(int damage);
  // ZeroAttackMaxPoemDamage: single characters never lower the heart; the big attack deals the heart
  // maximum.
  static bool ZeroAttackMaxPoemDamageActive();
  // AoGuangBigAttack2: what the lead's DownAttack gains per big attack ([1]); nothing when inactive.
  static std::optional<int> AoGuangBigAttack2DownAttack();
  // FaHaiBigAttack2: the big attack destroys the lead's poem item.
  static bool FaHaiBigAttack2Active();
  // ChenshimeiBigAttack2: a big attack landing while the monster has fewer HP than the heart swaps the
  // two. A monster already at 0 (waiting for removal) swaps nothing: its hits leave the heart alone.
  // Returns whether it swapped.
  static bool ChenshimeiBigAttack2Swap(MonsterInstInfo& mon, int& heartNow);

  // DownRecoverDefenceAndCoreEffect, then DownRecoverDefenceAndCoreEffect2 on the result: each cuts a
  // heal of the heart or a chorus pool by [0] x stacks %, the cut capped at 100 %, so a heal never
  // takes anything away. 100 under a 47 % cut is 53.
  static int DownRecoverCut(int amount);
  // Only1DamgeHalfHP: the HP a monster of totalHP starts at, totalHP x [1] / 100 (64-bit, truncated);
  // full HP, with a warning, when the ability holds fewer than two numbers.
  static int Only1DamgeHalfHPStartHP(int totalHP);
  // Only1DamgeHalfHP: every warrior single character and thorns hit deals [0] instead.
  static std::optional<int> Only1DamgeHalfHPHurt();
};
