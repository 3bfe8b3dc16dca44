/*
 * Drives EditCardBoxControll by calling its methods directly and compares its buttons, seat cards
 * and card list with the run state in BaseData. The fixture wires the editor's fields by hand,
 * then starts a run whose lead and helpers are seated while T1 is free. A test rebuilds the list
 * or chooses a card, seats it, sends it back or pays for something, and reads both sides again.
 * Seats are addressed by posID: 1 and 2 are the tank seats, 3 to 5 the helper seats.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RunWorld.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiText.h"
#include "game/run/RegisterRunTypes.h"
#include "game/run/lineup/EditCardBoxControll.h"
#include "game/run/rewards/RegisterRunTypes.h"
#include "game/run/shared/WarriorCardNewItem.h"

namespace {

using namespace run_world;
namespace rc = run_choices;

// The editor built by hand over the shipped card template, in a run of the small world with the
// lead LEAD-N, H1 and H2 joined (helper seats 1 and 2) and T1 joined, then taken out of helper seat 3
// (where every joining supporting warrior lands) so that it sits nowhere.
class LineupEditorTest : public RunTest {
 protected:
  // The base SetUp comes first because it builds the warrior, core and opera tables that StartRun
  // and Offer draw on.
  void SetUp() override {
    RunTest::SetUp();
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    RegisterRewardPageTypes();
    RegisterRunTypes();
    world = std::make_unique<engine::World>();
    world->SetAssetRoot(ShippedAssets().string());
    // The editor must exist before the Button and Card helpers are called, as both hang their new
    // node under the editor's node.
    editor = world->CreateNode("EditCardBox")->AddComponent<EditCardBoxControll>();
    editor->CardListTran = world->CreateNode("CardList", &editor->GetNode());
    editor->CardItemPre = {"Prefabs/run/WarriorCardNewItem"};
    editor->UpPopBox = world->CreateNode("UpPopBox", &editor->GetNode());
    editor->UpPopBox->SetActive(false);
    editor->SureUpBtn = Button("SureUpBtn");
    editor->UPSkillBtn = Button("UPSkillBtn");
    editor->GetNewCradBtn = Button("GetNewCradBtn");
    editor->UpNumText = world->CreateNode("UpNumText")->AddComponent<engine::UiText>();
    // The index is the posID minus 1: entries 0 and 1 belong to the tank seats, 2 and 3 to helper
    // seats 1 and 2. Helper seat 3 (posID 5) has neither button nor card.
    for (int i = 0; i < 4; ++i) {
      editor->CardSetPosBtnList.push_back(Button("Set" + std::to_string(i)));
      editor->CardBackPosBtnList.push_back(Button("Back" + std::to_string(i)));
    }
    for (int i = 0; i < 2; ++i) {
      editor->TankWarrCardList.push_back(Card("Tank" + std::to_string(i)));
      editor->HelperWarrCardList.push_back(Card("Helper" + std::to_string(i)));
    }
    StartRun();
    for (const char* id : {"H1", "H2", "T1"}) {
      Offer(id);
      rc::TakeNewWarrior(id);
    }
    // The helpers hold posIDs 3 and 4, so T1 is emptied out of posID 5 and becomes the one owned
    // card without a seat.
    rc::UnseatWarrior(5);
  }
  // The world goes first, so the editor and its cards are destroyed before the base class tears
  // down the run data they show.
  void TearDown() override {
    world.reset();
    RunTest::TearDown();
  }

  engine::Button* Button(const std::string& name) {
    return world->CreateNode(name, &editor->GetNode())->AddComponent<engine::Button>();
  }
  WarriorCardNewItem* Card(const std::string& name) {
    return world->CreateNode(name, &editor->GetNode())->AddComponent<WarriorCardNewItem>();
  }
  std::vector<bool> SetButtons() const {
    std::vector<bool> on;
    for (const auto& b : editor->CardSetPosBtnList) on.push_back(b->GetNode().ActiveSelf());
    return on;
  }
  // The keys are the warrior's id followed by an underscore, such as T1_, in the order the
  // dictionary yields them.
  std::vector<std::string> Listed() const {
    std::vector<std::string> ids;
    for (const auto& [key, card] : editor->WarriorCardCtlDic) ids.push_back(key);
    return ids;
  }
  // The list is rebuilt first so that it matches the current seats. A listed card is chosen
  // through the card itself; a seated one, such as the lead, has no list entry and is chosen by
  // id. Both the found entry and the card it holds may be null, hence the double check.
  void Choose(const std::string& id) {
    editor->InItCardList();
    auto* card = editor->WarriorCardCtlDic.Find(id + "_");
    if (card && *card) (*card)->ChooseThisCard();
    else editor->ChooseOneCard(id);
  }

  std::unique_ptr<engine::World> world;
  EditCardBoxControll* editor = nullptr;
};

TEST_F(LineupEditorTest, SetButtonsShowTheEmptySeatsOfTheChosenCardsRole) {
  struct Case {
    const char* name;
    std::vector<int> unseat;  // posIDs emptied first
    std::string chosen;
    std::vector<bool> buttons;  // tank 1, tank 2, helper 1, helper 2
  };
  const std::vector<Case> cases = {
      {"a tanker: both tank seats", {}, "T1", {true, true, false, false}},
      {"a helper with helper seat 1 free", {3}, "H1", {false, false, true, false}},
      {"a helper with both helper seats free", {3, 4}, "H2", {false, false, true, true}},
      {"the lead: none", {}, "LEAD-N", {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ids are noted before the seats are emptied, because afterwards the seat no longer tells
    // who sat there.
    std::vector<std::string> held;
    for (int pos : c.unseat) {
      // Only posIDs 3 and 4 may appear in unseat: every value other than 3 is read as helper seat
      // 2.
      held.push_back(pos == 3 ? BaseData::GameHelperWarrInfo1->uniqueID : BaseData::GameHelperWarrInfo2->uniqueID);
      ASSERT_TRUE(rc::UnseatWarrior(pos));
    }
    Choose(c.chosen);
    EXPECT_EQ(SetButtons(), c.buttons);
    // Puts the helpers back where they were, so the next case starts from the same seating.
    for (std::size_t i = 0; i < held.size(); ++i) ASSERT_TRUE(rc::SeatWarrior(held[i], c.unseat[i]));
  }
}

TEST_F(LineupEditorTest, SeatingListsAndUnlistsCardsAndRefusesASeatOfAnotherRole) {
  editor->InItCardList();
  // Only owned cards without a seat are listed, which leaves T1. A back button shows only for a
  // taken seat: index 0 is the empty tank seat 1, index 2 is helper seat 1 with H1.
  EXPECT_EQ(Listed(), std::vector<std::string>{"T1_"});
  EXPECT_FALSE(editor->CardBackPosBtnList[0]->GetNode().ActiveSelf());
  EXPECT_TRUE(editor->CardBackPosBtnList[2]->GetNode().ActiveSelf());

  Choose("T1");
  editor->SetCardInPos(3);  // a helper seat: refused
  EXPECT_EQ(BaseData::GameHelperWarrInfo1->uniqueID, "H1");
  editor->SetCardInPos(2);
  ASSERT_TRUE(BaseData::GameTankerWarrInfo2);
  EXPECT_EQ(BaseData::GameTankerWarrInfo2->uniqueID, "T1");
  EXPECT_TRUE(Listed().empty());
  EXPECT_TRUE(editor->TankWarrCardList[1]->GetNode().ActiveSelf());
  EXPECT_EQ(editor->TankWarrCardList[1]->WarrInfo->uniqueID, "T1");

  // Sending H1 back frees its seat but not its ownership, so it moves to the list instead of
  // leaving the run.
  editor->BackCardFromPos(3);
  EXPECT_EQ(Listed(), std::vector<std::string>{"H1_"});
  EXPECT_TRUE(BaseData::WarrHaveCardDic.contains("H1"));
  EXPECT_TRUE(RunInvariantBreaks().empty());
}

TEST_F(LineupEditorTest, AWarriorInHelperSeatThreeIsShownNowhereAndStaysWhenSeatOneEmpties) {
  Offer("H3");
  rc::TakeNewWarrior("H3");
  ASSERT_TRUE(BaseData::GameHelperWarrInfo3);
  // Seat 1 becomes free while H3 sits in seat 3; nobody moves up. H3 is seated and therefore not
  // listed, yet no seat card shows it either.
  editor->BackCardFromPos(3);
  EXPECT_EQ(BaseData::GameHelperWarrInfo3->uniqueID, "H3");
  EXPECT_FALSE(BaseData::GameHelperWarrInfo1);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"H1_", "T1_"}));
  for (const auto& card : editor->HelperWarrCardList) {
    // A hidden card's content does not matter, so only active cards are looked at.
    if (card->GetNode().ActiveSelf()) {
      EXPECT_NE(card->WarrInfo->uniqueID, "H3");
    }
  }
}

TEST_F(LineupEditorTest, AHelpersPopUpRaisesItsSkillButNoStat) {
  BaseData::GameTicketNowNum = 2;
  editor->UPWarrCard("H1");
  EXPECT_TRUE(editor->UpPopBox->ActiveSelf());
  EXPECT_FALSE(editor->SureUpBtn->interactable);
  EXPECT_TRUE(editor->UPSkillBtn->interactable);
  const int level = BaseData::WarrCardBaseDic.at("H1")->SkillLevelNum;
  // A helper has no stat to raise, so this call must leave both tickets; the skill upgrade then
  // takes one.
  editor->SureUpCard();
  EXPECT_EQ(BaseData::GameTicketNowNum, 2);
  editor->UPSkillSure();
  EXPECT_EQ(BaseData::GameTicketNowNum, 1);
  EXPECT_EQ(BaseData::WarrCardBaseDic.at("H1")->SkillLevelNum, level + 1);

  editor->UPWarrCard("LEAD-N");
  EXPECT_TRUE(editor->SureUpBtn->interactable);
  const int attack = BaseData::GameDpsWarrInfo->BaseAttack;
  editor->SureUpCard();
  EXPECT_EQ(BaseData::GameDpsWarrInfo->BaseAttack, attack + 1);
  EXPECT_EQ(BaseData::GameTicketNowNum, 0);
  // The lead's first raise used the last ticket, so this second one must change nothing.
  editor->SureUpCard();
  EXPECT_EQ(BaseData::GameDpsWarrInfo->BaseAttack, attack + 1);
}

TEST_F(LineupEditorTest, ANewCardIsPaidOnlyWhenOneCanBeOfferedAndTheLimitHolds) {
  BaseData::GameTicketNowNum = 5;
  editor->InItCardList();
  EXPECT_TRUE(editor->GetNewCradBtn->interactable);
  editor->GetNewCard();
  // A new card costs 2, so 5 tickets become 3, and the button is hidden afterwards. The later call
  // goes straight to the method, past the hidden button.
  EXPECT_EQ(BaseData::GameTicketNowNum, 3);
  EXPECT_FALSE(editor->GetNewCradBtn->GetNode().ActiveSelf());

  // Every supporting warrior of the world owned: nothing to offer, nothing taken.
  for (const char* id : {"H3", "H4"}) {
    Offer(id);
    rc::TakeNewWarrior(id);
  }
  editor->GetNewCard();
  EXPECT_EQ(BaseData::GameTicketNowNum, 3);
}

TEST_F(LineupEditorTest, ListCardsShowTheirWarrior) {
  editor->InItCardList();
  WarriorCardNewItem* tank = editor->WarriorCardCtlDic.at("T1_").Get();
  ASSERT_NE(tank, nullptr);
  EXPECT_EQ(tank->WarrName->text, "name-T1");
  EXPECT_FALSE(tank->WarrAttText->GetNode().ActiveSelf());
  // The node name is "warr" followed by WarrName, which the small world sets to "name-" plus the
  // id.
  EXPECT_EQ(tank->GetNode().Name(), "warrname-T1");
}

}  // namespace
