/*
 * Checks what a win pays in tickets and tea, and how the ticket balance moves. Both payments are
 * computed from BaseData at the moment of the call, so a test sets the kill count, difficulty or
 * bonuses and asks again without any reset. Ticket bonuses stack on the running total, and each
 * percentage is truncated before the next step.
 */
#include <gtest/gtest.h>

#include "game/state/economy/EconomyWorld.h"

namespace {

using namespace economy_world;

class PaymentsTest : public EconomyTest {};

// The figures fit 21 + kills / 2 with the half dropped: 15 kills give 28 and 16 give 29.
TEST_F(PaymentsTest, TicketsPerWinFollowTheKillCount) {
  struct Case {
    int kills, tickets;
  };
  for (Case c : {Case{1, 21}, Case{2, 22}, Case{6, 24}, Case{15, 28}, Case{16, 29}}) {
    BaseData::MonsterKillNum = c.kills;
    EXPECT_EQ(BaseData::TurnGetTicketNum(), c.tickets) << "kills " << c.kills;
  }
}

// 50 % of 29 is 14.5, cut to 14; the formation then takes 20 % of 43, which is 8.6, cut to 8.
TEST_F(PaymentsTest, TicketBonusesApplyInOrderCoreFormationUpgrade) {
  BaseData::MonsterKillNum = 16;  // 29 before bonuses
  OwnCore(CoreEffectEnum::GetTicketUP, {50});
  EXPECT_EQ(BaseData::TurnGetTicketNum(), 43) << "29 + 14";
  AddSkillRow(WarriorSkillEnum::BaoChorus3Tail, {20});
  EXPECT_EQ(BaseData::TurnGetTicketNum(), 43) << "the formation counts only when chosen";
  BaseData::BaoNowChorusType = WarriorSkillEnum::BaoChorus3Tail;
  EXPECT_EQ(BaseData::TurnGetTicketNum(), 51) << "43 + 8";
  AddUpgrade(CapableItemEnum::TicketUP, {5}, {2}, 0);
  EXPECT_EQ(BaseData::TurnGetTicketNum(), 56) << "+ 5 at level 0, after the percents";
}

TEST_F(PaymentsTest, ChosenTicketFormationWithoutItsRowAddsNothing) {
  BaseData::MonsterKillNum = 1;
  BaseData::BaoNowChorusType = WarriorSkillEnum::BaoChorus3Tail;
  EXPECT_EQ(BaseData::TurnGetTicketNum(), 21);
}

// The figures fit 2 per difficulty plus a bonus that grows with kills: at difficulty 3 with 16
// kills, 6 + 7 = 13.
TEST_F(PaymentsTest, TeaByDifficultyAndKills) {
  struct Case {
    int difficulty, kills, tea;
  };
  const Case cases[] = {
      {0, 4, 1}, {0, 8, 2}, {0, 12, 4}, {0, 16, 7},  {3, 4, 7},
      {3, 8, 8}, {3, 12, 10}, {3, 16, 13}, {3, 0, 6}, {10, 16, 27},
  };
  for (Case c : cases) {
    BaseData::ChooseGameDifficulty = c.difficulty;
    BaseData::MonsterKillNum = c.kills;
    EXPECT_EQ(BaseData::GetTeaNum(), c.tea) << "difficulty " << c.difficulty << ", kills " << c.kills;
  }
}

TEST_F(PaymentsTest, TicketsHaveNoCapAndNeverGoNegative) {
  BaseData::GameTicketNowNum = 9990;
  BaseData::UpTicket(20);
  EXPECT_EQ(BaseData::GameTicketNowNum, 10010) << "GameTicketMaxNum is only shown";
  EXPECT_EQ(BaseData::GameTicketTotalMaxNum(), 9999);
  BaseData::DownTicket(10000);
  EXPECT_EQ(BaseData::GameTicketNowNum, 10);
  BaseData::DownTicket(11);
  EXPECT_EQ(BaseData::GameTicketNowNum, 0);
}

}  // namespace
