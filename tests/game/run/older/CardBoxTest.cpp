/*
 * Drives the older card box, built from its template, through listing, deleting, upgrading, skill
 * resets and core draws. A first call opens a pop-up and remembers the card, then a Sure or Cancel
 * call finishes or drops the operation. The box works on the static tables of BaseData, so tests
 * change those, call InItCardList to rebuild the list and fetch the list items again. Cool-downs
 * are measured against a clock fixed at 1000, and the pause flag decides whether the card buttons
 * work.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../RunWorld.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/core/Log.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/data/LanguageWidgetTypes.h"
#include "game/run/RegisterRunTypes.h"
#include "game/run/lineup/ResetCardSkillItem.h"
#include "game/run/older/CardBoxControll.h"
#include "game/run/older/CoreHaveItem.h"
#include "game/run/older/WarriorCardItem.h"
#include "game/run/older/WarriorCardSeasonItem.h"
#include "game/run/shared/SeasonPopBox.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

using namespace run_world;
namespace rc = run_choices;

// Stands in for the run-start page the box's new-warrior button opens.
class ChoosePageProbe : public engine::Behaviour {
 public:
  // Holds the argument of each call in order, so one comparison checks both how often the page was
  // opened and with which type.
  std::vector<int> opened;
  void InitSkillShop(int type) { opened.push_back(type); }
  // Code that does not know this class can reach the method just by its bound name, so the name
  // must stay as it is.
  static void Bind(engine::Binder<ChoosePageProbe>& b) { b.Method("InitSkillShop", &ChoosePageProbe::InitSkillShop); }
};

// A fourth core kind beside kCoreA, kCoreB and kCoreC, needed to fill all four places for kinds.
constexpr CoreEffectEnum kCoreD = CoreEffectEnum::DodgeUP2;

// The shipped box template in a run of the small world: lead LEAD-N, H1 and H2 in helper seats 1
// and 2, T1 in helper seat 3 (where a joining supporting warrior lands), 3 tickets, the game paused
// and the clock at 1000.
class CardBoxTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    // The component types are registered before the template is built from them further down.
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    RegisterLanguageWidgetTypes();
    GameTimeController::RegisterType();
    RegisterRunTypes();
    engine::TypeRegistry::Instance().Register<ChoosePageProbe, engine::Behaviour>("ChoosePageProbe");
    AddCoreRow(kCoreD, 10);
    world = std::make_unique<engine::World>();
    // The template path below is relative, so the asset root has to be set first.
    world->SetAssetRoot(ShippedAssets().string());
    clock = world->CreateNode("GameTime")->AddComponent<GameTimeController>();
    ASSERT_TRUE(clock->RegisterInstance());
    controller = world->CreateNode("MainControll")->AddComponent<BallGroudModeControll>();
    controller->SetEnabled(false);
    choosePage = world->CreateNode("ChoosePage")->AddComponent<ChoosePageProbe>();
    // The box reaches the page through its controller: GetNewCard leads over GroudCtl and
    // ChooseCardCtl to the probe.
    controller->ChooseCardCtl = choosePage;
    engine::Node* node = engine::TemplateRef{"Prefabs/run/older/CardBox"}.Instantiate(nullptr, "CardBox");
    ASSERT_NE(node, nullptr);
    box = node->GetComponent<CardBoxControll>();
    ASSERT_NE(box, nullptr);
    box->GroudCtl = controller;
    // Comes last because NewRun uses both the clock and the box.
    NewRun();
  }
  void TearDown() override {
    // The nodes are destroyed while the base fixture's run data still stands.
    world.reset();
    RunTest::TearDown();
  }

  // Tests with many cases call this again to begin each case from the same roster. The order of
  // the ids matters: H1, H2 and T1 take the first free helper seat in turn, which gives 1, 2 and
  // 3.
  void NewRun() {
    StartRun();
    for (const char* id : {"H1", "H2", "T1"}) {
      Offer(id);
      rc::TakeNewWarrior(id);
    }
    BaseData::GameTicketNowNum = 3;
    BaseData::_TimeIsPause = true;  // the box's card choice and buttons work in a pause
    Now(1000);
    // Rebuilt at the end, so that the list shows the cards, tickets and clock set above.
    box->InItCardList();
  }
  void Now(int t) {
    // Both time fields get the same value, so no check depends on which of them is read.
    clock->NowTime = t;
    clock->CurrentTime = t;
  }
  // Returns the keys in list order. A key is the card id with "_" appended, such as "H1_".
  std::vector<std::string> Listed() const {
    std::vector<std::string> keys;
    for (const auto& [key, card] : box->WarriorCardCtlDic) keys.push_back(key);
    return keys;
  }
  // Returns null for a card that is not in the list.
  WarriorCardItem* Listed(const std::string& id) const {
    const auto* card = box->WarriorCardCtlDic.Find(id + "_");
    return card ? card->Get() : nullptr;
  }
  // A missing node counts as not shown. The node's own flag is read, so a hidden parent makes no
  // difference.
  static bool Shown(const engine::Node* n) { return n && n->ActiveSelf(); }
  template <class C>
  static bool Shown(const engine::Handle<C>& c) {
    // A node is asked directly, a component through the node it sits on.
    if constexpr (std::is_same_v<C, engine::Node>) return c && c->ActiveSelf();
    else return c && c->GetNode().ActiveSelf();
  }
  // A missing text yields a marker that equals none of the expected values, so the check fails
  // instead of reading through null.
  static std::string Text(const engine::Handle<engine::UiText>& t) { return t ? t->text : "<none>"; }
  static int Copies(CoreEffectEnum kind) { return OwnedCopies(kind); }

  std::unique_ptr<engine::World> world;
  GameTimeController* clock = nullptr;
  BallGroudModeControll* controller = nullptr;
  ChoosePageProbe* choosePage = nullptr;
  CardBoxControll* box = nullptr;
  // Collects messages for the whole test, across all cases of a loop.
  engine::LogCapture log;
};

TEST_F(CardBoxTest, ListsEveryOwnedCardWithItsRosterPlaceAndTheCounters) {
  // The lead comes first, then the others in the order they joined.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"LEAD-N_", "H1_", "H2_", "T1_"}));
  WarriorCardItem* h2 = Listed("H2");
  ASSERT_NE(h2, nullptr);
  EXPECT_EQ(h2->GetNode().Name(), "warrname-H2");
  EXPECT_EQ(Text(h2->WarrName), "name-H2");
  // Places count from 1: the lead is 1, H1 is 2 and H2 is 3.
  EXPECT_EQ(Text(h2->WarrSortID), "3");
  // The list shows the computed attack, whereas the upgrade pop-up shows BaseAttack.
  EXPECT_EQ(Text(h2->WarrAtt), std::to_string(BaseData::WarrCardBaseDic.at("H2")->WarrModelAttack()));
  EXPECT_TRUE(Shown(h2->DelBtn));
  EXPECT_TRUE(Shown(h2->UpBtn));
  EXPECT_TRUE(h2->UpBtn->interactable);
  EXPECT_FALSE(Shown(h2->OpearName));

  BaseData::GameEneryNowNum = 7;
  // The value was changed after the list was built, so the counters need a refresh to pick it up.
  box->RefreshCardInfo();
  EXPECT_EQ(Text(box->PointNumText), "3/9999");
  EXPECT_EQ(Text(box->GamePointNumText), "3/9999");
  // Four owned cards: the lead, H1, H2 and T1.
  EXPECT_EQ(Text(box->CardNumText), "4/10");
  EXPECT_EQ(Text(box->UpNumText), "7");
  EXPECT_FALSE(Shown(box->CardBlankBox));

  // With a pop-up open the list cards offer neither button.
  box->UPWarrCard("H1");
  box->InItCardList();
  EXPECT_FALSE(Shown(Listed("H2")->DelBtn));
  EXPECT_FALSE(Shown(Listed("H2")->UpBtn));
}

TEST_F(CardBoxTest, DeletingTakesACardOutOfItsSeatAndBothIndicesButNeverTheLead) {
  // prepare runs after NewRun and before the list is rebuilt. A null in logged leaves the log
  // unchecked for that case.
  struct Case {
    const char* name;
    std::string id;
    std::function<void()> prepare;
    bool deleted;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"a helper in helper seat 1", "H1", [] {}, true, nullptr},
      {"the tanker in helper seat 3", "T1", [] {}, true, nullptr},
      {"a card moved to a tank seat", "T1",
       [] {
         // T1 sits in helper seat 3, which is seat 5 here. SeatWarrior refuses a card that is
         // already seated, so it has to leave that seat first.
         rc::UnseatWarrior(5);
         ASSERT_TRUE(rc::SeatWarrior("T1", 1));
       },
       true, nullptr},
      {"the lead", "LEAD-N", [] {}, false, "cannot be deleted"},
      {"a card not owned", "H4", [] {}, false, "is not owned"},
      {"a card whose warrior stands on the stage", "H2",
       [] {
         // The stage entry has an id of its own; BaseModelID is what ties it to card H2.
         auto onStage = std::make_shared<WarriorInstInfo>();
         onStage->uniqueID = "warr-on-stage";
         onStage->BaseModelID = "H2";
         BaseData::WarrInstInfoDic.Set(onStage->uniqueID, onStage);
       },
       false, "stands on the stage"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun();
    c.prepare();
    box->InItCardList();
    const int before = static_cast<int>(BaseData::WarrHaveCardDic.size());
    const bool owned = BaseData::WarrHaveCardDic.contains(c.id);
    // False both for a deleted card and for H4, which was not owned to begin with, so the checks
    // below fit either case.
    const bool kept = owned && !c.deleted;
    box->DelWarrCard(c.id);
    EXPECT_TRUE(Shown(box->DelPopBox));
    // For a card that is not owned the pop-up has no card data to compare.
    if (owned) {
      ASSERT_TRUE(box->DelCardItem->WarrInfo);
      EXPECT_EQ(box->DelCardItem->WarrInfo->uniqueID, c.id);
    }
    // The button is off for the lead alone. H4 and the H2 on stage still have it on and are
    // refused later, inside SureDelCard.
    EXPECT_EQ(box->SureDelBtn->interactable, c.id != "LEAD-N");
    // Called directly rather than through the button, so the lead's refusal is tested even though
    // its button is off.
    box->SureDelCard();
    EXPECT_EQ(BaseData::WarrHaveCardDic.contains(c.id), kept);
    EXPECT_EQ(BaseData::WarrCardBaseDic.contains(c.id), kept);
    // The lead's place is compared separately, since it is kept in GameDpsWarrInfo.
    EXPECT_EQ(
        BaseData::CheckWarrInPos(c.id) || (BaseData::GameDpsWarrInfo && BaseData::GameDpsWarrInfo->uniqueID == c.id),
        kept);
    // A refused deletion leaves the pop-up open.
    EXPECT_EQ(Shown(box->DelPopBox), !c.deleted);
    EXPECT_EQ(static_cast<int>(Listed().size()), before - (c.deleted ? 1 : 0));
    EXPECT_EQ(Text(box->CardNumText), std::to_string(before - (c.deleted ? 1 : 0)) + "/10");
    if (c.logged) {
      // The log spans all cases, so a count of 1 also shows that no earlier case wrote this
      // message.
      EXPECT_EQ(log.Count(c.logged), 1);
    }
    EXPECT_TRUE(RunInvariantBreaks().empty());
    // The stage entry must not carry over into a later case.
    BaseData::WarrInstInfoDic.Clear();
  }
}

TEST_F(CardBoxTest, ADeletedWarriorJoinsAgainAsANewCard) {
  // At clock 1000 just 10 time units have passed, so H1 would still be cooling down if this entry
  // outlived the deletion.
  BaseData::WarrCardColdTimeDic.Set("H1", 990);  // used a moment ago
  BaseData::WarrCardBaseDic.at("H1")->BaseAttack = 99;
  box->DelWarrCard("H1");
  box->SureDelCard();
  ASSERT_FALSE(BaseData::WarrHaveCardDic.contains("H1"));
  EXPECT_FALSE(BaseData::WarrCardColdTimeDic.contains("H1"));

  Offer("H1");
  rc::TakeNewWarrior("H1");
  ASSERT_TRUE(BaseData::WarrHaveCardDic.contains("H1"));
  // Both tables point to the same object, so a change made through one is seen through the other.
  EXPECT_EQ(BaseData::WarrHaveCardDic.at("H1"), BaseData::WarrCardBaseDic.at("H1"));
  EXPECT_EQ(BaseData::WarrCardBaseDic.at("H1")->BaseAttack, 10);  // a fresh copy of the row
  ASSERT_TRUE(BaseData::GameHelperWarrInfo1);
  // H1 returns to helper seat 1 because its deletion left that seat as the first free one.
  EXPECT_EQ(BaseData::GameHelperWarrInfo1->uniqueID, "H1");
  box->InItCardList();
  // Without a recorded use the card counts as ready, which is a fill of 1 or more.
  EXPECT_GE(Listed("H1")->CoolDownFill(), 1.0f);
}

TEST_F(CardBoxTest, TheUpgradeShowsAndAppliesBaseAttackPlusOneForEveryRole) {
  // One card for each role: lead, helper and tanker.
  for (const char* id : {"LEAD-N", "H1", "T1"}) {
    SCOPED_TRACE(id);
    BaseData::GameTicketNowNum = 1;
    // The upgrade changes the owned card in place, so this reference sees the new attack.
    WarrBaseInfo& card = *BaseData::WarrCardBaseDic.at(id);
    const int attack = card.BaseAttack;
    const int upgrades = BaseData::UPCardCountNum;
    box->UPWarrCard(id);
    EXPECT_TRUE(Shown(box->UpPopBox));
    EXPECT_EQ(box->UPCardItem->WarrInfo->uniqueID, id);
    EXPECT_TRUE(box->SureUpBtn->interactable);
    EXPECT_EQ(Text(box->UpFromNumText), std::to_string(attack));
    // Read before the press and compared afterwards, so the number shown and the number applied
    // cannot drift apart.
    const std::string promised = Text(box->UpToNumText);
    box->SureUpCard();
    EXPECT_EQ(std::to_string(card.BaseAttack), promised);
    EXPECT_EQ(card.BaseAttack, attack + 1);
    EXPECT_EQ(BaseData::GameTicketNowNum, 0);
    EXPECT_EQ(BaseData::UPCardCountNum, upgrades + 1);
    EXPECT_FALSE(Shown(box->UpPopBox));

    // No ticket: the button is off and a press changes nothing but the counters.
    box->UPWarrCard(id);
    EXPECT_FALSE(box->SureUpBtn->interactable);
    // Changed just before the refused press, so that the 5 in UpNumText proves the counters were
    // refreshed all the same.
    BaseData::GameEneryNowNum = 5;
    box->SureUpCard();
    EXPECT_EQ(card.BaseAttack, attack + 1);
    EXPECT_TRUE(Shown(box->UpPopBox));
    EXPECT_EQ(Text(box->UpNumText), "5");
    box->CancelUpCard();
    EXPECT_FALSE(Shown(box->UpPopBox));
  }
}

TEST_F(CardBoxTest, NoOperationEnablesTheResetButton) {
  ASSERT_NE(box->ResetBtn.Get(), nullptr);
  EXPECT_FALSE(box->ResetBtn->interactable);
  // Plenty of tickets, so a shortage cannot be what keeps the button off.
  BaseData::GameTicketNowNum = 9;
  // The steps build on one another: the first opens the pop-up for the lead, and the reset and
  // upgrade calls then work on that card.
  const std::vector<std::pair<const char*, std::function<void()>>> steps = {
      {"UPWarrCard", [&] { box->UPWarrCard("LEAD-N"); }}, {"ResetSkillDo", [&] { box->ResetSkillDo(); }},
      {"ResetSkillSure", [&] { box->ResetSkillSure(); }}, {"ResetSkillCancel", [&] { box->ResetSkillCancel(); }},
      {"SureUpCard", [&] { box->SureUpCard(); }},         {"InItCardList", [&] { box->InItCardList(); }},
  };
  for (const auto& [name, step] : steps) {
    SCOPED_TRACE(name);
    step();
    EXPECT_FALSE(box->ResetBtn->interactable);
  }
}

TEST_F(CardBoxTest, ASkillResetCostsOneTicketAndCopiesTheChosenSkillsNumbers) {
  auto* row = world->CreateNode("ResetRow")->AddComponent<ResetCardSkillItem>();
  row->ChooseIcon = world->CreateNode("ChooseIcon", &row->GetNode());
  // A hand-made row takes the place of the template's rows, so the test can watch its choice icon.
  box->ResetCardSkillList = {row};
  WarrBaseInfo& h1 = *BaseData::WarrCardBaseDic.at("H1");
  // These are the numbers that a confirmed reset of this skill copies to ResetSkillList.
  h1.BaseSeasonEffectList.Set(kSkill, {7, 8});

  BaseData::GameTicketNowNum = 0;
  box->UPWarrCard("H1");
  // Without a ticket the panel stays shut and no upgrade is counted.
  box->ResetSkillDo();
  EXPECT_FALSE(Shown(box->NewResetBox));
  EXPECT_EQ(BaseData::UPCardCountNum, 0);

  struct Case {
    const char* name;
    int sortId;
    std::vector<int> numbers;
  };
  const std::vector<Case> cases = {
      {"a position the card has", 0, {7, 8}},
      {"a position past the card's skills", 1, {}},
      {"a negative position", -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared, so that a result left by the case before cannot pass for this one.
    BaseData::ResetSkillList = {};
    BaseData::GameTicketNowNum = 1;
    const int upgrades = BaseData::UPCardCountNum;
    box->UPWarrCard("H1");
    box->ResetSkillDo();
    // The ticket goes when the panel opens, not when the choice is confirmed, and the reset counts
    // as an upgrade.
    EXPECT_EQ(BaseData::GameTicketNowNum, 0);
    EXPECT_EQ(BaseData::UPCardCountNum, upgrades + 1);
    EXPECT_TRUE(Shown(box->NewResetBox));
    row->ChooseIcon->SetActive(true);
    // The position counts from 0 within the card's skills. Here 0 finds {7, 8}, while 1 and -1
    // fall outside and give an empty list.
    box->ChooseResetSkillSortID = c.sortId;
    // Closes the upgrade pop-up first; if it is shown again below, ResetSkillSure must have
    // reopened it.
    box->CancelUpCard();
    box->ResetSkillSure();
    EXPECT_EQ(BaseData::ResetSkillList, c.numbers);
    EXPECT_FALSE(Shown(box->NewResetBox));
    EXPECT_FALSE(row->ChooseIcon->ActiveSelf());
    EXPECT_TRUE(Shown(box->UpPopBox));  // reopened for the same card
    EXPECT_EQ(box->UpWarrID, "H1");
  }

  // Cancelled: the panel closes and the ticket stays spent.
  BaseData::GameTicketNowNum = 1;
  // No new UPWarrCard is needed, as the last confirmation left the pop-up open for H1.
  box->ResetSkillDo();
  row->ChooseIcon->SetActive(true);
  box->ResetSkillCancel();
  EXPECT_FALSE(Shown(box->NewResetBox));
  EXPECT_FALSE(row->ChooseIcon->ActiveSelf());
  EXPECT_EQ(BaseData::GameTicketNowNum, 0);
}

TEST_F(CardBoxTest, RarityFramesAndTheCoolDownSweep) {
  // The fill is the time since the last use divided by the cool-down: (1000 - 900) / 200 = 0.5. It
  // is not capped, so a last use at 0 gives 5.0. Rarity 1 to 4 picks frame 0 to 3.
  struct Case {
    const char* name;
    int rare;
    int coldTime;
    std::optional<int> used;  // last use; none: never recorded
    int shownFrame;           // -1: none
    float fill;
  };
  // The clock stands at 1000.
  const std::vector<Case> cases = {
      {"rarity 1, half way", 1, 200, 900, 0, 0.5f},       {"rarity 4, ready long ago", 4, 200, 0, 3, 5.0f},
      {"rarity 0 shows no frame", 0, 200, 900, -1, 0.5f}, {"rarity past the frames", 5, 200, 900, -1, 0.5f},
      {"no cool-down is ready", 2, 0, 900, 1, 1.0f},      {"no recorded use is ready", 2, 200, std::nullopt, 1, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WarrBaseInfo& card = *BaseData::WarrCardBaseDic.at("H2");
    card.Rare = c.rare;
    card.CardColdTime = c.coldTime;
    // The removal matters for the case without a recorded use, as the case before it left an
    // entry.
    if (c.used) BaseData::WarrCardColdTimeDic.Set("H2", *c.used);
    else BaseData::WarrCardColdTimeDic.Remove("H2");
    box->InItCardList();
    WarriorCardItem* item = Listed("H2");
    // Stops here on a wrong size, because the loop below indexes four images.
    ASSERT_EQ(item->CardBGFrontList.size(), 4u);
    ASSERT_EQ(item->CardBGGrayList.size(), 4u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(Shown(item->CardBGFrontList[static_cast<std::size_t>(i)]), i == c.shownFrame) << i;
      EXPECT_EQ(Shown(item->CardBGGrayList[static_cast<std::size_t>(i)]), i == c.shownFrame) << i;
      // The hidden frames get the same fill as the shown one.
      EXPECT_FLOAT_EQ(item->CardBGFrontList[static_cast<std::size_t>(i)]->fillAmount, c.fill) << i;
    }
  }
}

TEST_F(CardBoxTest, TheRefreshEnablesButtonsOnlyWhilePausedAndEmptiesAFreshSweep) {
  // A use at the current clock time means 0 elapsed and an empty sweep, while H1 has 100 of 120
  // behind it and stays above 0.
  BaseData::WarrCardColdTimeDic.Set("H2", 1000);  // used right now
  BaseData::WarrCardColdTimeDic.Set("H1", 900);
  BaseData::_TimeIsPause = false;
  // Built while the game runs, so the buttons start out disabled; the refresh of the single cards
  // then has to enable them without a rebuild.
  box->InItCardList();
  WarriorCardItem* h1 = Listed("H1");
  WarriorCardItem* h2 = Listed("H2");
  EXPECT_FALSE(h2->DelBtn->interactable);
  EXPECT_FALSE(h2->UpBtn->interactable);

  BaseData::_TimeIsPause = true;
  h1->RefrshCardInfo();
  h2->RefrshCardInfo();
  EXPECT_TRUE(h2->DelBtn->interactable);
  EXPECT_TRUE(h2->UpBtn->interactable);
  for (const auto& image : h2->CardBGFrontList) EXPECT_EQ(image->fillAmount, 0.0f);
  for (const auto& image : h1->CardBGFrontList) EXPECT_GT(image->fillAmount, 0.0f);
}

TEST_F(CardBoxTest, ACardIsChosenOnlyWhilePausedWithTheTicketAndItsCoolDownOver) {
  struct Case {
    const char* name;
    bool paused;
    int tickets;
    int used;  // H1's cool-down is 120 and the clock stands at 1000
    bool chosen;
  };
  // The cool-down ends exactly at its length: 1000 - 880 = 120 is ready, 1000 - 881 = 119 is not.
  // The two cases in between use 0, so their refusal cannot come from the cool-down.
  const std::vector<Case> cases = {
      {"paused, a ticket, ready", true, 1, 880, true},
      {"the game running", false, 1, 0, false},
      {"no ticket", true, 0, 0, false},
      {"cooling down", true, 1, 881, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BaseData::_TimeIsPause = c.paused;
    BaseData::GameTicketNowNum = c.tickets;
    BaseData::WarrCardColdTimeDic.Set("H1", c.used);
    box->InItCardList();
    // A successful choice must clear this mark, and a refused one must leave it alone.
    Listed("H2")->ChooseImg->SetActive(true);  // an earlier choice
    Listed("H1")->ChooseThisCard();
    EXPECT_EQ(Listed("H1")->ChooseImg->ActiveSelf(), c.chosen);
    EXPECT_EQ(Listed("H2")->ChooseImg->ActiveSelf(), !c.chosen);
    EXPECT_EQ(BaseData::GameTicketNowNum, c.tickets);  // choosing takes nothing
  }
}

TEST_F(CardBoxTest, CardButtonsAndHoverAreasReachTheBox) {
  WarriorCardItem* h1 = Listed("H1");
  // Pressed through the button itself, to check its connection from the card to the box.
  h1->DelBtn->Press();
  EXPECT_TRUE(Shown(box->DelPopBox));
  EXPECT_EQ(box->DelWarrID, "H1");
  box->CancelDelCard();
  EXPECT_FALSE(Shown(box->DelPopBox));
  EXPECT_TRUE(BaseData::WarrHaveCardDic.contains("H1"));
  h1->UpBtn->Press();
  EXPECT_TRUE(Shown(box->UpPopBox));
  EXPECT_EQ(box->UpWarrID, "H1");
  box->CancelUpCard();

  // The hover box of a tanker without skills: its defence line only.
  BaseData::WarrCardBaseDic.at("T1")->WarrSkillTypeList.clear();
  WarriorCardItem* t1 = Listed("T1");
  ASSERT_FALSE(t1->SeasonList.empty());
  // The hover area opens the pop-up of its own card, not one of the box.
  t1->SeasonList.front()->MouseEnter();
  EXPECT_TRUE(Shown(t1->SeasonPopView));
  const std::string pop = t1->SeasonPopView->PopYangText->text;
  // Compares the last two characters, the defence value. A text shorter than two would make the
  // position wrap around, and substr would throw.
  EXPECT_EQ(pop.substr(pop.size() - 2), "50");
  t1->SeasonList.front()->MouseExit();
  EXPECT_FALSE(Shown(t1->SeasonPopView));

  // Opened by hand, so that the exit handler has something to close.
  h1->DelBtnMsgBox->SetActive(true);
  h1->DelBtnMouseExit();
  EXPECT_FALSE(h1->DelBtnMsgBox->ActiveSelf());

  box->GamePointMouseEnter();
  EXPECT_TRUE(Shown(box->GamePointQuestPopBox));
  box->GamePointMouseExit();
  EXPECT_FALSE(Shown(box->GamePointQuestPopBox));
  box->GameUPMouseEnter();
  EXPECT_TRUE(Shown(box->GameUPQuestPopBox));
  box->GameUPMouseExit();
  EXPECT_FALSE(Shown(box->GameUPQuestPopBox));
}

TEST_F(CardBoxTest, TheNewWarriorButtonOpensTheSupportChoiceWithoutAPrice) {
  box->GetNewCard();
  // One call with type 2, the support choice. The tickets stay at the 3 set by NewRun.
  EXPECT_EQ(choosePage->opened, std::vector<int>{2});
  EXPECT_EQ(BaseData::GameTicketNowNum, 3);
}

TEST_F(CardBoxTest, WithThreeCoreKindsTheDrawnCoreIsAddedUnseated) {
  ASSERT_TRUE(rc::TakeStartCore(kCoreA));
  ASSERT_TRUE(rc::TakeStartCore(kCoreB));
  // The run already starts with kCoreC, so two more kinds make three.
  ASSERT_EQ(BaseData::GameCoreHaveDic.size(), 3u);
  int before = 0;
  // The draw is random and may repeat an owned kind, so the copies of all four kinds are summed,
  // and the sum must grow by one.
  for (CoreEffectEnum k : {kCoreA, kCoreB, kCoreC, kCoreD}) before += Copies(k);
  box->GetNewCore();
  int after = 0;
  for (CoreEffectEnum k : {kCoreA, kCoreB, kCoreC, kCoreD}) after += Copies(k);
  EXPECT_EQ(after, before + 1);
  EXPECT_TRUE(Shown(box->GetCorePopBox));
  EXPECT_TRUE(Shown(box->OnlyNewBox));
  EXPECT_FALSE(Shown(box->FullCoreBox));
  EXPECT_FALSE(Shown(box->CoreMaxMsgText));
  // Which kind was drawn is unknown here, so the prefix is checked and then that both texts agree.
  EXPECT_EQ(Text(box->OnlyNewMinNameText).substr(0, 4), "min-");
  EXPECT_EQ(Text(box->OnlyNewNameText), Text(box->OnlyNewMinNameText));
  EXPECT_EQ(BaseData::GameTicketNowNum, 3);
  // The new core is owned but sits in none of the four seats.
  EXPECT_EQ(BaseData::SetGameCoreList, std::vector<CoreEffectEnum>(4, CoreEffectEnum::none));
  EXPECT_TRUE(RunInvariantBreaks().empty());

  // Looking at the game hides the pop-up behind a back button, and going back swaps the two again;
  // neither ends the choice as CloseGetCorePage does.
  box->JustSeeGame();
  EXPECT_FALSE(Shown(box->GetCorePopBox));
  EXPECT_TRUE(Shown(box->BackSeeBtnBox));
  box->BackSeeChooseCore();
  EXPECT_TRUE(Shown(box->GetCorePopBox));
  EXPECT_FALSE(Shown(box->BackSeeBtnBox));
  box->CloseGetCorePage();
  EXPECT_FALSE(Shown(box->GetCorePopBox));
}

TEST_F(CardBoxTest, WithFourCoreKindsTheDrawnCoreWaitsForAReplacementRow) {
  // With the kCoreC of the run's start these make four kinds.
  for (CoreEffectEnum k : {kCoreA, kCoreB, kCoreD}) ASSERT_TRUE(rc::TakeStartCore(k));
  box->GetNewCore();
  EXPECT_TRUE(Shown(box->FullCoreBox));
  EXPECT_FALSE(Shown(box->OnlyNewBox));
  ASSERT_EQ(box->HaveCoreTran->ChildCount(), 4);
  EXPECT_EQ(log.Count("get GetNewCore item.Key="), 4);
  std::vector<std::string> names;
  // Rows follow the order in which the kinds were gained, so kCoreC comes first.
  for (CoreEffectEnum k : {kCoreC, kCoreA, kCoreB, kCoreD}) names.push_back("core-" + EnumToString(k));
  std::vector<std::string> rows;
  CoreEffectEnum drawn = CoreEffectEnum::none;
  for (engine::Node* child : box->HaveCoreTran->Children()) {
    rows.push_back(child->Name());
    auto* item = child->GetComponent<CoreHaveItem>();
    ASSERT_NE(item, nullptr);
    // The row carries the drawn kind along with its own, so a press on it knows both sides of the
    // exchange.
    drawn = item->NewCoreItem;
    EXPECT_EQ(Text(item->MinNameText), "min-" + EnumToString(item->CoreItem));
  }
  EXPECT_EQ(rows, names);
  EXPECT_EQ(Text(box->MinNameText), "min-" + EnumToString(drawn));
  for (CoreEffectEnum k : {kCoreA, kCoreB, kCoreC, kCoreD}) EXPECT_EQ(Copies(k), 1);  // nothing added yet
}

TEST_F(CardBoxTest, AReplacementRowSeatsTheDrawnKindWhereTheRowsKindSat) {
  using S = std::vector<CoreEffectEnum>;
  constexpr CoreEffectEnum none = CoreEffectEnum::none;
  struct Case {
    const char* name;
    S seats;
    CoreEffectEnum row;
    CoreEffectEnum drawn;
    S after;
  };
  // The drawn kind takes the seat of the row's kind, or seat 0 if that kind sits nowhere. In the
  // third case kCoreC moves from seat 1 to seat 3 and seat 1 becomes empty, so that a kind does
  // not sit twice.
  const std::vector<Case> cases = {
      {"the row's kind in no seat: seat 0", {kCoreB, none, none, none}, kCoreA, kCoreC, {kCoreC, none, none, none}},
      {"the row's kind in seat 2", {kCoreB, none, kCoreA, none}, kCoreA, kCoreC, {kCoreB, none, kCoreC, none}},
      {"the drawn kind leaves its old seat", {none, kCoreC, none, kCoreA}, kCoreA, kCoreC, {none, none, none, kCoreC}},
      {"the drawn kind is the row's own", {none, kCoreA, none, none}, kCoreA, kCoreA, {none, kCoreA, none, none}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun();
    // All four kinds are owned before seating, so FirstCopy has a copy to find for each seated
    // kind.
    for (CoreEffectEnum k : {kCoreA, kCoreB, kCoreD}) ASSERT_TRUE(rc::TakeStartCore(k));
    for (std::size_t i = 0; i < c.seats.size(); ++i)
      if (c.seats[i] != none) {
        // A seat is recorded twice, in this list and in SitSeason of the kind's first copy; both
        // must agree or the run's invariants break.
        BaseData::SetGameCoreList[i] = c.seats[i];
        FirstCopy(c.seats[i])->SitSeason = static_cast<int>(i);
      }
    const int drawnCopies = Copies(c.drawn);
    box->GetCorePopBox->SetActive(true);
    // A hand-made row lets the case name the drawn kind instead of depending on a random draw.
    auto* item = world->CreateNode("row")->AddComponent<CoreHaveItem>();
    item->CardCtl = box;
    item->CoreItem = c.row;
    item->NewCoreItem = c.drawn;
    item->ChooseChangeCore();
    EXPECT_EQ(BaseData::SetGameCoreList, c.after);
    // The drawn kind gains a copy even when it was already owned, including the case where it is
    // the row's own kind.
    EXPECT_EQ(Copies(c.drawn), drawnCopies + 1);
    EXPECT_GE(Copies(c.row), 1);  // the replaced kind stays owned
    EXPECT_FALSE(Shown(box->GetCorePopBox));
    EXPECT_TRUE(RunInvariantBreaks().empty()) << testing::PrintToString(RunInvariantBreaks());
  }
}

}  // namespace
