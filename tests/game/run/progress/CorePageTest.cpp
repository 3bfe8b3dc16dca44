/*
 * Drives the core page, its rows and its offer box through their own methods, then compares the
 * shared BaseData records with the page's texts and with the rows under its lists. The fixture
 * builds a world holding just the nodes the page refers to and starts a run that already owns one
 * copy of kCoreC. BaseData is static, so a test can change tickets, drawable kinds or owned copies
 * directly and then call InitCorePage to make the page catch up. Tests that move cores between
 * seats finish by asking RunInvariantBreaks for anything left out of step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../RunWorld.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiText.h"
#include "game/data/LanguageWidgetTypes.h"
#include "game/run/cores/CoreIsSetItem.h"
#include "game/run/cores/CoreNewInfoItem.h"
#include "game/run/cores/GameCoreControll.h"
#include "game/run/cores/GameCoreSeasonItem.h"
#include "game/run/cores/UPCoreItemInfo.h"
#include "game/run/progress/RegisterProgressTypes.h"
#include "game/run/shared/CoreListControll.h"
#include "game/run/shared/CoreReadyHaveItem.h"

namespace {

using namespace run_world;
namespace rc = run_choices;

// The core page over the shipped row templates, in a small run of its own.
class CorePageTest : public RunTest {
 protected:
  // The registrations come before any node is created, because components and the row templates
  // named by path below are built from registered types.
  void SetUp() override {
    RunTest::SetUp();
    engine::RegisterUiTypes();
    RegisterLanguageWidgetTypes();
    RegisterProgressTypes();
    world = std::make_unique<engine::World>();
    world->SetAssetRoot(ShippedAssets().string());
    page = world->CreateNode("UPCoreVIew")->AddComponent<GameCoreControll>();
    page->TicketumText = Node("Tickets")->AddComponent<engine::UiText>();
    page->CoreNumText = Node("Count")->AddComponent<engine::UiText>();
    page->SetCoreList = Node("Seated");
    page->HaveCoreList = Node("Owned");
    // Template paths are resolved against the asset root set above, so the rows under test are the
    // shipped ones.
    page->SetCoreItemPre = {"Prefabs/run/CoreIsSetItem"};
    page->HaveCoreItemPre = {"Prefabs/run/CoreReadyHaveItem"};
    page->GetNewCoreBtn = Node("GetNewCoreBtn")->AddComponent<engine::Button>();
    page->GetNewCoreBox = Node("Box");
    // The box starts closed, so the refused opening in the offer test can be told from a
    // successful one.
    page->GetNewCoreBox->SetActive(false);
    page->ShowCoreBox = Node("Lists");
    page->ExitNewCoreBoxBtn = Node("Take")->AddComponent<engine::Button>();
    for (int i = 0; i < 3; ++i) {
      engine::Node* offer = Node("Offer" + std::to_string(i));
      auto* item = offer->AddComponent<CoreNewInfoItem>();
      item->ChooseThis = world->CreateNode("Mark", offer);
      page->NewCoreItemList.push_back(item);
    }
    StartRun();  // owns kCoreC
  }
  void TearDown() override {
    // The page and its rows go before the base fixture takes down what it set up. The raw page
    // pointer dangles from here on.
    world.reset();
    RunTest::TearDown();
  }

  engine::Node* Node(const std::string& name) { return world->CreateNode(name); }

  // Collects the components in child order and skips children without one, so an index in a test
  // is a position on screen. The pointers are borrowed from the list; fetch them again after
  // anything that redraws the page, as the tests do after each seating.
  template <class Row>
  std::vector<Row*> Rows(const engine::Handle<engine::Node>& list) const {
    std::vector<Row*> rows;
    for (engine::Node* child : list->Children())
      if (auto* row = child->GetComponent<Row>()) rows.push_back(row);
    return rows;
  }
  // Unlike Rows, this takes in every child, so a stray node under the list makes a comparison
  // fail.
  std::vector<std::string> RowNames(const engine::Handle<engine::Node>& list) const {
    std::vector<std::string> names;
    for (engine::Node* child : list->Children()) names.push_back(child->Name());
    return names;
  }
  std::string Count() const { return page->CoreNumText->text; }
  // A kind without an entry counts as 0 copies, so this may be asked about cores the run doesn't
  // own.
  static int Copies(CoreEffectEnum kind) {
    const auto* copies = BaseData::GameCoreHaveDic.Find(kind);
    return copies ? static_cast<int>(copies->size()) : 0;
  }
  // Reads the seat from the first copy of the kind: an index into SetGameCoreList, or -1 when
  // unseated. The kind must be owned, since at() has nothing to return otherwise.
  static int SeatOf(CoreEffectEnum kind) { return BaseData::GameCoreHaveDic.at(kind).front()->SitSeason; }

  std::unique_ptr<engine::World> world;
  GameCoreControll* page = nullptr;
};

TEST_F(CorePageTest, SeatingAndUnseatingThroughTheRowsKeepSeatsCountAndRowsInStep) {
  ASSERT_TRUE(rc::TakeBoxCore(kCoreA));
  ASSERT_TRUE(rc::TakeBoxCore(kCoreB));
  page->InitCorePage();
  // The count is seats taken out of four, not cores owned: three kinds are owned here and it still
  // starts at 0.
  EXPECT_EQ(Count(), "0/4");
  EXPECT_TRUE(Rows<CoreIsSetItem>(page->SetCoreList).empty());
  // Owned rows follow the order of acquisition: kCoreC came with the run, then A and B were taken.
  ASSERT_EQ(RowNames(page->HaveCoreList),
            (std::vector<std::string>{"core-" + EnumToString(kCoreC), "core-" + EnumToString(kCoreA),
                                      "core-" + EnumToString(kCoreB)}));

  // Seat B, then C, through the owned rows' own action.
  Rows<CoreReadyHaveItem>(page->HaveCoreList)[2]->SetThisCore();
  // The rows are fetched again because seating B removed its row. C and A remain, so index 0 is
  // still C.
  Rows<CoreReadyHaveItem>(page->HaveCoreList)[0]->SetThisCore();
  EXPECT_EQ(Count(), "2/4");
  // Seats fill from the lowest free index, so B, seated first, gets seat 0 although its row was
  // last.
  EXPECT_EQ(BaseData::SetGameCoreList[0], kCoreB);
  EXPECT_EQ(BaseData::SetGameCoreList[1], kCoreC);
  EXPECT_EQ(SeatOf(kCoreB), 0);
  EXPECT_EQ(SeatOf(kCoreC), 1);
  // Seated rows follow the owned order, not the seats; each shows its unseat button.
  EXPECT_EQ(RowNames(page->SetCoreList),
            (std::vector<std::string>{"core-" + EnumToString(kCoreC), "core-" + EnumToString(kCoreB)}));
  for (CoreIsSetItem* row : Rows<CoreIsSetItem>(page->SetCoreList)) EXPECT_TRUE(row->BackBtn->GetNode().ActiveSelf());
  EXPECT_EQ(RowNames(page->HaveCoreList), (std::vector<std::string>{"core-" + EnumToString(kCoreA)}));

  // Unseat B: exactly its seat empties.
  Rows<CoreIsSetItem>(page->SetCoreList)[1]->BackThisCore();
  EXPECT_EQ(BaseData::SetGameCoreList[0], CoreEffectEnum::none);
  // The seats aren't closed up: C keeps seat 1 with seat 0 free in front of it, so the index in
  // this list has to be read as a seat number.
  EXPECT_EQ(BaseData::SetGameCoreList[1], kCoreC);
  EXPECT_EQ(SeatOf(kCoreB), -1);
  EXPECT_EQ(Count(), "1/4");
  EXPECT_TRUE(RunInvariantBreaks().empty());
}

TEST_F(CorePageTest, FullSeatsRefuseAnotherAndSeatsOfKindsNoLongerOwnedAreFreed) {
  for (CoreEffectEnum k : {kCoreA, kCoreB}) ASSERT_TRUE(rc::TakeBoxCore(k));
  // With these two kinds the run owns five, one more than there are seats.
  AddCoreRow(CoreEffectEnum::UPCoreHP1, 10);
  AddCoreRow(CoreEffectEnum::UPCoreHP2, 10);
  for (CoreEffectEnum k : {CoreEffectEnum::UPCoreHP1, CoreEffectEnum::UPCoreHP2}) ASSERT_TRUE(rc::TakeBoxCore(k));
  page->InitCorePage();
  for (CoreEffectEnum k : {kCoreA, kCoreB, kCoreC, CoreEffectEnum::UPCoreHP1}) page->SetCoreItemUP(k);
  EXPECT_EQ(Count(), "4/4");
  // Taken by value, so the comparison below would show any change made by the refused call.
  const auto seats = BaseData::SetGameCoreList;
  page->SetCoreItemUP(CoreEffectEnum::UPCoreHP2);
  EXPECT_EQ(BaseData::SetGameCoreList, seats);
  EXPECT_EQ(SeatOf(CoreEffectEnum::UPCoreHP2), -1);

  // A seat naming a kind the run no longer owns (an undo, an edited save) is freed on the next rebuild.
  BaseData::GameCoreHaveDic.Remove(kCoreA);
  // Only the owned entry was removed; the seat list still names kCoreA until this call drops it,
  // which takes the count from 4 to 3.
  page->InitCorePage();
  EXPECT_EQ(Count(), "3/4");
  EXPECT_EQ(Rows<CoreIsSetItem>(page->SetCoreList).size(), 3u);
  EXPECT_TRUE(RunInvariantBreaks().empty());
}

TEST_F(CorePageTest, OfferBoxCostsThreeTicketsAndTakesOneMarkedOffer) {
  // One ticket short of the price of three.
  BaseData::GameTicketNowNum = 2;
  page->InitCorePage();
  EXPECT_FALSE(page->GetNewCoreBtn->interactable);
  // Called directly, past the disabled button: the method checks the price itself, so the box
  // stays shut and both tickets are kept.
  page->ShowGetNewCoreBox();
  EXPECT_FALSE(page->GetNewCoreBox->ActiveSelf());
  EXPECT_EQ(BaseData::GameTicketNowNum, 2);

  BaseData::GameTicketNowNum = 3;
  page->InitCorePage();
  EXPECT_TRUE(page->GetNewCoreBtn->interactable);
  // Only one kind drawable: all three offers show it, so marking one marks all.
  BaseData::GetNewCoreRandList = {kCoreB};
  page->ShowGetNewCoreBox();
  // The price is paid on opening, 3 - 3 = 0, and not when an offer is taken.
  EXPECT_EQ(BaseData::GameTicketNowNum, 0);
  EXPECT_TRUE(page->GetNewCoreBox->ActiveSelf());
  EXPECT_FALSE(page->ShowCoreBox->ActiveSelf());
  EXPECT_FALSE(page->ExitNewCoreBoxBtn->GetNode().ActiveSelf());
  // Closing is refused while no offer is marked, so a draw that has been paid for can't be left
  // without taking a core.
  page->CloseGetNewCoreBox();  // nothing marked yet
  EXPECT_TRUE(page->GetNewCoreBox->ActiveSelf());
  EXPECT_EQ(Copies(kCoreB), 0);

  page->NewCoreItemList[1]->SetThisCore();
  for (const auto& offer : page->NewCoreItemList) {
    EXPECT_EQ(offer->CoreItem, kCoreB);
    EXPECT_TRUE(offer->ChooseThis->ActiveSelf());
  }
  EXPECT_TRUE(page->ExitNewCoreBoxBtn->GetNode().ActiveSelf());
  page->CloseGetNewCoreBox();
  EXPECT_EQ(Copies(kCoreB), 1);
  EXPECT_FALSE(page->GetNewCoreBox->ActiveSelf());
  EXPECT_TRUE(page->ShowCoreBox->ActiveSelf());
  EXPECT_EQ(page->TicketumText->text, "0");
  // A core taken from the box is owned but gets no seat, even though all four are free.
  EXPECT_EQ(SeatOf(kCoreB), -1);
}

TEST_F(CorePageTest, SingleDrawNeedsATicketAndSomethingDrawable) {
  struct Case {
    int tickets;
    bool drawable;
    int ticketsAfter, copiesAfter;
  };
  // A draw costs one ticket, so 5 become 4. With nothing drawable the ticket is kept, and with no
  // ticket nothing is gained.
  for (Case c : {Case{0, true, 0, 0}, Case{1, false, 1, 0}, Case{1, true, 0, 1}, Case{5, true, 4, 1}}) {
    SCOPED_TRACE(testing::Message() << c.tickets << (c.drawable ? "" : " nothing drawable"));
    // Drops the copy an earlier case may have drawn, so copiesAfter always counts from zero.
    BaseData::GameCoreHaveDic.Remove(kCoreA);
    BaseData::GameTicketNowNum = c.tickets;
    BaseData::GetNewCoreRandList = c.drawable ? std::vector<CoreEffectEnum>{kCoreA} : std::vector<CoreEffectEnum>{};
    page->GetNewCoreFn();
    EXPECT_EQ(BaseData::GameTicketNowNum, c.ticketsAfter);
    EXPECT_EQ(Copies(kCoreA), c.copiesAfter);
    // No InitCorePage is called here, so the draw has to refresh the text itself, also when it is
    // refused: the second case must turn the 0 left by the first into 1.
    EXPECT_EQ(page->TicketumText->text, std::to_string(c.ticketsAfter));
  }
}

TEST_F(CorePageTest, OwnedRowShowsCopyCountAndFirstCopy) {
  // Together with the copy from the start of the run this makes three, shown as "x3". A single
  // copy, like kCoreA's below, shows no number at all.
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(rc::TakeBoxCore(kCoreC));
  // The copies get different names so that the text reveals which one the row reads.
  BaseData::GameCoreHaveDic.at(kCoreC).front()->CoreMinName = "first";
  BaseData::GameCoreHaveDic.at(kCoreC)[1]->CoreMinName = "second";
  ASSERT_TRUE(rc::TakeBoxCore(kCoreA));
  page->InitCorePage();
  const auto rows = Rows<CoreReadyHaveItem>(page->HaveCoreList);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->CoreNumText->text, "x3");
  EXPECT_EQ(rows[0]->MinNameText->text, "first");
  EXPECT_EQ(rows[1]->CoreNumText->text, "");
  EXPECT_FALSE(rows[0]->SetBtn->GetNode().ActiveSelf());

  // The other pages' list has no seat action.
  auto* list = Node("InfoCores")->AddComponent<CoreListControll>();
  list->HaveCoreList = Node("InfoRows");
  list->HaveCoreItemPre = {"Prefabs/run/CoreReadyHaveItem"};
  list->InitCoreList();
  const auto infoRows = Rows<CoreReadyHaveItem>(list->HaveCoreList);
  ASSERT_EQ(infoRows.size(), 2u);
  // Row 1 is kCoreA, the second kind gained. The same row type seats a core on the core page, but
  // here the call must leave its copy unseated and all four seats free.
  infoRows[1]->SetThisCore();
  EXPECT_EQ(SeatOf(kCoreA), -1);
  EXPECT_EQ(BaseData::SetGameCoreList, (std::vector<CoreEffectEnum>(4, CoreEffectEnum::none)));
}

TEST_F(CorePageTest, SeatRowReplacesTheSeatedKindWhichStaysOwned) {
  auto* seat = Node("Seat1")->AddComponent<GameCoreSeasonItem>();
  // Seat numbers start at 0, so this row manages the second seat.
  seat->CoreSortID = 1;
  seat->CoreCtl = page;
  seat->NewEffBox = Node("NewBox");
  seat->NowEffectMinName = Node("NowName")->AddComponent<engine::UiText>();
  seat->NowEffectDes = Node("NowDes")->AddComponent<engine::UiText>();
  seat->NewEffectMinName = Node("NewName")->AddComponent<engine::UiText>();
  seat->NewEffectDes = Node("NewDes")->AddComponent<engine::UiText>();
  seat->InitCoreInfo();
  // On a free seat the description is blank, while the name text still says something.
  EXPECT_EQ(seat->NowEffectDes->text, "");
  EXPECT_FALSE(seat->NowEffectMinName->text.empty());

  page->SetCoreItemUP(kCoreC);
  // If this repeat took another seat, kCoreA would land in seat 2 and the row under test would
  // manage the wrong core.
  page->SetCoreItemUP(kCoreC);  // seated already: still one seat
  ASSERT_TRUE(rc::TakeBoxCore(kCoreA));
  page->SetCoreItemUP(kCoreA);
  ASSERT_EQ(BaseData::SetGameCoreList[1], kCoreA);
  // Both are read before the swap, because replacing A pays energy equal to the level of its first
  // copy.
  const int energy = BaseData::GameEneryNowNum;
  const int level = BaseData::GameCoreHaveDic.at(kCoreA).front()->Level;
  // With a single drawable kind the random draw has only one outcome.
  BaseData::GetNewCoreRandList = {kCoreB};
  // Replacing takes two steps: this one only puts the drawn kind in ChooseCore, and GetNewCoreSure
  // then gains the core and changes the seat.
  seat->GetNewCoreDo();
  EXPECT_EQ(seat->ChooseCore, kCoreB);
  EXPECT_EQ(Copies(kCoreB), 0) << "drawing alone gains nothing";
  seat->GetNewCoreSure();
  EXPECT_EQ(BaseData::SetGameCoreList[1], kCoreB);
  EXPECT_EQ(SeatOf(kCoreB), 1);
  EXPECT_EQ(SeatOf(kCoreA), -1);
  EXPECT_EQ(Copies(kCoreA), 1);
  EXPECT_EQ(BaseData::GameEneryNowNum, energy + level);
  EXPECT_TRUE(RunInvariantBreaks().empty());
}

TEST_F(CorePageTest, LevelRowKnowsWhenNothingIsLeftToRaise) {
  struct Case {
    std::vector<int> num, up;
    bool full;
  };
  // Each case holds the effect values, their change per level and whether the copy counts as full.
  // A missing or zero change means full. With changes {1, -1}, values {4, 2} can still be raised
  // but {4, 0} can't, although the first value could go on growing. A lone value with a negative
  // change is full at 3 as well as at 0.
  const std::vector<Case> cases = {
      {{5}, {1}, false}, {{5}, {0}, true},        {{5}, {}, true},         {{0}, {-1}, true},
      {{3}, {-1}, true}, {{0, 4}, {-1, 1}, true}, {{4, 0}, {1, -1}, true}, {{4, 2}, {1, -1}, false},
  };
  for (const Case& c : cases) {
    GameCoreEffectInst copy;
    copy.EffectNum = c.num;
    copy.EffectUpNum = c.up;
    EXPECT_EQ(UPCoreItemInfo::IsFullyUpgraded(copy), c.full)
        << testing::PrintToString(c.num) << testing::PrintToString(c.up);
  }
  ASSERT_TRUE(rc::TakeBoxCore(kCoreA));
  auto* row = Node("Up")->AddComponent<UPCoreItemInfo>();
  // The row is given the run's own copy, so the press below raises the owned core itself.
  row->CoreItem = BaseData::GameCoreHaveDic.at(kCoreA).front();
  row->ChooseThisUPCore();
  EXPECT_EQ(row->CoreItem->EffectNum, std::vector<int>{6});
}

}  // namespace
