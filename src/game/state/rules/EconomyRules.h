#pragma once

// The heart, tickets and tea: every change of the heart's HP and of the tickets goes through these,
// and the payments of the win page are computed here.
//
// Which cores and upgrades they read:
//   RecoverEffectUP, RecoverEffectUP2      every heal of the heart (UPCoreHP)
//   CoreDown50UPAttack, UPCoreHP1/2/3      effective heart maximum (MidHeartTotalMaxNum)
//   tea-shop UPCoreHP                      effective heart maximum
//   GetTicketUP, formation BaoChorus3Tail  tickets per win (TurnGetTicketNum)
//   tea-shop TicketUP                      tickets per win
//   DefenceUP100, DefenceUP50              chorus defence (ChorusDefenceNum)
//   tea-shop DefenceUP                     chorus defence
//   skills ChorusBack*                     chorus size (ChorusTotalNum)
struct EconomyRules {
  // Raises (or, with a negative num, lowers) the heart's base maximum; the HP now is left alone.
  static void UPCoreMaxHP(int num);
  // Heals the heart after the healing cores; returns the heal after bonuses, also when the heart
  // could take only part of it.
  static int UPCoreHP(int num);
  // Damage to the heart; never below 0.
  static void DownCoreHP(int num);
  // The heart's effective maximum.
  static int MidHeartTotalMaxNum();

  // Tickets have no cap (GameTicketMaxNum is only shown) and never go below 0.
  static void UpTicket(int num);
  static void DownTicket(int num);
  // Tickets a win page pays; MonsterKillNum already counts the fight just won.
  static int TurnGetTicketNum();
  // Tea paid every fourth win and at the end of a run.
  static int GetTeaNum();

  // Chorus members on the stage at battle start.
  static int ChorusTotalNum();
  // The defence pool of each chorus member.
  static int ChorusDefenceNum();

  static int GameTicketTotalMaxNum();
  static int GameTicketGetWarrNowCost();
  static int GameCardMaxNowNum();
};
