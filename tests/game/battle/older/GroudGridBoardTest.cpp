/*
 * Clicks and calls the older board's seats and boxes, then checks BaseData and the selection held
 * by the battle controller. A test puts a chosen core or card on the controller first, because the
 * clicked box acts on that selection. Core seating is done once the click returns, while a
 * warrior's entry or move comes about 0.2 s later, so those tests run frames before they check. A
 * seated core is recorded twice, by seat in SetGameCoreList and as SitSeason on the owned copy,
 * and the two records must agree.
 */
#include <gmock/gmock.h>

#include "OlderSceneFixture.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/battle/older/GroudGridBackBtn.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

using C = CoreEffectEnum;
constexpr C kNone = C::none;

struct SeatCase {
  const char* name;
  std::vector<C> seats;  // before the click; each kind seated here is owned at its seat
  C chosen;
  int box;  // core seat clicked
  // The expected list also decides the SitSeason expected of the owned copies, so a row needs no
  // separate seat numbers for them.
  std::vector<C> after;
  const char* line;
};

class CoreSeatTest : public OlderSceneTest, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(CoreSeatTest, ReleasingOnACoreSeatSeatsTheChosenCoreAndKeepsEveryCopyInStep) {
  const SeatCase& c = GetParam();
  // Own with a seat number writes both the seat list and the copy's SitSeason, so the test begins
  // with the two records in agreement.
  for (std::size_t i = 0; i < c.seats.size(); ++i)
    if (c.seats[i] != kNone) Own(c.seats[i], static_cast<int>(i));
  // A kind that already got a seat in the loop must not be owned again here. Own without a seat
  // would replace its copy by one with SitSeason -1 while the list still named the kind, and
  // KindSeatedElsewhereMoves would start from a broken state.
  if (!BaseData::GameCoreHaveDic.contains(c.chosen)) Own(c.chosen);
  controller->ChooseCoreItem = c.chosen;
  engine::LogCapture log;

  ASSERT_TRUE(driver->Click("Board/CoreSeat" + std::to_string(c.box)));

  // A kind may hold one seat at a time. In KindSeatedElsewhereMoves, DodgeUP1 starts at seat 0 and
  // is released on seat 3, so seat 0 must become none and UpDefnce1 must lose seat 3.
  EXPECT_EQ(BaseData::SetGameCoreList, c.after);
  EXPECT_EQ(controller->ChooseCoreItem, kNone);
  EXPECT_TRUE(log.Contains(c.line)) << ::testing::PrintToString(log.Texts());
  // Every owned kind's first copy names the seat it sits in, or -1.
  for (const auto& [kind, copies] : BaseData::GameCoreHaveDic) {
    // A kind that was pushed out is not found in the expected list, which gives -1. In TakenSeat,
    // UpDefnce1 gets -1 and DodgeUP1 gets index 2.
    const auto seat = std::find(c.after.begin(), c.after.end(), kind);
    EXPECT_EQ(copies.front()->SitSeason, seat == c.after.end() ? -1 : static_cast<int>(seat - c.after.begin()))
        << EnumToString(kind);
  }
}

INSTANTIATE_TEST_SUITE_P(Seats, CoreSeatTest,
                         ::testing::Values(SeatCase{"EmptySeat",
                                                    {kNone, kNone, kNone, kNone},
                                                    C::DodgeUP1,
                                                    1,
                                                    {kNone, C::DodgeUP1, kNone, kNone},
                                                    "set new core sit=1,coreDodgeUP1"},
                                           SeatCase{"TakenSeat",
                                                    {kNone, kNone, C::UpDefnce1, kNone},
                                                    C::DodgeUP1,
                                                    2,
                                                    {kNone, kNone, C::DodgeUP1, kNone},
                                                    "change core sit=2,oldUpDefnce1,coreDodgeUP1"},
                                           SeatCase{"KindSeatedElsewhereMoves",
                                                    {C::DodgeUP1, kNone, kNone, C::UpDefnce1},
                                                    C::DodgeUP1,
                                                    3,
                                                    {kNone, kNone, kNone, C::DodgeUP1},
                                                    "change core sit=3,oldUpDefnce1,coreDodgeUP1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A core and a card are both chosen before the clicks, so one test covers the core seat and the
// warrior box. Both selections must survive, which lets the player release again once the game is
// paused.
TEST_F(OlderSceneTest, ReleasingWhileTheGameRunsDoesNothing) {
  Own(C::DodgeUP1);
  controller->ChooseCoreItem = C::DodgeUP1;
  auto card = SeatLead(BaseData::WarrModelBaseDic.First()->first);
  BaseData::WarrHaveCardDic.Set(card->uniqueID, card);
  controller->ChooseWarrBaseInfo = card;
  // The fixture pauses the game in SetUp, and this flag is what makes the two clicks below have no
  // effect.
  BaseData::_TimeIsPause = false;

  ASSERT_TRUE(driver->Click("Board/CoreSeat0"));
  ASSERT_TRUE(driver->Click("Board/Box1_0"));
  // Thirty frames are 0.5 s, well past the 0.2 s entry delay, so an entry that was wrongly
  // scheduled would have shown up by now.
  Frames(30);

  EXPECT_EQ(BaseData::SetGameCoreList, std::vector<C>(4, kNone));
  EXPECT_EQ(controller->ChooseCoreItem, C::DodgeUP1);
  EXPECT_EQ(controller->ChooseWarrBaseInfo, card);
  EXPECT_EQ(BaseData::WarrInstObjectDic.size(), 0u);
}

// A refused seating must leave the list, the chosen core and the copy's seat as they were, and
// must say why in the log.
TEST_F(OlderSceneTest, ASeatOutsideTheListOrACoreNobodyOwnsIsIgnoredWithALogLine) {
  struct Case {
    const char* name;
    int sortID;
    bool owned;
    const char* line;
  };
  for (const Case& c : {Case{"seat past the list", 7, true, "seat 7 is outside the 4 core seats"},
                        Case{"negative seat", -1, true, "seat -1 is outside the 4 core seats"},
                        Case{"not owned", 1, false, "core DodgeUP1 has no owned copy"}}) {
    SCOPED_TRACE(c.name);
    // The dictionary is emptied for each case, because a copy left from an earlier case would make
    // the "not owned" case an owned one.
    BaseData::GameCoreHaveDic.Clear();
    if (c.owned) Own(C::DodgeUP1);
    controller->ChooseCoreItem = C::DodgeUP1;
    // The click still lands on the node CoreSeat1, but the code goes by GroudSortID. With four
    // seats the valid numbers are 0 to 3, so 7 and -1 test both ends, while the last case keeps
    // the valid 1 to reach the ownership check.
    Box("CoreSeat1").GroudSortID = c.sortID;
    engine::LogCapture log;

    ASSERT_TRUE(driver->Click("Board/CoreSeat1"));

    EXPECT_EQ(BaseData::SetGameCoreList, std::vector<C>(4, kNone));
    EXPECT_EQ(controller->ChooseCoreItem, C::DodgeUP1);
    // SitOf looks the kind up with at(), which needs an entry, so the case without an owned copy
    // skips it.
    if (c.owned) {
      EXPECT_EQ(SitOf(C::DodgeUP1), -1);
    }
    EXPECT_TRUE(log.Contains(c.line)) << ::testing::PrintToString(log.Texts());
    // ShowCoreInfo and the back button meet the same seat without touching the list.
    Box("CoreSeat1").ShowCoreInfo();
    Box("CoreSeat1").BackGameCore();
    EXPECT_EQ(BaseData::SetGameCoreList, std::vector<C>(4, kNone));
  }
}

// Frees two seats by two routes, the button's own handler for seat 0 and BackGameCore for seat 2.
// Different seats are used so that one route cannot hide a failure of the other.
TEST_F(OlderSceneTest, TheBackButtonAndBackGameCoreFreeTheSeat) {
  GameCoreEffectInst& dodge = Own(C::DodgeUP1, 0);
  GameCoreEffectInst& defence = Own(C::UpDefnce1, 2);
  engine::LogCapture log;

  engine::Node* back = world->Find("Board")->FindChild("CoreSeat0/CoreItem/BackBtn");
  ASSERT_NE(back, nullptr);
  engine::PointerEvent press;
  // The handler is called directly with a default event, so this checks what the button does and
  // not whether a pointer can hit it.
  back->GetComponent<GroudGridBackBtn>()->OnPointerDown(press);
  EXPECT_EQ(dodge.SitSeason, -1);
  EXPECT_TRUE(log.Contains("Object Clicked: BackBtn"));

  Box("CoreSeat2").BackGameCore();
  EXPECT_EQ(defence.SitSeason, -1);
  EXPECT_TRUE(log.Contains("BackGameCore"));
  // The list is compared after both seats are freed, so it shows that the button cleared seat 0 in
  // the list as well as on the copy.
  EXPECT_EQ(BaseData::SetGameCoreList, std::vector<C>(4, kNone));

  // An empty seat stays empty.
  Box("CoreSeat2").BackGameCore();
  EXPECT_EQ(BaseData::SetGameCoreList, std::vector<C>(4, kNone));
}

TEST_F(OlderSceneTest, ASeatedCoreIsShownByNameAndDescribedOnHover) {
  GameCoreEffectInst& dodge = Own(C::DodgeUP1, 1);
  GroudGridBoxItem& seat = Box("CoreSeat1");
  // Own changes BaseData alone, so ShowCoreInfo is called to bring the seat's nodes in line with
  // it.
  seat.ShowCoreInfo();
  ASSERT_TRUE(seat.CoreItem->ActiveSelf());
  EXPECT_EQ(seat.CoreNameMin->text, dodge.CoreMinName);
  Box("CoreSeat0").ShowCoreInfo();
  EXPECT_FALSE(Box("CoreSeat0").CoreItem->ActiveSelf());

  engine::Node* pop = world->Find("Board")->FindChild("CoreSeat1/CoreItem/CorePop");
  driver->Hover("Board/CoreSeat1/CoreItem");
  ASSERT_TRUE(pop->ActiveSelf());
  // The pop-up text is compared with the owned copy's own EffDes(), so the test does not depend on
  // the wording in the tables.
  EXPECT_EQ(pop->FindChild("CoreDes")->GetComponent<engine::WorldText>()->text, dodge.EffDes());
  driver->Leave();
  EXPECT_FALSE(pop->ActiveSelf());

  // Once the seat is freed the core is hidden and hovering shows nothing.
  seat.BackGameCore();
  // Freeing the seat changes the data, and this second call must then hide the item that the first
  // call had shown.
  seat.ShowCoreInfo();
  EXPECT_FALSE(seat.CoreItem->ActiveSelf());
}

class WarriorEntryTest : public OlderSceneTest {
 protected:
  void SetUp() override {
    OlderSceneTest::SetUp();
    card = SeatLead(BaseData::WarrModelBaseDic.First()->first);
    BaseData::WarrHaveCardDic.Set(card->uniqueID, card);
    // A distinctive time, so that finding 4321 later in LastAttackTime and in the card's cold time
    // shows that both were taken from this clock.
    clock->NowTime = 4321;
  }
  std::shared_ptr<WarrBaseInfo> card;
};

TEST_F(WarriorEntryTest, AChosenCardEntersOnAFreeBoxAfterTheDelayAndSitsAtItsCentre) {
  controller->ChooseWarrBaseInfo = card;
  engine::LogCapture log;
  GroudGridBoxItem& box = Box("Box1_3");

  ASSERT_TRUE(driver->Click("Board/Box1_3"));
  // The entry is a delayed call by name, not made inside the click.
  EXPECT_TRUE(box.IsInvoking("WarrIntoMap"));
  EXPECT_EQ(BaseData::WarrInstObjectDic.size(), 0u);
  // At 60 frames a second, 12 frames are the full 0.2 s delay, after which the pending call must
  // be used up.
  Frames(12);  // 0.2 s
  EXPECT_FALSE(box.IsInvoking("WarrIntoMap"));

  ASSERT_EQ(BaseData::WarrInstObjectDic.size(), 1u);
  WarriorGroudControll* warr = BaseData::WarrInstObjectDic.First()->second.Get();
  ASSERT_NE(warr, nullptr);
  EXPECT_TRUE(log.Contains(card->WarrName + "WarrIntoMap角色进场"));
  // The warrior becomes a child of the box with a zero local position, which is why its world
  // position equals the box's.
  EXPECT_EQ(warr->GetNode().Parent(), &box.GetNode());
  EXPECT_EQ(warr->GetNode().LocalPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(warr->GetNode().WorldPosition(), box.GetNode().WorldPosition());
  // Box1_3 leads to ground 1 and sort ID 3. The warrior's own record must name the box, just as
  // the box's SitItemID names the warrior.
  EXPECT_EQ(warr->WarrInfo->SitGroundNum, 1);
  EXPECT_EQ(warr->WarrInfo->SitGroundSortID, 3);
  EXPECT_EQ(warr->WarrInfo->SitGroundAreaID, 1);
  EXPECT_EQ(warr->WarrInfo->WarrMoveState, GroudWarrMoveState::MoveDone);
  EXPECT_EQ(warr->LastAttackTime, 4321);  // WarrBornDone
  EXPECT_EQ(box.SeatState, GroudBoxSeatState::Warrior);
  EXPECT_EQ(box.SitItemID, warr->WarrInfo->uniqueID);
  EXPECT_EQ(BaseData::WarrCardColdTimeDic.at(card->uniqueID), 4321);
  // Both selections are cleared after the entry. If the card stayed chosen, the next click on a
  // box could bring it in again.
  EXPECT_EQ(controller->ChooseWarrBaseInfo, nullptr);
  EXPECT_EQ(controller->ChooseMoveWarr, nullptr);
}

// The first case varies the box and the other two vary the state. Box1_1 does accept the card at
// the end of the test, so its two refusals come from the state alone.
TEST_F(WarriorEntryTest, NoWarriorEntersOnABoxThatTakesNoneOrOutsideTheEntry) {
  struct Case {
    const char* name;
    const char* box;
    GroudGameState state;
  };
  for (const Case& c : {Case{"box that takes no warrior", "Box1_2", GroudGameState::WarrEnter},
                        Case{"during the fight", "Box1_1", GroudGameState::WarriorDoAttack},
                        Case{"before the entry", "Box1_1", GroudGameState::TurnStart}}) {
    SCOPED_TRACE(c.name);
    controller->ChooseWarrBaseInfo = card;
    BaseData::GroudState = c.state;
    ASSERT_TRUE(driver->Click(std::string("Board/") + c.box));
    Frames(12);
    EXPECT_EQ(BaseData::WarrInstObjectDic.size(), 0u);
    EXPECT_EQ(controller->ChooseWarrBaseInfo, card);
    // A refused entry must not start the card's cold time, or the player would wait for a warrior
    // that did not appear.
    EXPECT_FALSE(BaseData::WarrCardColdTimeDic.contains(card->uniqueID));
  }
  // WarrMove also permits an entry. WarrIntoMap is called directly here, which skips the click and
  // its delay and returns the new warrior at once.
  BaseData::GroudState = GroudGameState::WarrMove;
  EXPECT_NE(Box("Box1_1").WarrIntoMap(), nullptr);
  // With the card gone, a second call brings in nobody.
  EXPECT_EQ(Box("Box1_0").WarrIntoMap(), nullptr);
}

TEST_F(WarriorEntryTest, AWarriorBeingSeatedMovesToTheReleasedBoxAfterTheDelay) {
  controller->ChooseWarrBaseInfo = card;
  // The warrior is placed by a direct call, so the only delayed action in this test is the move.
  WarriorGroudControll* warr = Box("Box1_0").WarrIntoMap();
  ASSERT_NE(warr, nullptr);
  controller->ChooseMoveWarr = warr;
  engine::LogCapture log;

  ASSERT_TRUE(driver->Click("Board/Box1_2"));  // CanSet does not matter for a move
  EXPECT_TRUE(log.Contains("WarrChooseThisBox"));
  Frames(6);  // 0.1 s: not yet
  EXPECT_EQ(warr->GetNode().Parent(), &Box("Box1_0").GetNode());
  // Together with the 6 frames above this makes 14, about 0.23 s, which is just past the 0.2 s
  // delay.
  Frames(8);
  EXPECT_EQ(warr->GetNode().Parent(), &Box("Box1_2").GetNode());
  EXPECT_EQ(warr->WarrInfo->SitGroundSortID, 2);
  EXPECT_EQ(Box("Box1_2").SitItemID, warr->WarrInfo->uniqueID);
  EXPECT_EQ(controller->ChooseMoveWarr, nullptr);
}

TEST_F(OlderSceneTest, WithoutABattleControllerTheBoardLogsAndDoesNothing) {
  world->Destroy(&controller->GetNode());
  Frames(1);
  engine::LogCapture log;
  GroudGridBoxItem& box = Box("Box1_0");
  EXPECT_EQ(box.WarrIntoMap(), nullptr);
  box.StartMove();
  ASSERT_TRUE(driver->Click("Board/Box1_0"));
  // One line comes from each of the three attempts, WarrIntoMap, StartMove and the click, so none
  // of them may fail silently or log twice.
  EXPECT_EQ(log.Count("no battle controller"), 3);
}

}  // namespace
