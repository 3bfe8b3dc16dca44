#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/display/DevPanelLabels.h"
#include "game/run/choices/RunChoices.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/GameSaveDataSet.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "support/GameHarness.h"
#include "support/RunPageSteps.h"

namespace {

using S = GroudGameState;
using After = RunPageSteps::After;
using Key = GamePlayerChooseEnum;

struct Case {
  int difficulty;
  const char* lead;
  int slot;
  int tea;
  // Fights lost (to real hits) and then undone; each follows a win of its own.
  std::vector<int> lost;
  // What the undone records must have held between them ("decline" for a declined core's payment).
  std::vector<std::string> undoMeets;
};

// What the run did on its pages, so a step that found nothing to do cannot pass unseen.
struct Tally {
  int coresTaken = 0, declines = 0, warriorsTaken = 0, warriorReRolls = 0, shopBuys = 0, upgrades = 0;
  int helperUpgrades = 0, coresSeated = 0, coresReleased = 0, boxBuys = 0, strips = 0, stories = 0;
  std::set<std::string> undone;
};

std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "; ";
  return all;
}

std::map<CoreEffectEnum, std::size_t> CoreCopies() {
  std::map<CoreEffectEnum, std::size_t> copies;
  for (const auto& [kind, list] : BaseData::GameCoreHaveDic)
    if (!list.empty()) copies[kind] = list.size();
  return copies;
}

std::vector<CoreEffectEnum> UnseatedCores() {
  std::vector<CoreEffectEnum> kinds;
  for (const auto& [kind, list] : BaseData::GameCoreHaveDic)
    if (!list.empty() && std::ranges::find(BaseData::SetGameCoreList, kind) == BaseData::SetGameCoreList.end())
      kinds.push_back(kind);
  return kinds;
}

bool Seated(CoreEffectEnum kind) {
  return std::ranges::find(BaseData::SetGameCoreList, kind) != BaseData::SetGameCoreList.end();
}

const CardRef* HelperSeat(int seat) {
  switch (seat) {
    case 1: return &BaseData::GameHelperWarrInfo1;
    case 2: return &BaseData::GameHelperWarrInfo2;
    case 3: return &BaseData::GameHelperWarrInfo3;
    default: return &BaseData::GameDpsWarrInfo;
  }
}

bool SitsAnywhere(const std::string& id) {
  for (const CardRef* seat : {&BaseData::GameDpsWarrInfo, &BaseData::GameTankerWarrInfo1, &BaseData::GameTankerWarrInfo2,
                              &BaseData::GameHelperWarrInfo1, &BaseData::GameHelperWarrInfo2,
                              &BaseData::GameHelperWarrInfo3})
    if (*seat && (*seat)->uniqueID == id) return true;
  return false;
}

int Sum(const std::vector<std::string>& numbers) {
  int total = 0;
  for (const std::string& n : numbers) total += std::stoi(n);
  return total;
}

// What stood just before an undo, to check the undo against the record it takes back.
struct BeforeUndo {
  ChoiceRecord record;
  int tickets = 0;
  int rerolls = 0;
  int rerollsThisWin = 0;
  std::map<CoreEffectEnum, std::size_t> copies;
  std::vector<CoreEffectEnum> seats;
  std::map<std::string, int> skillLevels;
  std::string leadSkin;
};

BeforeUndo Snapshot() {
  BeforeUndo s;
  s.record = BaseData::GamePlayerChooseHistoryList.back();
  s.tickets = BaseData::GameTicketNowNum;
  s.rerolls = BaseData::TurnReRollCoreNum;
  s.rerollsThisWin = BaseData::ThisLevelTurnReRollNum;
  s.copies = CoreCopies();
  s.seats = BaseData::SetGameCoreList;
  for (const auto& [id, card] : BaseData::WarrHaveCardDic)
    if (card) s.skillLevels[id] = card->SkillLevelNum;
  s.leadSkin = BaseData::GameDpsWarrInfo ? BaseData::GameDpsWarrInfo->SkinModelID : "";
  return s;
}

const std::vector<std::string>& In(const ChoiceRecord& record, Key key) {
  static const std::vector<std::string> none;
  const auto* list = record.Find(key);
  return list ? *list : none;
}

// The undo took back exactly what the record held, and nothing bought off the record.
void ExpectUndone(const BeforeUndo& was, Tally& tally) {
  for (Key key : {Key::getcore, Key::upwarr, Key::getwarr, Key::getcoreshop, Key::activeopera})
    if (!In(was.record, key).empty()) tally.undone.insert(EnumToString(key));
  if (In(was.record, Key::getticket).size() > 1) tally.undone.insert("decline");
  std::map<CoreEffectEnum, std::size_t> want = was.copies;
  int refund = 0;
  for (Key key : {Key::getcore, Key::getcoreshop})
    for (const std::string& name : In(was.record, key)) {
      const CoreEffectEnum kind = ParseEnum<CoreEffectEnum>(name);
      if (--want[kind] == 0) want.erase(kind);
      if (key == Key::getcoreshop) refund += BaseData::GameCoreEffectBaseDic.at(kind)->CorePrice;
    }
  EXPECT_EQ(CoreCopies(), want) << "the record's cores go, the core page's purchases stay";
  // A seated kind that keeps a copy keeps its seat; one that lost its last copy leaves it.
  for (std::size_t i = 0; i < was.seats.size(); ++i)
    if (was.seats[i] != CoreEffectEnum::none) {
      EXPECT_EQ(BaseData::SetGameCoreList[i], want.contains(was.seats[i]) ? was.seats[i] : CoreEffectEnum::none) << i;
    }
  // The win page stands again and pays the same win again into a new record.
  const ChoiceRecord& again = BaseData::GamePlayerChooseHistoryList.back();
  EXPECT_EQ(BaseData::GameTicketNowNum,
            std::max(0, was.tickets + refund - Sum(In(was.record, Key::getticket))) + Sum(In(again, Key::getticket)));
  for (const std::string& id : In(was.record, Key::upwarr))
    EXPECT_EQ(BaseData::WarrCardBaseDic.at(id)->SkillLevelNum, std::max(0, was.skillLevels.at(id) - 1)) << id;
  for (const std::string& id : In(was.record, Key::getwarr)) {
    EXPECT_FALSE(BaseData::WarrHaveCardDic.contains(id)) << id;
    EXPECT_FALSE(SitsAnywhere(id)) << id;
  }
  if (!In(was.record, Key::activeopera).empty()) {
    EXPECT_EQ(BaseData::NowGameIsActiveOpear, GameWarrOpearEnum::none);
    EXPECT_EQ(BaseData::GameDpsWarrInfo->SkinModelID, was.leadSkin) << "the lead keeps the opera's costume";
  }
  EXPECT_EQ(BaseData::TurnReRollCoreNum, was.rerolls + was.rerollsThisWin);
}

// A whole run played through the pages as a player clicks them: the run-start choice, every win's
// strip, story and reward pages, the core page, losses with their undo, to the end box.
class WholeRun : public ::testing::TestWithParam<Case> {};

TEST_P(WholeRun, ThroughEveryPageWithLossesUndoneToTheEndBox) {
  const Case c = GetParam();
  GameHarness game;
  game.LoadScene("battle");
  RunPageSteps run(game);
  Tally tally;
  BallGroudBaseControll& ctl = run.Controller();
  ctl.isDebug = true;
  game.Step(30);

  auto holds = [&](bool paidWinPage) {
    const auto faults = run.InvariantFaults(paidWinPage);
    EXPECT_TRUE(faults.empty()) << Joined(faults);
  };
#define STEP(call)                                \
  do {                                            \
    ASSERT_TRUE(run.call) << run.Failure();       \
    holds(false);                                 \
  } while (0)

  // 1. Difficulty, lead, first core, guide.
  STEP(StartRun(c.difficulty, c.lead));
  ASSERT_EQ(BaseData::ChooseGameDifficulty, c.difficulty);
  ASSERT_EQ(BaseData::GameDpsWarrInfo->uniqueID, c.lead);
  ASSERT_TRUE(game.Click("GameBaseUI/SpeedBtn"));
  ASSERT_TRUE(game.Click("GameBaseUI/SpeedBtn"));
  ASSERT_TRUE(game.ClickGuiButton(dev_panel_labels::kOneHitOff));

  // After a fight: the strip hands over at once, at 8 and 15 wins to the story; at 16 the end story.
  auto reachWinPage = [&](int k) {
    const After after = run.AwaitAfterFight(60 * 120);
    if (after == After::Strip) STEP(ContinueStrip());
    if (after == After::Story || k == 8 || k == 15 || k == 16) {
      EXPECT_TRUE(after == After::Story && (k == 8 || k == 15 || k == 16)) << "a story after win " << k;
      STEP(SkipStory());
      ++tally.stories;
    }
    ASSERT_EQ(run.AwaitAfterFight(60), After::WinPage);
    holds(true);
  };
  // The strip from the win page's level button: the wins done, the next fight current.
  auto visitStrip = [&](int k) {
    STEP(OpenStrip());
    for (int level = 1; level <= 16; ++level) {
      const std::string mark = "Pages/ChangeOpearPlay/Panel/Marks/Mark" + std::to_string(level);
      EXPECT_EQ(run.Shown(mark + "/Done"), level <= k) << level;
      EXPECT_EQ(run.Shown(mark + "/Current"), level == k + 1) << level;
    }
    STEP(ContinueStrip());
    ++tally.strips;
    if (k == 8 || k == 15) STEP(SkipStory());
    ASSERT_EQ(run.AwaitAfterFight(60), After::WinPage);
    holds(true);
  };

  auto takeRewards = [&](int k) {
    const auto want = run_choices::RewardsForWin(k);
    EXPECT_EQ(run.CoreChoiceOffered(), want.coreChoice) << k;
    EXPECT_EQ(run.NewWarriorOffered(), want.newWarrior) << k;
    EXPECT_EQ(run.ShopOffered(), want.coreShop) << k;
    EXPECT_EQ(run.UpgradeOffered(), want.skillUpgrade) << k;
    // The end box stands over the win box: the run is over, its rewards are not taken.
    if (k == 16) return;
    if (want.coreChoice) {
      STEP(OpenCoreChoice());
      const auto offers = run.CoreChoiceOffers();
      if (k == 9 || offers.empty()) {
        const int before = BaseData::GameTicketNowNum;
        STEP(DeclineCores());
        EXPECT_GT(BaseData::GameTicketNowNum, before) << "a decline pays";
        ++tally.declines;
      } else {
        const int pick = k % static_cast<int>(offers.size());
        const auto copies = CoreCopies();
        STEP(TakeCoreOffer(pick));
        ++tally.coresTaken;
        EXPECT_EQ(CoreCopies()[offers[static_cast<std::size_t>(pick)]], copies.contains(offers[pick]) ? copies.at(offers[pick]) + 1 : 1u);
      }
    }
    if (want.newWarrior) {
      STEP(OpenNewWarrior());
      if (k == 6 && run.At("Pages/GetNew3WarrView/ChooseBox/ReRollBtn")->GetComponent<engine::Button>()->interactable) {
        const int rerolls = BaseData::TurnReRollCoreNum;
        STEP(ReRollWarriors());
        EXPECT_EQ(BaseData::TurnReRollCoreNum, rerolls - 1);
        ++tally.warriorReRolls;
      }
      const auto offers = run.WarriorOffers();
      if (offers.empty()) {
        STEP(CloseWithoutWarrior());
      } else {
        STEP(TakeWarriorOffer(0));
        EXPECT_TRUE(BaseData::WarrHaveCardDic.contains(offers[0]));
        ++tally.warriorsTaken;
      }
    }
    if (want.coreShop) {
      STEP(OpenShop());
      auto offers = run.ShopOffers();
      std::ranges::sort(offers, {}, [](const auto& o) { return o.second; });
      if (!offers.empty() && offers.front().second <= BaseData::GameTicketNowNum) {
        const int before = BaseData::GameTicketNowNum;
        STEP(BuyShopOffer(offers.front().first));
        EXPECT_EQ(BaseData::GameTicketNowNum, before - offers.front().second);
        ++tally.shopBuys;
      }
      STEP(CloseShop());
    }
    if (want.skillUpgrade) {
      STEP(OpenUpgrade());
      // The lead at wins 4 and 14, otherwise the first helper seat holding a card.
      int seat = 0;
      for (int s = 1; s <= 3 && k != 4 && k != 14; ++s)
        if (*HelperSeat(s) && run.Shown("Pages/UPWarrSkillView/Box/Seat" + std::to_string(s) + "/UpBox" + std::to_string(s))) {
          seat = s;
          break;
        }
      const CardRef card = *HelperSeat(seat);
      const int level = card->SkillLevelNum;
      STEP(MarkUpgradeSeat(seat));
      STEP(Upgrade());
      EXPECT_EQ(card->SkillLevelNum, level + 1) << card->uniqueID;
      ++tally.upgrades;
      if (seat != 0) ++tally.helperUpgrades;
    }
    EXPECT_TRUE(run.Shown("Pages/WinLoseBox/WinBox/WinContinueBtn")) << "a reward page's close shows the continue";
    holds(true);
  };

  // The core page from the win page: seat and release a core, buy from the three-offer box.
  auto useCorePage = [&](int k) {
    STEP(OpenCorePage());
    if (k == 2 || k == 4) {
      const auto unseated = UnseatedCores();
      if (!unseated.empty()) {
        STEP(SeatCore(unseated.front()));
        EXPECT_TRUE(Seated(unseated.front()));
        ++tally.coresSeated;
      }
    }
    if (k == 3 && !BaseData::SetGameCoreList.empty()) {
      const auto seated = std::ranges::find_if(BaseData::SetGameCoreList, [](auto kind) { return kind != CoreEffectEnum::none; });
      if (seated != BaseData::SetGameCoreList.end()) {
        const CoreEffectEnum kind = *seated;
        STEP(ReleaseCore(kind));
        EXPECT_FALSE(Seated(kind));
        ++tally.coresReleased;
      }
    }
    if (k == 4 && BaseData::GameTicketNowNum >= run_choices::kCoreBoxPrice) {
      const int tickets = BaseData::GameTicketNowNum;
      const auto copies = CoreCopies();
      STEP(BuyCoreBox(1));
      EXPECT_EQ(BaseData::GameTicketNowNum, tickets - run_choices::kCoreBoxPrice);
      std::size_t before = 0, after = 0;
      for (const auto& [kind, n] : copies) before += n;
      for (const auto& [kind, n] : CoreCopies()) after += n;
      EXPECT_EQ(after, before + 1);
      ++tally.boxBuys;
    }
    STEP(CloseCorePage());
    holds(true);
  };

  // A fight lost to real hits, the one-hit rule off; then the undo.
  auto loseAndUndo = [&](int fight) {
    ASSERT_TRUE(game.ClickGuiButton(dev_panel_labels::kOneHitOn));
    ASSERT_TRUE(game.StepUntil([] { return BaseData::GroudState == S::WarriorDoAttack; }, 60 * 30, "the fight"));
    // Kept low while the fight lasts: heals and shields would otherwise carry the fight. The
    // monster is made to outlast them, so the loss comes from its own hits, not a timer.
    if (auto* first = BaseData::MonsterObjectDic.First(); first && first->second && first->second->MonInfo)
      first->second->MonInfo->MonTotalHP = first->second->MonInfo->MonNowHP = 100000000;
    ASSERT_TRUE(game.StepUntil(
        [&] {
          if (!ctl.IsGameOVer && BaseData::MidHeartNowNum > 1) BaseData::MidHeartNowNum = 1;
          return run.AwaitAfterFight(1) == After::LoseBox;
        },
        60 * 120, "the lose box"))
        << "state " << static_cast<int>(BaseData::GroudState) << ", heart " << BaseData::MidHeartNowNum;
    EXPECT_EQ(BaseData::MonsterKillNum, fight - 1);
    holds(false);
    const BeforeUndo was = Snapshot();
    STEP(Undo());
    EXPECT_FALSE(ctl.IsGameOVer);
    EXPECT_EQ(BaseData::MonsterKillNum, fight - 1);
    ExpectUndone(was, tally);
    holds(true);
    ASSERT_TRUE(game.ClickGuiButton(dev_panel_labels::kOneHitOff));
  };

  for (int k = 1; k <= 16; ++k) {
    SCOPED_TRACE(k);
    reachWinPage(k);
    ASSERT_EQ(BaseData::MonsterKillNum, k);
    if (k < 16) visitStrip(k);
    takeRewards(k);
    if (k >= 2 && k <= 4) useCorePage(k);
    if (k == 16) break;
    if (std::ranges::find(c.lost, k + 1) != c.lost.end()) {
      STEP(Continue());
      loseAndUndo(k + 1);
      // The same win once more: its rewards again.
      takeRewards(k);
    }
    STEP(Continue());
  }
  EXPECT_TRUE(run.Shown("Pages/WinLoseBox/EndBox"));
  const GameSaveDataSet& save = *BaseData::_GameSaveDataOne;
  EXPECT_EQ(save.FinishGameNum, 1);
  for (int slot = 0; slot < static_cast<int>(save.FinishDifficultyList.size()); ++slot)
    EXPECT_EQ(save.FinishDifficultyList[static_cast<std::size_t>(slot)], slot == c.slot ? c.difficulty : -1) << slot;
  EXPECT_EQ(BaseData::GameGold, c.tea);
  // Every page did its part at least once, and the undos met what the case names.
  EXPECT_EQ(tally.strips, 15);
  EXPECT_EQ(tally.stories, 3);
  const std::pair<const char*, int> done[] = {
      {"cores taken", tally.coresTaken},   {"declines", tally.declines},
      {"warriors taken", tally.warriorsTaken}, {"warrior re-rolls", tally.warriorReRolls},
      {"shop buys", tally.shopBuys},       {"upgrades", tally.upgrades},
      {"helper upgrades", tally.helperUpgrades}, {"cores seated", tally.coresSeated},
      {"cores released", tally.coresReleased}, {"box buys", tally.boxBuys}};
  for (const auto& [what, n] : done) EXPECT_GT(n, 0) << what;
  for (const std::string& key : c.undoMeets) EXPECT_TRUE(tally.undone.contains(key)) << key;
#undef STEP
}

// Lost fights chosen so the undo meets each reward: the new warrior (fight 3), the core choice
// with the upgrade and the core page's box (fight 5), the shop (fight 4), a declined core (fight 10).
INSTANTIATE_TEST_SUITE_P(Leads, WholeRun,
                         ::testing::Values(Case{0, "NE0001-N", 0, 14, {3, 5}, {"getwarr", "getcore", "upwarr"}},
                                           Case{10, "ZHA0001-B", 1, 94, {4, 10}, {"getcoreshop", "decline"}}));

}  // namespace
