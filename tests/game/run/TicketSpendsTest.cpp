/*
 * Sets the tickets in BaseData, calls a spending function of run_choices and checks the result,
 * the tickets left and the open win record. The common rule is that a spend which cannot deliver
 * reports failure and charges nothing. Spends do not enter the record, so UndoLastWin, which works
 * from that record, leaves the purchases in place. SetUpRun has to run before the tickets are set,
 * because the win it plays pays some itself.
 */
#include <functional>
#include <string>
#include <vector>

#include "RunWorld.h"
#include "game/state/records/MonsterInstInfo.h"

namespace {

using namespace run_world;
namespace rc = run_choices;

class TicketSpendsTest : public RunTest {
 protected:
  // A run at win 5 with a helper (H1) and the tanker (T1), a record open.
  void SetUpRun() {
    // The test bodies call this themselves, so a table test can start over for each case. The
    // warriors join before the win and are thus no part of the record it opens.
    StartRun();
    Offer("H1");
    rc::TakeNewWarrior("H1");
    Offer("T1");
    rc::TakeNewWarrior("T1");
    Win(5);
  }
};

TEST_F(TicketSpendsTest, EachSpendChargesOnlyWhenItCanDeliver) {
  struct Case {
    const char* name;
    int tickets;
    // Results are reduced to a bool: the core box succeeds when it returns offers, the single draw
    // when it returns a kind other than none.
    std::function<bool()> spend;
    bool done;
    int left;
  };
  const std::vector<Case> cases = {
      {"the lead's attack", 1, [] { return rc::RaiseCardStat("LEAD-N"); }, true, 0},
      {"the tanker's defence", 1, [] { return rc::RaiseCardStat("T1"); }, true, 0},
      {"a helper has no stat to raise", 3, [] { return rc::RaiseCardStat("H1"); }, false, 3},
      {"no ticket, no attack", 0, [] { return rc::RaiseCardStat("LEAD-N"); }, false, 0},
      {"a card not owned", 3, [] { return rc::RaiseCardStat("H4"); }, false, 3},
      {"a skill level", 1, [] { return rc::RaiseCardSkill("H1"); }, true, 0},
      {"no ticket, no skill", 0, [] { return rc::RaiseCardSkill("H1"); }, false, 0},
      {"the heart's maximum", 2, [] { return rc::RaiseHeartMax(); }, true, 1},
      {"a new card for 2", 2, [] { return rc::PayForNewCard(); }, true, 0},
      {"a new card with 1 ticket", 1, [] { return rc::PayForNewCard(); }, false, 1},
      {"the core box for 3", 4, [] { return !rc::BuyCoreOffers().empty(); }, true, 1},
      {"the core box with 2", 2, [] { return !rc::BuyCoreOffers().empty(); }, false, 2},
      {"a single draw", 1, [] { return rc::DrawOneCore() != CoreEffectEnum::none; }, true, 0},
      {"a single draw with no ticket", 0, [] { return rc::DrawOneCore() != CoreEffectEnum::none; }, false, 0},
      {"the older box's attack, any role", 1, [] { return rc::RaiseCardBaseAttack("H1"); }, true, 0},
      {"the older box's attack with no ticket", 0, [] { return rc::RaiseCardBaseAttack("LEAD-N"); }, false, 0},
      {"the older box's attack on a card not owned", 3, [] { return rc::RaiseCardBaseAttack("H4"); }, false, 3},
      {"a skill reset", 2, [] { return rc::PaySkillReset(); }, true, 1},
      {"a skill reset with no ticket", 0, [] { return rc::PaySkillReset(); }, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpRun();
    BaseData::GameTicketNowNum = c.tickets;
    // A copy, not a reference, since it must keep the state from before the spend.
    const auto history = BaseData::GamePlayerChooseHistoryList;
    EXPECT_EQ(c.spend(), c.done);
    EXPECT_EQ(BaseData::GameTicketNowNum, c.left);
    EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.back().at(GamePlayerChooseEnum::getticket),
              history.back().at(GamePlayerChooseEnum::getticket))
        << "no spend enters the history";
    // The single draw does add a core, but a note of it here would make the undo remove that core
    // again.
    EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.back().at(GamePlayerChooseEnum::getcore),
              history.back().at(GamePlayerChooseEnum::getcore));
  }
}

TEST_F(TicketSpendsTest, WhatTheEditorBoughtStaysAfterTheUndo) {
  SetUpRun();
  // Five spends of one ticket each leave 5, less than the 23 the undo takes back.
  BaseData::GameTicketNowNum = 10;
  const int heart = BaseData::MidHeartMaxNum;
  ASSERT_TRUE(rc::RaiseCardStat("LEAD-N"));
  ASSERT_TRUE(rc::RaiseCardStat("T1"));
  ASSERT_TRUE(rc::RaiseCardSkill("H1"));
  ASSERT_TRUE(rc::RaiseHeartMax());
  const CoreEffectEnum drawn = rc::DrawOneCore();
  ASSERT_NE(drawn, CoreEffectEnum::none);
  // Counted after the draw because the drawn kind may be kCoreC, of which the run start already
  // gave one copy.
  const int copies = OwnedCopies(drawn);
  ASSERT_TRUE(rc::UndoLastWin());
  EXPECT_EQ(BaseData::GameTicketNowNum, 0) << "the 5 spent stay spent; the win's 23 is taken back, floored at 0";
  EXPECT_EQ(BaseData::WarrCardBaseDic.at("LEAD-N")->BaseAttack, 11);
  // The tanker starts with a defence of 50 and one raise adds 100, whereas the lead's attack goes
  // from 10 to 11.
  EXPECT_EQ(BaseData::WarrCardBaseDic.at("T1")->BaseDefence, 150);
  EXPECT_EQ(BaseData::WarrCardBaseDic.at("H1")->SkillLevelNum, 1);
  EXPECT_EQ(BaseData::MidHeartMaxNum, heart + 70);
  EXPECT_EQ(OwnedCopies(drawn), copies);
}

TEST_F(TicketSpendsTest, ANewCardIsRefusedBeforeChargingWhenNoneCanBeHad) {
  SetUpRun();
  BaseData::GameTicketNowNum = 5;
  // Every supporting warrior owned: nothing left to offer.
  for (const char* id : {"H2", "H3", "H4"}) {
    Offer(id);
    ASSERT_TRUE(rc::TakeSupportWarrior(id));
  }
  EXPECT_TRUE(rc::SupportCandidates().empty());
  EXPECT_FALSE(rc::PayForNewCard());
  EXPECT_EQ(BaseData::GameTicketNowNum, 5);

  // Eight cards owned, candidates left.
  for (int i = 0; i < 4; ++i) AddWarriorRow("X" + std::to_string(i), WarrRoleEnum::helper, GameBaseOpearEnum::none);
  // With the lead, H1 to H4 and T1 owned, X0 and X1 bring the count to eight. X2 and X3 remain as
  // candidates, so this refusal comes from the card limit and not from an empty offer.
  for (const char* id : {"X0", "X1"}) {
    Offer(id);
    ASSERT_TRUE(rc::TakeSupportWarrior(id));
  }
  ASSERT_EQ(BaseData::WarrHaveCardDic.size(), 8u);
  EXPECT_FALSE(rc::PayForNewCard());
  EXPECT_EQ(BaseData::GameTicketNowNum, 5);
}

TEST_F(TicketSpendsTest, TheSingleDrawAndTheBoxRefuseWhenNothingCanBeDrawn) {
  SetUpRun();
  // Five tickets would pay for either purchase, so only the empty draw list can cause the refusal.
  BaseData::GetNewCoreRandList = {};
  BaseData::GameTicketNowNum = 5;
  EXPECT_EQ(rc::DrawOneCore(), CoreEffectEnum::none);
  EXPECT_TRUE(rc::BuyCoreOffers().empty());
  EXPECT_EQ(BaseData::GameTicketNowNum, 5);
}

TEST_F(TicketSpendsTest, TheMonsterReRollNeedsOneLeftAndANextMonster) {
  SetUpRun();
  EXPECT_FALSE(rc::RerollNextMonster()) << "no next monster";
  // The refused attempt must not use up the single re-roll.
  EXPECT_EQ(BaseData::TurnReRollMonsterNum, 1);
  // Five monsters are beaten, so the next one is at index 5 and the list needs six entries. They
  // all share one object.
  BaseData::MonsterInstList.assign(6, std::make_shared<MonsterInstInfo>());
  EXPECT_TRUE(rc::RerollNextMonster());
  EXPECT_EQ(BaseData::TurnReRollMonsterNum, 0);
  EXPECT_FALSE(rc::RerollNextMonster());
  EXPECT_EQ(BaseData::TurnReRollMonsterNum, 0);
}

}  // namespace
