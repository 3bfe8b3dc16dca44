/*
 * Turns lists of member names and numbers into scoped int enums, with a constexpr name table for
 * each enum built from the same list, so the two cannot drift apart. A list feeds OPERA_ENUM and
 * is then undefined; parsing and formatting later scan the resulting EnumTable specialisation.
 * Renaming a member therefore changes the text that parses, while renumbering leaves the text
 * alone. Numbers belong to one enum only: zhameian is 2 in GameBaseOpearEnum but 4 in
 * GameWarrOpearEnum, so convert between them by name, not by cast. Zero is not a neutral value
 * everywhere: it is spring in GameSeasonEnum and idel in SkeletonMonsterState. Numbers may also
 * have gaps, as WarriorSkillEnum jumps from 41 to 51.
 */
#pragma once

#include "game/state/EnumTable.h"

// Every enum of the game. Member names are the texts of table columns and of the save file.

#define OPERA_WARR_ROLE_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(dpser, 1) \
  X(helper, 2) \
  X(tanker, 3)
// The list is expanded three times here: into enumerators (none = 0, dpser = 1 and so on), into
// the array size (0 +1 +1 +1 +1 = 4) and into entries such as {EnumType::dpser, "dpser"}. After
// that the list macro is no longer needed and can be undefined. The text "tanker" parses to 3,
// while "Tanker" and "3" give nothing, because only names are compared. A value outside the list,
// say 7, is written as "7", which ParseEnum then rejects by throwing, so such a value does not
// survive a round trip through text. The expansion ends in its own semicolon, and it specialises
// EnumTable, so it must stay at global scope.
OPERA_ENUM(WarrRoleEnum, OPERA_WARR_ROLE_ENUM_MEMBERS)
#undef OPERA_WARR_ROLE_ENUM_MEMBERS

#define OPERA_GROUD_WARR_MOVE_STATE_MEMBERS(X) \
  X(none, 0) \
  X(StartMove, 1) \
  X(Moveing, 2) \
  X(MoveDone, 3)
OPERA_ENUM(GroudWarrMoveState, OPERA_GROUD_WARR_MOVE_STATE_MEMBERS)
#undef OPERA_GROUD_WARR_MOVE_STATE_MEMBERS

#define OPERA_GAME_SEASON_ENUM_MEMBERS(X) \
  X(spring, 0) \
  X(summer, 1) \
  X(autumn, 2) \
  X(winter, 3)
OPERA_ENUM(GameSeasonEnum, OPERA_GAME_SEASON_ENUM_MEMBERS)
#undef OPERA_GAME_SEASON_ENUM_MEMBERS

#define OPERA_GAME_MONSTER_BUFF_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(B_Poison, 1) \
  X(B_Vulnerability, 2) \
  X(B_Slow, 3) \
  X(B_Weak, 4)
OPERA_ENUM(GameMonsterBuffEnum, OPERA_GAME_MONSTER_BUFF_ENUM_MEMBERS)
#undef OPERA_GAME_MONSTER_BUFF_ENUM_MEMBERS

#define OPERA_GAME_MONSTER_BUFF_TYPE_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(Bad, 1) \
  X(Good, 2)
OPERA_ENUM(GameMonsterBuffTypeEnum, OPERA_GAME_MONSTER_BUFF_TYPE_ENUM_MEMBERS)
#undef OPERA_GAME_MONSTER_BUFF_TYPE_ENUM_MEMBERS

#define OPERA_GAME_BASE_OPEAR_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(nezhanaohai, 1) \
  X(zhameian, 2) \
  X(baishezhuan, 3) \
  X(lianhuanji, 4)
OPERA_ENUM(GameBaseOpearEnum, OPERA_GAME_BASE_OPEAR_ENUM_MEMBERS)
#undef OPERA_GAME_BASE_OPEAR_ENUM_MEMBERS

#define OPERA_GAME_WARR_OPEAR_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(nezhanaohai, 1) \
  X(antianhui, 2) \
  X(qianyuanshan, 3) \
  X(zhameian, 4) \
  X(wushu, 5) \
  X(limao, 6) \
  X(baishezhuan, 7) \
  X(daoxiancao, 8) \
  X(duanqiao, 9) \
  X(lianhuanji, 10) \
  X(fengyiting, 11) \
  X(baimenlou, 12)
OPERA_ENUM(GameWarrOpearEnum, OPERA_GAME_WARR_OPEAR_ENUM_MEMBERS)
#undef OPERA_GAME_WARR_OPEAR_ENUM_MEMBERS

#define OPERA_GAME_PLAYER_CHOOSE_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(getcore, 1) \
  X(getwarr, 2) \
  X(getcoreshop, 3) \
  X(upwarr, 4) \
  X(getticket, 5) \
  X(gettea, 6) \
  X(activeopera, 7)
OPERA_ENUM(GamePlayerChooseEnum, OPERA_GAME_PLAYER_CHOOSE_ENUM_MEMBERS)
#undef OPERA_GAME_PLAYER_CHOOSE_ENUM_MEMBERS

#define OPERA_DAMAGE_TYPE_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(BigDamage, 1) \
  X(ThornsDamage, 2) \
  X(Singer, 3) \
  X(Chorus, 4) \
  X(Poison, 5)
OPERA_ENUM(DamageTypeEnum, OPERA_DAMAGE_TYPE_ENUM_MEMBERS)
#undef OPERA_DAMAGE_TYPE_ENUM_MEMBERS

#define OPERA_WARR_ONE_INFO_TYPE_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(WarrAttack, 1) \
  X(WarrBigAttack, 2) \
  X(WarrAttackSpeed, 3) \
  X(ChorusHP, 4) \
  X(ChorusNum, 5) \
  X(CritPercent, 6) \
  X(CritDamage, 7) \
  X(BigCritPercent, 8) \
  X(BigCritDamage, 9) \
  X(DodgePercent, 10) \
  X(DefenceNum, 11) \
  X(Recovery, 12) \
  X(Resistance, 13)
OPERA_ENUM(WarrOneInfoTypeEnum, OPERA_WARR_ONE_INFO_TYPE_ENUM_MEMBERS)
#undef OPERA_WARR_ONE_INFO_TYPE_ENUM_MEMBERS

#define OPERA_WARR_GAME_ELEMENTS_UNLOCK_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(opera, 1) \
  X(money, 2) \
  X(finishTurn, 3) \
  X(finishGame, 4)
OPERA_ENUM(WarrGameElementsUnlockEnum, OPERA_WARR_GAME_ELEMENTS_UNLOCK_ENUM_MEMBERS)
#undef OPERA_WARR_GAME_ELEMENTS_UNLOCK_ENUM_MEMBERS

#define OPERA_GAME_BAIKE_TYPE_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(opera, 1) \
  X(role, 2) \
  X(intro, 3) \
  X(monster, 4)
OPERA_ENUM(GameBaikeTypeEnum, OPERA_GAME_BAIKE_TYPE_ENUM_MEMBERS)
#undef OPERA_GAME_BAIKE_TYPE_ENUM_MEMBERS

#define OPERA_CAPABLE_ITEM_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(UPCoreHP, 1) \
  X(UPWarrAttack, 2) \
  X(AddAttackSpeed, 3) \
  X(AddDefence, 4) \
  X(UPBigAttack, 5) \
  X(UPCriticalDamage, 6) \
  X(ThornsDamage, 7) \
  X(DodgeMonsterAttack, 8) \
  X(HealHeart, 9) \
  X(AddNormalCritiAttack, 10) \
  X(TicketUP, 11) \
  X(ChorusHeal, 12) \
  X(DefenceUP, 13) \
  X(AddWarriorLuckNum, 14) \
  X(LifeSteal, 15) \
  X(PoisonAttack, 16) \
  X(VulnerabilityAttack, 17) \
  X(WeakMonsterAttack, 18)
OPERA_ENUM(CapableItemEnum, OPERA_CAPABLE_ITEM_ENUM_MEMBERS)
#undef OPERA_CAPABLE_ITEM_ENUM_MEMBERS

#define OPERA_GROUD_BOX_SEAT_STATE_MEMBERS(X) \
  X(none, 0) \
  X(Warrior, 1) \
  X(Monster, 2) \
  X(Core, 3)
OPERA_ENUM(GroudBoxSeatState, OPERA_GROUD_BOX_SEAT_STATE_MEMBERS)
#undef OPERA_GROUD_BOX_SEAT_STATE_MEMBERS

// Phases of one fight.
#define OPERA_GROUD_GAME_STATE_MEMBERS(X) \
  X(none, 0) \
  X(TurnStart, 1) \
  X(WarrEnter, 2) \
  X(WarrMove, 3) \
  X(WarriorAttack, 4) \
  X(WarriorDoAttack, 5) \
  X(RemoveObj, 6) \
  X(WarrOutArena, 7) \
  X(TurnDone, 8)
OPERA_ENUM(GroudGameState, OPERA_GROUD_GAME_STATE_MEMBERS)
#undef OPERA_GROUD_GAME_STATE_MEMBERS

// States of an older monster animation script; the member names are the texts it is given.
#define OPERA_SKELETON_MONSTER_STATE_MEMBERS(X) \
  X(idel, 0) \
  X(walk, 1) \
  X(attack, 2) \
  X(animation, 3)
OPERA_ENUM(SkeletonMonsterState, OPERA_SKELETON_MONSTER_STATE_MEMBERS)
#undef OPERA_SKELETON_MONSTER_STATE_MEMBERS

#define OPERA_WARRIOR_SKILL_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(BaiNiangziBigAttack, 1) \
  X(DiaochanBigAttack, 2) \
  X(NezhaBigAttack, 3) \
  X(BaozhengBigAttack, 4) \
  X(ThornsDamage, 5) \
  X(AddNormalCritiAttack, 6) \
  X(LifeSteal, 7) \
  X(DodgeMonsterAttack, 8) \
  X(ChorusBackAddAttack, 9) \
  X(ChorusBackBoom, 10) \
  X(ChorusBackClear, 11) \
  X(ChorusBackAgain, 12) \
  X(ChorusBackHeal, 13) \
  X(HealHeart, 14) \
  X(VulnerabilityAttack, 15) \
  X(WeakMonsterAttack, 16) \
  X(UPWarrAttack, 17) \
  X(AddAttackSpeed, 18) \
  X(MuliWarrAttack, 19) \
  X(AddDefence, 20) \
  X(HealDefense, 21) \
  X(SlowMonsterAttack, 22) \
  X(PoisonAttack, 23) \
  X(Opera_NeZha, 24) \
  X(Opera_AnTianHui, 25) \
  X(Opera_QianYuanShan, 26) \
  X(Opera_LianHuan, 27) \
  X(Opera_FengYiTing, 28) \
  X(Opera_ZhaMeiAn, 29) \
  X(Opera_LiMao, 30) \
  X(Opera_WuShu, 31) \
  X(Opera_BaiShe, 32) \
  X(Opera_DaoXianCao, 33) \
  X(NezhaBig2HunTianLing, 34) \
  X(NezhaBig3FengHuoLun, 35) \
  X(NezhaBig4JinZhuan, 36) \
  X(NezhaBig5QianKunQuan, 37) \
  X(NezhaBig6JiuLong, 38) \
  X(NezhaBig7YinJian, 39) \
  X(NezhaBig8YangJian, 40) \
  X(NezhaBig9LingLongDeng, 41) \
  X(BaoChorus1Line, 51) \
  X(BaoChorus2OneCircle, 52) \
  X(BaoChorus3Tail, 53) \
  X(BaoChorus4TwinLong, 54) \
  X(BaoChorus5HeLong, 55) \
  X(BaoChorus6CheSiMen, 56) \
  X(BaoChorus7KeyHead, 57) \
  X(BaoChorus8Fence, 58) \
  X(BaoChorus9HalfCircle, 59) \
  X(BaoChorus10MoveLine, 60)
OPERA_ENUM(WarriorSkillEnum, OPERA_WARRIOR_SKILL_ENUM_MEMBERS)
#undef OPERA_WARRIOR_SKILL_ENUM_MEMBERS

#define OPERA_CORE_EFFECT_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(TimeReduceCoreHP, 1) \
  X(SlowMonAttackTime, 2) \
  X(FastMonAttackTime, 3) \
  X(GetTicketUP, 4) \
  X(RecoverEffectUP, 5) \
  X(RecoverEffectUP2, 6) \
  X(CoreDown50UPAttack, 7) \
  X(EneryLowAndUPAttack, 8) \
  X(CoreMin30SlowMonster, 9) \
  X(AddWarriorLuckNum, 10) \
  X(AddWarriorLuckNum2, 11) \
  X(StealHPMax, 12) \
  X(UPCriticalDamage1, 13) \
  X(UPCriticalDamage2, 14) \
  X(DpsDownPoemUPAttack, 15) \
  X(UPAttackSpeedLevel1, 16) \
  X(UPAttackSpeedLevel2, 17) \
  X(UPAttackSpeedLevel3, 18) \
  X(UPAttackNumLevel1, 19) \
  X(UPAttackNumLevel2, 20) \
  X(UPAttackNumLevel3, 21) \
  X(UPAttackNumLevel4, 22) \
  X(UPBigAttack1, 23) \
  X(UPBigAttack2, 24) \
  X(UPBigAttack3, 25) \
  X(UPBigAttack4, 26) \
  X(UPCoreHP1, 27) \
  X(UPCoreHP2, 28) \
  X(UPCoreHP3, 29) \
  X(DodgeUP1, 30) \
  X(DodgeUP2, 31) \
  X(DodgeUP3, 32) \
  X(UpDefnce1, 33) \
  X(UpDefnce2, 34) \
  X(UpDefnce3, 35) \
  X(StartUPAttackSpeed, 36) \
  X(StartUPHeal, 37) \
  X(StartUPSlowMonster, 38) \
  X(StartUPAttack, 39) \
  X(StartUPTimeAdd, 40) \
  X(StartUPDefenceDouble, 41) \
  X(TurnEndUPHP, 42) \
  X(TurnEndUPAttack, 43) \
  X(TurnEndUPBigAttack, 44) \
  X(DoBigAddBigDamage, 45) \
  X(DoBigAddHeal, 46) \
  X(DoBigAddDefence, 47) \
  X(DoBigAddCritPercent, 48) \
  X(DoBigAddAttack, 49) \
  X(DefenceUP100, 50) \
  X(DefenceUP50, 51) \
  X(RecoverDefenceAndCore, 52) \
  X(DefenceDouble, 53) \
  X(HalfDebuffEffect, 54) \
  X(AddToMonBuffTime, 55)
OPERA_ENUM(CoreEffectEnum, OPERA_CORE_EFFECT_ENUM_MEMBERS)
#undef OPERA_CORE_EFFECT_ENUM_MEMBERS

#define OPERA_MONSTER_ABILITY_ENUM_MEMBERS(X) \
  X(none, 0) \
  X(FaHaiBigAttack, 1) \
  X(AoGuangBigAttack, 2) \
  X(DongZhuoBigAttack, 3) \
  X(ChenshimeiBigAttack, 4) \
  X(FaHaiBigAttack2, 5) \
  X(AoGuangBigAttack2, 6) \
  X(DongZhuoBigAttack2, 7) \
  X(ChenshimeiBigAttack2, 8) \
  X(WuchouBigAttack, 9) \
  X(QingYiBigAttack, 10) \
  X(XuShengBigAttack, 11) \
  X(MonsterLowHPUPAttack, 12) \
  X(DefenceMoreDamage, 13) \
  X(ThornsToWarrDamage, 14) \
  X(IgnoreDefenceDamage, 15) \
  X(Only1DamgeHalfHP, 16) \
  X(ExtrasOutUPAttack, 17) \
  X(UPMonAttack1, 18) \
  X(UPMonAttack2, 19) \
  X(UPMonAttack3, 20) \
  X(UPMonAttackSpeed1, 21) \
  X(UPMonAttackSpeed2, 22) \
  X(UPMonAttackSpeed3, 23) \
  X(UPMonDodge1, 24) \
  X(UPMonDodge2, 25) \
  X(UPDodgePoem1, 26) \
  X(MonAttackRecoverHP, 27) \
  X(MonAttackRecoverHP2, 28) \
  X(MonRecoverPercentHP1, 29) \
  X(MonRecoverPercentHP2, 30) \
  X(MonRecoverPercentHP3, 31) \
  X(MonSlowWarrAttack1, 32) \
  X(MonSlowWarrAttack2, 33) \
  X(MonSlowWarrAttack3, 34) \
  X(MonDefencePoemAttack1, 35) \
  X(MonDefencePoemAttack2, 36) \
  X(UPDefence1, 37) \
  X(UPDefence2, 38) \
  X(UPDefence3, 39) \
  X(DownWarrLuckNum, 40) \
  X(DownWarrLuckNum2, 41) \
  X(DownRecoverDefenceAndCoreEffect, 42) \
  X(DownRecoverDefenceAndCoreEffect2, 43) \
  X(MonHaveNormalCritiAttack, 44) \
  X(MonHaveNormalCritiAttack2, 45) \
  X(MonHaveNormalCritiAttack3, 46) \
  X(ThornsToWarrDamagePoint1, 47) \
  X(ThornsToWarrDamagePoint2, 48) \
  X(ThornsToWarrDamagePoint3, 49) \
  X(MonNormalCritiPercent1, 50) \
  X(MonNormalCritiPercent2, 51) \
  X(MonNormalCritiPercent3, 52) \
  X(ZeroAttackMaxPoemDamage, 53) \
  X(ZeroPoemUpAttack, 54)
OPERA_ENUM(MonsterAbilityEnum, OPERA_MONSTER_ABILITY_ENUM_MEMBERS)
#undef OPERA_MONSTER_ABILITY_ENUM_MEMBERS
