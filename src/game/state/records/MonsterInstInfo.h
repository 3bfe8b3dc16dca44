#pragma once

#include <string>
#include <vector>

#include "game/state/Enums.h"
#include "game/state/records/MonsterAbilityEntry.h"
#include "game/state/records/MonsterBadBuffEntry.h"

struct MonsterBaseInfo;

// One monster of the current run (sixteen per run, one per place). Every ability term of its numbers
// reads the monster that stands on the stage (see StageMonster in rules/MonsterRules.h), whichever
// record the number is asked of; between fights no ability counts.
//
// Hit points and numbers: MonsterInstInfo.cpp. Abilities and debuffs: rules/AbilityRules.cpp.
struct MonsterInstInfo {
  std::string uniqueID;
  std::string BaseMonModelID;
  int MonNowHP = 1;
  int MonTotalHP = 1;
  int WillAttackTime = 1;
  int LastAttackTime = 0;
  std::string MyTalkPoem;
  MonsterAbilityEnum MyBigSkill = MonsterAbilityEnum::none;
  std::vector<MonsterBadBuffEntry> BadBuffList;
  std::vector<MonsterAbilityEntry> AbilityList;

  // Fills the record for run place sortnum (0 to 15) from its row.
  void InitMons(const MonsterBaseInfo& mons, int sortnum);
  // Hit points for the current kill count, full.
  void RefreshMon();
  // Heals up to the maximum; returns num as asked, not the amount healed.
  int UPMonsterHP(int num);
  void ReduceMonHP(int num);
  // End-of-fight hook; nothing to do.
  void TurnEndDown() {}

  int CalMonHP() const;
  int CalMonAttack() const;
  int TotalMonAttack() const;
  int CalMonBigAttack() const;
  int MonNowAttackTime() const;
  int CalMonDodge() const;
  int CalMonDodgePoem() const;
  int CalMonDefence() const;
  int CalMonRecoverByAttackNum() const;
  int CalMonRecoverBySecondNum() const;
  int CalMonCritiPercent() const;
  int CalMonCritiNum() const;
  int CalMonThornsNum() const;

  // Abilities and debuffs.
  void GetRandomAddAbility(int num);
  void RefreshAbility();
  void AddAbility(int rarenum, int abiNum);
  void AddOneAbility(MonsterAbilityEnum abilityID);
  void AddBadBuff(const std::string& FromID, GameMonsterBuffEnum buffID, const std::vector<int>& numList);
  void RemoveBadBuff(GameMonsterBuffEnum buffID);
  // The poison tick; the stage monster runs it once a game second during the fight.
  void CheckBadBuffState();

  // The entries for one ability or debuff; nullptr when the monster holds none.
  const MonsterAbilityEntry* FindAbility(MonsterAbilityEnum ability) const;
  const MonsterBadBuffEntry* FindBadBuff(GameMonsterBuffEnum buff) const;

 private:
  const MonsterBaseInfo& Row() const;
};
