#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/state/Enums.h"

struct GameCoreEffectBaseItem;
struct GameCoreEffectInst;
struct WarrBaseInfo;
struct WarriorInstInfo;

// Cores: ownership, numbers, the draw of offers and every core kind's rule.
//
// Every rule reads a kind's numbers n = GetCoreEffectNum(kind) after CheckCoreEffectActive(kind): the
// first owned copy's numbers, each times the number of owned copies. Where each kind acts:
//
//   TimeReduceCoreHP       heart loss per game second: TimeReduceCoreHPDamage; attack: CalMuliAttack
//   SlowMonAttackTime      MonsterInstInfo::MonNowAttackTime
//   FastMonAttackTime      MonsterInstInfo::MonNowAttackTime; attack: CalMuliAttack
//   GetTicketUP            EconomyRules::TurnGetTicketNum
//   RecoverEffectUP(2)     EconomyRules::UPCoreHP
//   CoreDown50UPAttack     heart maximum: EconomyRules::MidHeartTotalMaxNum; attack: CalMuliAttack
//   EneryLowAndUPAttack    CalAddMuliAttack
//   CoreMin30SlowMonster   MonsterInstInfo::MonNowAttackTime
//   AddWarriorLuckNum(2)   SkillRules::AddNormalCritiAttackChance, WarriorInstInfo::BaseBigCritePercent,
//                          GameUtilRules::WarriorGetRandomNum
//   StealHPMax             StealHPMaxOnSingleHit
//   UPCriticalDamage1/2    SkillRules::AddNormalCritiAttackDamage, WarriorInstInfo::BaseBigCriteNum,
//                          WarriorInstInfo::CalBigDamageToMonster
//   DpsDownPoemUPAttack    big attack: WarrBaseInfo::CalBigBaseDamage; attack: CalMuliAttack
//   UPAttackSpeedLevel1-3  WarrBaseInfo::WarrModelAttackTime, WarriorInstInfo::WarrNowAttackTimePercent
//   UPAttackNumLevel1-4    CalMuliAttack
//   UPBigAttack1-4         WarrBaseInfo::CalBigBaseDamage
//   UPCoreHP1-3            EconomyRules::MidHeartTotalMaxNum
//   DodgeUP1/2             WarriorInstInfo::WarrDodgeNormalAttackNum, WarrDodgeBigAttackNum
//   UpDefnce1/2            WarriorInstInfo::TotalDefenceMaxNum
//   StartUPAttackSpeed     WarriorInstInfo::WarrNowAttackTimePercent
//   StartUPHeal            StartUPHealAmount
//   StartUPSlowMonster     MonsterInstInfo::MonNowAttackTime
//   StartUPAttack          CalMuliAttack
//   StartUPTimeAdd         StartUpWindowTicks
//   StartUPDefenceDouble   HalveChorusDamage
//   TurnEndUPHP, TurnEndUPAttack, TurnEndUPBigAttack      ApplyTurnEndCores
//   DoBigAddBigDamage      DoBigAddBigDamageApply
//   DoBigAddHeal           DoBigAddHealAmount
//   DoBigAddDefence        DoBigAddDefenceRefill
//   DoBigAddAttack         DoBigAddAttackApply
//   DefenceUP100, DefenceUP50                             EconomyRules::ChorusDefenceNum
//   DefenceDouble          HalveChorusDamage
//   DodgeUP3, UpDefnce3, DoBigAddCritPercent, RecoverDefenceAndCore, HalfDebuffEffect, AddToMonBuffTime:
//                          no effect; owning them changes only the core lists.
//
// Seats (SetGameCoreList, SitSeason) only order the core page; a core acts once owned.
struct CoreRules {
  // --- Ownership and numbers
  static bool CheckCoreEffectActive(CoreEffectEnum eff);
  // The first owned copy's numbers, each times the number of owned copies; empty when not owned.
  static std::vector<int> GetCoreEffectNum(CoreEffectEnum eff);
  // Number i of an owned kind (0 when the list is shorter); nothing when the kind is not owned. Reads
  // the copies in place: the per-hit lookups build no list.
  static std::optional<int> OwnedCoreNum(CoreEffectEnum eff, std::size_t i = 0);

  // --- The lead's attack multipliers; the warrior is not read. Computed exactly and returned as the
  // nearest float: 1 exactly with no core and no opera, 0 exactly for the additive one.
  static float CalAddMuliAttack(const WarriorInstInfo& warr);
  static float CalMuliAttack(const WarriorInstInfo& warr);
  // CalAddMuliAttack + CalMuliAttack in hundredths, rounded once from the exact value, halves to even.
  static int LeadAttackMultiplierHundredths();

  // --- Offers
  // A kind for an offer, drawn uniformly from GetNewCoreRandList among the entries the current lead
  // may get (CoreCanBeDrawn); owned kinds can come again. When no entry can be drawn (an empty list,
  // every kind excluded or without a row) it logs a warning and returns CoreEffectEnum::none: callers
  // then make no offer. The draw is bounded: after many rejected draws it picks directly among the
  // drawable entries.
  static CoreEffectEnum GetNewCore();
  // The kind has a row, its row does not list its own kind in SameCoreList, and its NeedOpear is none
  // or the lead's opera (NowGameBaseOpear).
  static bool CoreCanBeDrawn(CoreEffectEnum kind);
  // The distinct kinds GetNewCore can return now, in list order (pages that want several different
  // offers can offer at most this many).
  static std::vector<CoreEffectEnum> DrawableCoreKinds();

  // A new owned copy of Model in seat Sit (-1 for none), appended to GameCoreHaveDic[Model.CoreID].
  // Logs "add core=" + kind + CoreMinName.
  static std::shared_ptr<GameCoreEffectInst> GetNewCoreInst(const GameCoreEffectBaseItem& Model, int Sit);

  // --- Rules that the battle applies (each nothing / 0 / unchanged when the kind is not owned)

  // TimeReduceCoreHP: heart HP lost once per game second of the attack phase: n[0] % of the effective
  // maximum, truncated.
  static std::optional<int> TimeReduceCoreHPDamage();
  // StealHPMax: when a single character of the lead lands: with chance n[1] % (WarriorGetRandomNum)
  // the heart's maximum rises by n[0] and the heart heals n[0]. Returns whether it fired.
  static bool StealHPMaxOnSingleHit();
  // StartUPHeal: heal once per game second while the start-up window is open.
  static std::optional<int> StartUPHealAmount();
  // StartUPTimeAdd: the start-up window in ticks, 3000 + n[0].
  static int StartUpWindowTicks();
  // DefenceDouble, then StartUPDefenceDouble while the start-up window is open: each halves (truncated)
  // the damage the chorus pools absorb.
  static int HalveChorusDamage(int poolDamage);
  // TurnEndUPHP, TurnEndUPAttack, TurnEndUPBigAttack, in this order, at every won fight: base heart
  // maximum + n[0]; lead card attack + n[0]; lead card big attack + n[0].
  static void ApplyTurnEndCores();
  // After each big attack of the lead, in this order:
  // DoBigAddBigDamage: the lead card's big attack + n[0].
  static void DoBigAddBigDamageApply(WarrBaseInfo& leadCard);
  // DoBigAddHeal: heal of n[0].
  static std::optional<int> DoBigAddHealAmount();
  // DoBigAddDefence: defence every chorus member on stage regains.
  static std::optional<int> DoBigAddDefenceRefill();
  // DoBigAddAttack: the lead's attack bonus on stage (UPAttack) + n[0].
  static void DoBigAddAttackApply(WarriorInstInfo& leadRecord);

  static constexpr int StartUpBaseWindowTicks = 3000;
};
