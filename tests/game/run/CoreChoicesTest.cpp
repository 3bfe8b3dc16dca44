/*
 * Tests the functions that offer, buy, take, seat and re-roll cores during a run. They work on
 * BaseData's static tables, so each test first brings the run to a known state with the helpers,
 * calls run_choices, then reads the tables back. Two records have to agree: the seat list names a
 * kind per seat, and the first owned copy of that kind holds its seat index, or -1 when unseated.
 */
#include <algorithm>
#include <set>
#include <vector>

#include "RunWorld.h"
#include "engine/core/Log.h"

namespace {

using namespace run_world;
namespace rc = run_choices;

class CoreChoicesTest : public RunTest {};

TEST_F(CoreChoicesTest, OffersAreDistinctAndNeverMoreThanTheDrawableKinds) {
  const CoreEffectEnum extra[] = {CoreEffectEnum::UPCoreHP1, CoreEffectEnum::UPCoreHP2, CoreEffectEnum::UpDefnce1};
  struct Case {
    int drawable;
    std::size_t three, six;
  };
  // The expected sizes are the smaller of the drawable kinds and the number asked for: with 2
  // kinds both draws give 2, with 6 they give 3 and 6.
  for (Case c : {Case{0, 0, 0}, Case{2, 2, 2}, Case{3, 3, 3}, Case{6, 3, 6}}) {
    SCOPED_TRACE(c.drawable);
    // Emptied for each case, or the rows of the case before would still be drawable.
    BaseData::GameCoreEffectBaseDic = {};
    BaseData::GetNewCoreRandList = {};
    const CoreEffectEnum kinds[] = {kCoreA, kCoreB, kCoreC, extra[0], extra[1], extra[2]};
    for (int i = 0; i < c.drawable; ++i) AddCoreRow(kinds[i], 10);
    // Repeated because one draw could miss a duplicate by luck.
    for (int draw = 0; draw < 20; ++draw) {
      for (std::size_t count : {std::size_t{3}, std::size_t{6}}) {
        const auto offers = rc::DrawCoreOffers(count);
        EXPECT_EQ(offers.size(), count == 3 ? c.three : c.six);
        EXPECT_EQ(std::set<CoreEffectEnum>(offers.begin(), offers.end()).size(), offers.size());
        EXPECT_EQ(std::count(offers.begin(), offers.end(), CoreEffectEnum::none), 0);
      }
    }
  }
}

TEST_F(CoreChoicesTest, ShopBuysNeedTheFullPriceAndEnterTheRecordInOrder) {
  StartRun();
  Win(3);
  BaseData::GameTicketNowNum = 55;
  EXPECT_TRUE(rc::BuyShopCore(kCoreA));
  EXPECT_TRUE(rc::BuyShopCore(kCoreB));
  EXPECT_EQ(BaseData::GameTicketNowNum, 0) << "tickets equal to the price buy";
  EXPECT_FALSE(rc::BuyShopCore(kCoreC));
  EXPECT_FALSE(rc::BuyShopCore(CoreEffectEnum::UPCoreHP3)) << "no row";
  EXPECT_EQ(OwnedCopies(kCoreC), 1);
  EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.back().at(GamePlayerChooseEnum::getcoreshop),
            (std::vector<std::string>{"UPAttackNumLevel1", "UPBigAttack1"}));
  ASSERT_TRUE(rc::UndoLastWin());
  // The 55 tickets spent on the two cores come back and 22 are taken off, leaving 33.
  EXPECT_EQ(BaseData::GameTicketNowNum, 55 - 22);
}

TEST_F(CoreChoicesTest, APageOpenedOutsideAPaidWinChangesTheRunButRecordsNothing) {
  StartRun();
  engine::LogCapture log;
  EXPECT_TRUE(rc::TakeCore(kCoreA));
  EXPECT_EQ(rc::DeclineCore(), 21);
  // The core is still gained; only the history entry is left out.
  EXPECT_EQ(OwnedCopies(kCoreA), 1);
  EXPECT_TRUE(BaseData::GamePlayerChooseHistoryList.empty());
  EXPECT_TRUE(log.Contains("no win record is open; getcore UPAttackNumLevel1 is not recorded"));
  EXPECT_TRUE(log.Contains("getticket 21 is not recorded"));
}

TEST_F(CoreChoicesTest, SeatsAndFirstCopiesStayInStep) {
  StartRun();
  ASSERT_TRUE(rc::TakeStartCore(kCoreA));
  ASSERT_TRUE(rc::TakeStartCore(kCoreA));
  EXPECT_TRUE(rc::SeatCore(kCoreA));
  EXPECT_FALSE(rc::SeatCore(kCoreA)) << "a kind holds one seat";
  // kCoreC was not taken above: StartRun already leaves the player one copy of it, while kCoreB
  // has none and is refused.
  EXPECT_TRUE(rc::SeatCore(kCoreC));
  EXPECT_FALSE(rc::SeatCore(kCoreB)) << "not owned";
  EXPECT_EQ(BaseData::SetGameCoreList,
            (std::vector<CoreEffectEnum>{kCoreA, kCoreC, CoreEffectEnum::none, CoreEffectEnum::none}));
  EXPECT_EQ(FirstCopy(kCoreA)->SitSeason, 0);
  // Only the first copy carries the seat; the second copy of the same kind stays at -1.
  EXPECT_EQ(BaseData::GameCoreHaveDic.at(kCoreA)[1]->SitSeason, -1);
  EXPECT_EQ(FirstCopy(kCoreC)->SitSeason, 1);
  EXPECT_TRUE(rc::UnseatCore(kCoreA));
  EXPECT_FALSE(rc::UnseatCore(kCoreA));
  EXPECT_EQ(FirstCopy(kCoreA)->SitSeason, -1);
  EXPECT_EQ(BaseData::SetGameCoreList[0], CoreEffectEnum::none);
  EXPECT_TRUE(rc::SeatCore(kCoreA));
  EXPECT_EQ(FirstCopy(kCoreA)->SitSeason, 0) << "the first empty seat";

  // Seats naming a kind no longer owned (a player's table, an older run) are freed.
  BaseData::SetGameCoreList = {kCoreB, kCoreC, kCoreC, kCoreA};
  // Seat 0 is freed because kCoreB is not owned, and seat 2 because kCoreC already sits in seat 1,
  // which makes 2. The copies are then brought into line with the list, so kCoreA moves from seat
  // 0 to 3.
  EXPECT_EQ(rc::TidyCoreSeats(), 2);
  EXPECT_EQ(BaseData::SetGameCoreList,
            (std::vector<CoreEffectEnum>{CoreEffectEnum::none, kCoreC, CoreEffectEnum::none, kCoreA}));
  EXPECT_EQ(FirstCopy(kCoreC)->SitSeason, 1);
  EXPECT_EQ(FirstCopy(kCoreA)->SitSeason, 3);
}

TEST_F(CoreChoicesTest, TheOlderBoxReplacementRefusesAKindWithoutARowAndKeepsTheSeats) {
  StartRun();
  ASSERT_TRUE(rc::SeatCore(kCoreC));
  // A copy of the list, so a refused replacement can be compared with the seats as they were.
  const auto seats = BaseData::SetGameCoreList;
  for (CoreEffectEnum drawn : {CoreEffectEnum::none, CoreEffectEnum::UPCoreHP1}) {
    SCOPED_TRACE(EnumToString(drawn));
    EXPECT_FALSE(rc::ReplaceSeatedCore(kCoreC, drawn));
    EXPECT_EQ(BaseData::SetGameCoreList, seats);
    EXPECT_EQ(OwnedCopies(drawn), 0);
    EXPECT_EQ(FirstCopy(kCoreC)->SitSeason, 0);
  }
}

TEST_F(CoreChoicesTest, ReRollsComeFromTheRunsBudget) {
  StartRun();
  Win(1);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(rc::SpendReRoll());
  // The refused sixth try changes neither counter: 0 left and 5 used.
  EXPECT_FALSE(rc::SpendReRoll());
  EXPECT_EQ(BaseData::TurnReRollCoreNum, 0);
  EXPECT_EQ(BaseData::ThisLevelTurnReRollNum, 5);
}

}  // namespace
