#pragma once

#include <string>

#include "engine/core/OrderedDict.h"
#include "game/state/Enums.h"

struct WarrBaseInfo;
struct MonsterInstInfo;

// A warrior seated on the stage for one fight. Its battle values are computed on demand from its
// card, the owned cores, the tea-shop upgrades, the team's skills, the active opera and the monster on
// the stage; nothing is cached, so a change between two hits shows in the next hit.
struct WarriorInstInfo {
  std::string uniqueID;
  std::string BaseModelID;
  int NowHP = 1;
  int Rare = 1;
  int SitGroundNum = -1;
  int SitGroundSortID = -1;
  int SitGroundAreaID = -1;
  int MoreAttackNowNum = 0;
  int WarrBornTime = 0;
  int DownAttack = 0;
  int UPAttack = 0;
  bool IsInArena = false;
  GroudWarrMoveState WarrMoveState = GroudWarrMoveState::none;
  std::string MyTalkPoem;
  int NowDefence = 0;
  int TempUpAttackSpeed = 0;
  engine::OrderedDict<WarriorSkillEnum, int> WarrSkillLastTimeDic;

  // Readies the warrior for a fight. The card must already be owned (WarrHaveCardDic).
  void InitWarrInst(const WarrBaseInfo& card);

  // The owned card this warrior plays; throws std::out_of_range naming the id when it is not owned.
  WarrBaseInfo& Card() const;

  int TotalDefenceMaxNum() const;
  // Attack speed percent, 100 = no change.
  int WarrNowAttackTimePercent() const;
  // Attack interval in ticks.
  int WarrNowAttackTime() const;
  int MyCalBaseAttack() const;
  int TotalAttack() const;
  int BaseCritePercent() const;
  int BaseCriteNum() const;
  int BaseBigCritePercent() const;
  int BaseBigCriteNum() const;
  // Both judge the monster on the stage through the ability lookups; the argument is not read.
  int CalDamageToMonster(const MonsterInstInfo& Mon) const;
  int CalBigDamageToMonster(const MonsterInstInfo& Mon) const;
  // Applied to the monster's big attack.
  int WarrDodgeNormalAttackNum() const;
  // Applied to the monster's single characters; 0 without a DodgeMonsterAttack holder.
  int WarrDodgeBigAttackNum() const;
  std::string AttackDes() const;

  // The lead's attack multiplier in hundredths: CalAddMuliAttack + CalMuliAttack rounded once to two
  // decimals, halves to even; TotalAttack then takes the ceiling of the exact product.
  int AttackMultiplierHundredths() const;
};
