#pragma once

#include <optional>

// The win page's run changes: the payment of a win, the end of a run, the undo and the difficulty.
namespace run_choices {

// The reward pages a win offers, by the number of monsters beaten.
struct WinRewards {
  bool coreChoice = false;
  bool newWarrior = false;
  bool coreShop = false;
  bool skillUpgrade = false;
  bool tea = false;
};

// What one paid win gave.
struct WinPayment {
  int tickets = 0;
  int tea = 0;  // 0 on a win that pays no tea
  bool finishedRun = false;
  WinRewards rewards;
};

// Rewards of win k: 14 upgrade only; 1 mod 4 core; 2 warrior; 3 shop; 0 upgrade, core and tea.
WinRewards RewardsForWin(int kills);

// Pays the win just fought once: with paidFlag already set, does nothing and returns nothing.
// Otherwise opens a new choice record, zeroes the win's re-roll count, records a finished run on the
// 16th win, pays tickets (and tea, saved at once) into the record and sets paidFlag.
std::optional<WinPayment> PayWin(bool& paidFlag);

// The lose page offers the undo once more than one fight has been won (and a win is on record).
bool UndoOffered();
// Takes back the last win (the record's cores, upgrades, warriors, shop buys, tickets, tea, opera and
// re-rolls) and saves when tea was taken back; false, changing nothing, when the undo is not offered.
bool UndoLastWin();

// Difficulty up or down by one, within 0 to 10; false when already at the bound.
bool RaiseDifficulty();
bool LowerDifficulty();

constexpr int kMaxDifficulty = 10;
constexpr int kRunLength = 16;

}  // namespace run_choices
