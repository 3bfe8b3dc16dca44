/*
 * Plays a win, makes choices on its pages, undoes the win and checks that the run is back where it
 * was. Win adds a record to the back of GamePlayerChooseHistoryList, the choices add their entries
 * to that record, and UndoLastWin works through it and removes it. Whatever happens before Win is
 * therefore outside the record and must survive. Tickets, cores, seats, warriors and tea are all
 * static state in BaseData, so each scenario begins with StartRun.
 */
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "RunWorld.h"
#include "engine/core/Log.h"

namespace {

using namespace run_world;
namespace rc = run_choices;

class UndoTest : public RunTest {};

TEST_F(UndoTest, EachChoiceOfTheLastWinIsTakenBackAsItsRecordSays) {
  struct Case {
    const char* name;
    int kills;
    std::function<void()> before;  // after the run start, before the win
    std::function<void()> choose;  // on the win's pages
    std::function<void()> check;   // after the undo
  };
  const std::vector<Case> cases = {
      {"two copies of a core: the later copy stays and keeps the seat", 5,
       [] {
         // Levelling the oldest copy tells the two apart: an EffectNum of 5 after the undo shows
         // that the copy taken in the win is the one left. It has to take over seat 0, or the seat
         // would point at a copy that is gone.
         ASSERT_TRUE(rc::TakeStartCore(kCoreA));
         ASSERT_TRUE(rc::SeatCore(kCoreA));
         FirstCopy(kCoreA)->UpCoreLevel();
       },
       [] { ASSERT_TRUE(rc::TakeCore(kCoreA)); },
       [&] {
         ASSERT_EQ(OwnedCopies(kCoreA), 1);
         EXPECT_EQ(FirstCopy(kCoreA)->EffectNum, std::vector<int>{5}) << "the levelled oldest copy went";
         EXPECT_EQ(FirstCopy(kCoreA)->SitSeason, 0);
         EXPECT_EQ(BaseData::SetGameCoreList[0], kCoreA);
       }},
      {"a core whose last copy is undone leaves its seat empty", 5, [] {},
       [] {
         ASSERT_TRUE(rc::TakeCore(kCoreB));
         ASSERT_TRUE(rc::SeatCore(kCoreB));
       },
       [] {
         EXPECT_EQ(OwnedCopies(kCoreB), 0);
         // The seat list keeps its four entries. The start core kCoreC is owned but was never
         // seated, so all four are none.
         EXPECT_EQ(BaseData::SetGameCoreList, std::vector<CoreEffectEnum>(4, CoreEffectEnum::none));
       }},
      {"the payment of 25 taken back from 10 tickets leaves 0", 8, [] {},
       [] {
         ASSERT_EQ(BaseData::GamePlayerChooseHistoryList.back().at(GamePlayerChooseEnum::getticket),
                   std::vector<std::string>{"25"});
         BaseData::GameTicketNowNum = 10;  // spent elsewhere since
       },
       [] { EXPECT_EQ(BaseData::GameTicketNowNum, 0); }},
      {"a shop buy of 40 is given back", 3, [] {},
       [] {
         // Replaces the 22 just paid by the win. The buy leaves 10, then the undo adds 40 and
         // takes 22, which gives 28.
         BaseData::GameTicketNowNum = 50;
         ASSERT_TRUE(rc::BuyShopCore(kCoreA));
         ASSERT_EQ(BaseData::GameTicketNowNum, 10);
       },
       [] {
         EXPECT_EQ(OwnedCopies(kCoreA), 0);
         EXPECT_EQ(BaseData::GameTicketNowNum, 50 - 22) << "the price back, the win's 22 taken back";
       }},
      {"a declined core's payment is taken back with the win's own", 5, [] {},
       [] {
         // Declining pays the same 23 again as a second entry, so 46 tickets are held and the undo
         // must take both amounts.
         EXPECT_EQ(rc::DeclineCore(), 23);
         EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.back().at(GamePlayerChooseEnum::getticket),
                   (std::vector<std::string>{"23", "23"}));
       },
       [] { EXPECT_EQ(BaseData::GameTicketNowNum, 0); }},
      {"two re-rolls are given back", 5, [] {},
       [] {
         ASSERT_TRUE(rc::SpendReRoll());
         ASSERT_TRUE(rc::SpendReRoll());
         // The run starts with 5 core re-rolls. The two spent are also counted in
         // ThisLevelTurnReRollNum, which the undo returns to 0.
         ASSERT_EQ(BaseData::TurnReRollCoreNum, 3);
       },
       [] {
         EXPECT_EQ(BaseData::TurnReRollCoreNum, 5);
         EXPECT_EQ(BaseData::ThisLevelTurnReRollNum, 0);
       }},
      {"a new warrior moved to a tank seat leaves it and is no longer owned", 6, [] {},
       [] {
         Offer("T1");
         ASSERT_EQ(rc::TakeNewWarrior("T1"), GameWarrOpearEnum::none);
         ASSERT_EQ(BaseData::GameHelperWarrInfo1->uniqueID, "T1") << "tankers join in a helper seat";
         // The warrior changes seats after joining, so the undo has to clear the seat it holds
         // now, not the one it joined in.
         ASSERT_TRUE(rc::UnseatWarrior(3));
         ASSERT_TRUE(rc::SeatWarrior("T1", 1));
       },
       [] {
         EXPECT_EQ(BaseData::GameTankerWarrInfo1, nullptr);
         EXPECT_FALSE(BaseData::WarrHaveCardDic.contains("T1"));
         EXPECT_FALSE(BaseData::WarrCardBaseDic.contains("T1"));
         EXPECT_FALSE(BaseData::CheckWarrInPos("T1"));
         // Only the lead is left.
         EXPECT_EQ(BaseData::GameCardNowNum, 1);
         const auto again = rc::NewWarriorCandidates();
         EXPECT_NE(std::find(again.begin(), again.end(), "T1"), again.end()) << "it can be offered again";
       }},
      {"an undone opera activation leaves none and the lead's opera skin", 6, [] {},
       [] {
         Offer("H2");
         ASSERT_EQ(rc::TakeNewWarrior("H2"), kOpera);
         ASSERT_EQ(BaseData::GamePlayerChooseHistoryList.back().at(GamePlayerChooseEnum::activeopera),
                   std::vector<std::string>{"nezhanaohai"});
       },
       [] {
         EXPECT_EQ(BaseData::NowGameIsActiveOpear, GameWarrOpearEnum::none);
         // The lead ends up with the opera's OperaSkinModelID, not with its own LEAD-N-skin.
         EXPECT_EQ(BaseData::GameDpsWarrInfo->SkinModelID, "opera-skin");
         EXPECT_EQ(BaseData::GameHelperWarrInfo1, nullptr);
       }},
      {"a skill upgrade goes one level down", 14, [] { BaseData::GameDpsWarrInfo->SkillLevelNum = 2; },
       [] { ASSERT_TRUE(rc::UpgradeSkill(0)); }, [] { EXPECT_EQ(BaseData::GameDpsWarrInfo->SkillLevelNum, 2); }},
      {"a skill upgrade of a card at level 0 stays at 0", 14, [] {},
       [] {
         // The upgrade lifts level 0 to 1; with the level set back to 0, taking one off would give
         // -1, so the undo has to stop at 0.
         ASSERT_TRUE(rc::UpgradeSkill(0));
         BaseData::GameDpsWarrInfo->SkillLevelNum = 0;  // lowered elsewhere since
       },
       [] { EXPECT_EQ(BaseData::GameDpsWarrInfo->SkillLevelNum, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartRun();
    c.before();
    // Starting the win at 0 makes the tickets afterwards exactly its payment. This comes after the
    // case's preparation so that nothing done there can blur the amount.
    BaseData::GameTicketNowNum = 0;
    Win(c.kills);
    c.choose();
    // The choices must extend the win's record and not open records of their own, or one undo
    // would take back only part of them.
    ASSERT_EQ(BaseData::GamePlayerChooseHistoryList.size(), 1u);
    EXPECT_TRUE(rc::UndoLastWin());
    EXPECT_TRUE(BaseData::GamePlayerChooseHistoryList.empty());
    c.check();
    EXPECT_EQ(RunInvariantBreaks(), std::vector<std::string>{});
  }
}

TEST_F(UndoTest, TheTeaOfTheUndoneWinIsTakenBackAndSaved) {
  StartRun();
  BaseData::GameGold = 3;
  BaseData::ChooseGameDifficulty = 2;
  // Win 4 at difficulty 2 pays 5 tea: 3 becomes 8, in memory and in the save file. The undo must
  // write the file again, or the next load would bring the 5 back.
  EXPECT_EQ(Win(4).tea, 5);
  EXPECT_EQ(SavedTea(), 8);
  EXPECT_TRUE(rc::UndoLastWin());
  EXPECT_EQ(BaseData::GameGold, 3);
  EXPECT_EQ(SavedTea(), 3);
}

TEST_F(UndoTest, TheUndoIsOfferedFromTheThirdFightOn) {
  StartRun();
  struct Case {
    int kills;
    bool offered;
  };
  // The cases share one run. With one win there is already a record, yet the undo is still
  // refused, so the number of kills decides and not just an empty history. At 2 kills two records
  // exist and one is removed.
  for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.kills);
    if (c.kills > 0) Win(c.kills);
    BaseData::MonsterKillNum = c.kills;  // lost fight c.kills + 1
    EXPECT_EQ(rc::UndoOffered(), c.offered);
    const std::size_t records = BaseData::GamePlayerChooseHistoryList.size();
    EXPECT_EQ(rc::UndoLastWin(), c.offered);
    EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.size(), c.offered ? records - 1 : records);
  }
}

TEST_F(UndoTest, AnEmptyHistoryUndoesNothingAndSaysSo) {
  StartRun();
  BaseData::GameTicketNowNum = 7;
  BaseData::ThisLevelTurnReRollNum = 2;
  // Five kills are enough for an undo to be offered, so only the missing record can stop it.
  BaseData::MonsterKillNum = 5;
  engine::LogCapture log;
  EXPECT_FALSE(rc::UndoLastWin());
  EXPECT_FALSE(BaseData::BackBeforeTurn());
  EXPECT_EQ(BaseData::GameTicketNowNum, 7);
  // Had the undo gone ahead, the 2 re-rolls counted above would have been given back.
  EXPECT_EQ(BaseData::TurnReRollCoreNum, 5);
  EXPECT_EQ(OwnedCopies(kCoreC), 1);
  EXPECT_TRUE(log.Contains("history is empty"));
}

TEST_F(UndoTest, AMalformedEntryIsSkippedAndTheRestUndone) {
  StartRun();
  Win(5);
  ASSERT_TRUE(rc::TakeCore(kCoreA));
  // The reference is valid only until UndoLastWin removes the record, so both bad entries go in
  // before that.
  auto& record = BaseData::GamePlayerChooseHistoryList.back();
  record.at(GamePlayerChooseEnum::getcore).push_back("NotACore");
  // The text begins with digits, so it is refused only if the whole of it must be a number.
  record.at(GamePlayerChooseEnum::getticket).push_back("12x");
  engine::LogCapture log;
  EXPECT_TRUE(rc::UndoLastWin());
  EXPECT_EQ(OwnedCopies(kCoreA), 0);
  EXPECT_EQ(BaseData::GameTicketNowNum, 0);
  EXPECT_TRUE(log.Contains("\"NotACore\" is not a core"));
  EXPECT_TRUE(log.Contains("\"12x\" is not an amount"));
}

// What the lose/undo/re-pay loop must leave equal.
struct RunSnapshot {
  int tickets, tea, history, rerolls;
  std::vector<std::tuple<std::string, int, int>> cards;     // id, skill level, seat (-1 none)
  std::vector<std::tuple<CoreEffectEnum, int, int>> cores;  // kind, copies, first copy's seat
  std::vector<CoreEffectEnum> seats;
  GameWarrOpearEnum opera;
  // A new field is compared without further work, but Snapshot must fill it, and its initialiser
  // list follows the order of the fields.
  bool operator==(const RunSnapshot&) const = default;
};

RunSnapshot Snapshot() {
  RunSnapshot s{BaseData::GameTicketNowNum,
                BaseData::GameGold,
                static_cast<int>(BaseData::GamePlayerChooseHistoryList.size()),
                BaseData::TurnReRollCoreNum,
                {},
                {},
                BaseData::SetGameCoreList,
                BaseData::NowGameIsActiveOpear};
  const auto slots = BaseData::TeamSlots();
  for (const auto& [id, card] : BaseData::WarrHaveCardDic) {
    // Seats are indexes into TeamSlots, counted from 0, not posIDs; -1 stands for an owned card
    // that sits nowhere.
    int seat = -1;
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (*slots[i] && (*slots[i])->uniqueID == id) seat = static_cast<int>(i);
    s.cards.emplace_back(id, card->SkillLevelNum, seat);
  }
  // Reading the first copy requires every kind in the dictionary to have at least one.
  for (const auto& [kind, copies] : BaseData::GameCoreHaveDic)
    s.cores.emplace_back(kind, static_cast<int>(copies.size()), copies.front()->SitSeason);
  return s;
}

TEST_F(UndoTest, LosingUndoingAndTakingTheSameRewardThreeTimesLeavesEverythingEqual) {
  struct Case {
    int kills;
    std::function<void()> take;
  };
  const std::vector<Case> cases = {
      {3, [] { ASSERT_TRUE(rc::BuyShopCore(kCoreB)); }},
      {4,
       [] {
         ASSERT_TRUE(rc::SpendReRoll());
         ASSERT_TRUE(rc::TakeCore(kCoreA));
         // Index 1 is the helper H1, as index 0 is the lead.
         ASSERT_TRUE(rc::UpgradeSkill(1));
       }},
      {5, [] { rc::DeclineCore(); }},
      {6,
       [] {
         ASSERT_TRUE(rc::SpendReRoll());
         Offer("H2");
         ASSERT_EQ(rc::TakeNewWarrior("H2"), kOpera);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("win " + std::to_string(c.kills));
    StartRun();
    BaseData::GameGold = 0;
    Offer("H1");
    ASSERT_NE(rc::TakeNewWarrior("H1"), kOpera);  // a helper to upgrade, before any win
    for (int k = 1; k < c.kills; ++k) Win(k);
    // Seated before the win under test, so the seat is not in its record and must outlast every
    // undo.
    ASSERT_TRUE(rc::SeatCore(kCoreC));
    Win(c.kills);
    c.take();
    // Taken after the reward, so each round compares the state after undo, win and the same
    // choices with the first time. Three rounds let a small drift, such as a ticket or a copy too
    // many, add up.
    const RunSnapshot first = Snapshot();
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE("round " + std::to_string(round));
      ASSERT_TRUE(rc::UndoLastWin());
      Win(c.kills);
      c.take();
      EXPECT_TRUE(Snapshot() == first);
      EXPECT_EQ(RunInvariantBreaks(), std::vector<std::string>{});
    }
  }
}

}  // namespace
