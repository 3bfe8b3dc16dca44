#pragma once

#include <string>
#include <vector>

#include "game/state/Enums.h"

namespace engine {
class Node;
}
class BallGroudBaseControll;
class GameHarness;
class WinloseBoxControll;

// The steps a player takes through a run's pages in the battle scene, each done by clicking the
// real buttons at their place on the screen (a click that something on top takes is a failed step).
// For scenarios and for the playing bot: every step returns false and says why in Failure() when
// its button was not there, was covered, or the page did not do what the button promises. Steps
// wait (in frames) for the pages they open, so one step can follow another directly.
//
// Pages and their steps:
//   run start     StartRun (difficulty, lead, first core, the guide closed)
//   after a fight AwaitAfterFight, ContinueStrip, SkipStory
//   win page      OpenStrip, Continue, Undo (from the lose box)
//   core choice   OpenCoreChoice, TakeCoreOffer, DeclineCores
//   core shop     OpenShop, BuyShopOffer, CloseShop
//   new warrior   OpenNewWarrior, ReRollWarriors, TakeWarriorOffer, CloseWithoutWarrior
//   upgrade       OpenUpgrade, MarkUpgradeSeat, Upgrade
//   core page     OpenCorePage, SeatCore, ReleaseCore, BuyCoreBox, CloseCorePage
// and InvariantFaults, the run-state rules that hold after every step.
class RunPageSteps {
 public:
  // The battle scene must be loaded in game.
  explicit RunPageSteps(GameHarness& game);

  GameHarness& Game() { return game_; }
  BallGroudBaseControll& Controller() { return *ctl_; }
  WinloseBoxControll& WinPage() { return *win_; }
  // Why the last step that returned false failed.
  const std::string& Failure() const { return failure_; }

  // A node by its scene path ("Pages/WinLoseBox/LoseBox"), shown or not; null when there is none.
  engine::Node* At(const std::string& path) const;
  // The node exists and is active itself (its parents are not asked).
  bool Shown(const std::string& path) const;

  // Raises the difficulty that many times, marks the lead, confirms, takes the first-core offer and
  // closes the guide once it stands.
  bool StartRun(int difficulty, const std::string& leadId, int coreOffer = 0);

  // What stands once a fight has ended (or the frames ran out).
  enum class After { Strip, Story, WinPage, LoseBox, Nothing };
  After AwaitAfterFight(int maxFrames);
  // The level strip's continue: to the story at 8 and 15 wins, otherwise to the win page.
  bool ContinueStrip();
  // The story's next button until the story gives way to the win page.
  bool SkipStory();
  // The win page's level button; the strip then stands until ContinueStrip.
  bool OpenStrip();

  // The reward buttons the win page shows now.
  bool CoreChoiceOffered() const;
  bool NewWarriorOffered() const;
  bool ShopOffered() const;
  bool UpgradeOffered() const;

  bool OpenCoreChoice();
  // Marks offer i and takes it; the win page stands again.
  bool TakeCoreOffer(int offer);
  bool DeclineCores();
  // The kinds the core choice offers now, in row order.
  std::vector<CoreEffectEnum> CoreChoiceOffers() const;

  bool OpenShop();
  // Buys the shop's row of that kind.
  bool BuyShopOffer(CoreEffectEnum kind);
  // The shop's rows in order with their prices.
  std::vector<std::pair<CoreEffectEnum, int>> ShopOffers() const;
  bool CloseShop();

  bool OpenNewWarrior();
  bool ReRollWarriors();
  // The card ids offered now, in row order.
  std::vector<std::string> WarriorOffers() const;
  // Marks card i and confirms; when it completes an opera the costume change is closed too.
  bool TakeWarriorOffer(int offer);
  // The way out when no warrior can be offered.
  bool CloseWithoutWarrior();

  bool OpenUpgrade();
  // 0 the lead, 1-3 the helper seats.
  bool MarkUpgradeSeat(int seat);
  bool Upgrade();

  // The win page's continue: the next fight starts.
  bool Continue();
  // The lose box's undo: the last win is taken back and its page stands again.
  bool Undo();

  // The core page from the win page's core button.
  bool OpenCorePage();
  bool SeatCore(CoreEffectEnum kind);
  bool ReleaseCore(CoreEffectEnum kind);
  // Pays for the three-offer box, marks offer i and takes it.
  bool BuyCoreBox(int offer);
  bool CloseCorePage();

  // Broken run-state rules, empty when all hold: tickets never negative; every seated card owned;
  // every seated core kind owned with its first copy carrying that seat; no image fill that is not a
  // number; and, on a paid win page, one history record per kill.
  std::vector<std::string> InvariantFaults(bool onPaidWinPage) const;

  // Frames a page is given to appear and settle before it is clicked.
  static constexpr int kSettleFrames = 20;

 private:
  bool Fail(std::string why);
  // Clicks the node at that path after it has settled; fails when it is hidden or covered.
  bool ClickShown(const std::string& path);
  bool AwaitView(const char* view, bool visible, int maxFrames = 240);

  GameHarness& game_;
  BallGroudBaseControll* ctl_ = nullptr;
  WinloseBoxControll* win_ = nullptr;
  std::string failure_;
};
