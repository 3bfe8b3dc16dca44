/*
 * Checks the pages that reward a won battle: core choice, core shop, new warrior and skill
 * upgrade. RewardRun prepares a battle with a lead and one paid win; a test then opens a page,
 * calls that page's own dealing or init method, acts by click or direct call, and compares nodes
 * on screen with BaseData and the run's choice record. Opening a page does not deal its offers, so
 * the init call has to follow Open. Several tests end with rc::UndoLastWin, which must reverse
 * both the page's choice and the win's own payment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/data/GameUtilTools.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/rewards/CoreNew3InfoItem.h"
#include "game/run/rewards/CoreShopControll.h"
#include "game/run/rewards/CoreShopNewInfoItem.h"
#include "game/run/rewards/GetNew3CoreControll.h"
#include "game/run/rewards/GetNew3WarrControll.h"
#include "game/run/rewards/GetNew3WarrItem.h"
#include "game/run/rewards/WarrUPChooseControll.h"
#include "game/run/start/ChooseEffectCardControll.h"
#include "game/run/start/ChooseEffectCardItem.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/WarrBaseInfo.h"
#include "support/GameHarness.h"

namespace {

using V = GUIManager::VieName;
namespace rc = run_choices;

// The battle scene with a lead of the Nezha opera and one paid win on record (so the undo applies).
struct RewardRun {
  // Declared before ctl because the constructor needs the harness to load the scene in which ctl
  // is found.
  GameHarness game;
  // Borrowed from the loaded battle scene, not owned; it is usable only while that scene stays
  // loaded.
  BallGroudBaseControll* ctl = nullptr;

  // The language is set before the scene loads, as the settings do: the battle start lays that
  // language's tables over the Chinese ones.
  explicit RewardRun(GameHarness::Options options = {}, const std::string& language = {}) : game(options) {
    // An empty language leaves the current setting alone.
    if (!language.empty()) BaseData::GameLanguages = language;
    game.LoadScene("battle");
    ctl = game.World().Find("MainControll")->GetComponent<BallGroudBaseControll>();
    // Own has to run before the next line, which expects the lead's card to be in WarrCardBaseDic
    // already.
    Own(Lead());
    BaseData::GameDpsWarrInfo = BaseData::WarrCardBaseDic.at(Lead());
    BaseData::NowGameBaseOpear = BaseData::GameDpsWarrInfo->WarrOpearName;
    // A known budget: one re-roll must leave 4, and the undo must bring back 5.
    BaseData::TurnReRollCoreNum = 5;
    BaseData::MonsterKillNum = 2;
    bool paid = false;
    // Paying here puts the win's tickets first in the record, which is why tests read them with
    // front() and find a page's own payment after them.
    rc::PayWin(paid);
    // The lead is set: the run-start page leaves, as it does itself (it stands over every page).
    ctl->GameUICtl->HideUIPage(GUIManager::ViewCategory::GamePlay, V::FirstWarrChooseView);
    game.Step(30);
  }
  static std::string Lead() {
    // Takes the first attacker of the opera that the table yields. With no match the result is an
    // empty id, and the constructor's table lookup then has no card to find.
    for (const auto& [id, card] : BaseData::WarrModelBaseDic)
      if (card->RoleType == WarrRoleEnum::dpser && card->WarrOpearName == GameBaseOpearEnum::nezhanaohai) return id;
    return {};
  }
  void Own(const std::string& id) {
    // A clone goes into the offered cards, so that levelling or changing the run's card leaves the
    // model table as it was. CardInBox then takes the card by its id.
    BaseData::WarrTmpCardBaseDic.Set(id, BaseData::WarrModelBaseDic.at(id)->Clone());
    ctl->CardInBox(id);
  }
  // Shows the view, lets two frames pass and returns the page component by reference. The node
  // name and the Page type must match the view, since neither lookup is checked for null. Nothing
  // is dealt yet.
  template <class Page>
  Page& Open(V view, const char* node) {
    ctl->GameUICtl->ShowUIPage(GUIManager::ViewCategory::GamePlay, view);
    game.Step(2);
    return *game.World().Find("Pages")->FindChild(node)->GetComponent<Page>();
  }
  // Unlike a node's own flag, this also counts a node as hidden when a parent is inactive. The
  // path starts below "Pages", whereas Click and Text take it with the "Pages/" prefix.
  bool Shown(const std::string& path) { return game.World().Find("Pages")->FindChild(path)->ActiveInHierarchy(); }
};

engine::RectF RectOf(GameHarness& game, const std::string& path) {
  // Accepts the same "Pages/..." path as Text and cuts the six characters of the prefix, because
  // the search already starts at that node.
  return game.World()
      .Find("Pages")
      ->FindChild(path.substr(std::string("Pages/").size()))
      ->GetComponent<engine::RectTransform>()
      ->Rect();
}

std::vector<std::string> Rec(GamePlayerChooseEnum key) {
  // Looks only at the latest history entry. No history and no such key both give an empty list, so
  // a test can check that nothing was recorded without telling the two apart.
  const auto* list =
      BaseData::GamePlayerChooseHistoryList.empty() ? nullptr : BaseData::GamePlayerChooseHistoryList.back().Find(key);
  return list ? *list : std::vector<std::string>{};
}

void KeepDrawable(std::size_t n) {
  // Copied once, on the first call, while the list is still complete. Each call restores it before
  // narrowing; otherwise a call with 0 would leave nothing for a later call with 2 to pick from.
  static const std::vector<CoreEffectEnum> all = BaseData::GetNewCoreRandList;
  auto& list = BaseData::GetNewCoreRandList;
  list = all;
  std::vector<CoreEffectEnum> kept;
  for (CoreEffectEnum k : BaseData::DrawableCoreKinds())
    if (kept.size() < n) kept.push_back(k);
  // Assigned after the loop, so the list stays complete while the drawable kinds are being worked
  // out.
  list = kept;
}

TEST(RewardPages, OffersFollowTheDrawableKindsAndSpareRowsStayHidden) {
  RewardRun run;
  struct Case {
    std::size_t drawable, choice, shop;
  };
  // The choice page has three rows and the shop shows up to six here: with 6 drawable kinds the
  // choice stops at 3 and the shop lists all 6, while with 0 both stay empty.
  for (Case c : {Case{0, 0, 0}, Case{2, 2, 2}, Case{3, 3, 3}, Case{6, 3, 6}}) {
    SCOPED_TRACE(c.drawable);
    KeepDrawable(c.drawable);
    // Confirms the narrowing itself first; a wrong count here would make the page counts below
    // meaningless.
    ASSERT_EQ(BaseData::DrawableCoreKinds().size(), c.drawable);
    auto& choice = run.Open<GetNew3CoreControll>(V::GameGetItemView, "GameGetItemView");
    choice.ShowGetNewCoreBox();
    std::size_t shown = 0;
    std::vector<CoreEffectEnum> kinds;
    for (int i = 0; i < 3; ++i)
      if (run.Shown("GameGetItemView/Box/Offer" + std::to_string(i))) {
        ++shown;
        // Row OfferN on screen corresponds to index N of NewCoreItemList, so only the kinds of
        // visible rows are collected.
        kinds.push_back(choice.NewCoreItemList[static_cast<std::size_t>(i)]->CoreItem);
      }
    EXPECT_EQ(shown, c.choice);
    // Compares each pair once: a page must not offer the same kind twice.
    for (std::size_t i = 0; i < kinds.size(); ++i)
      for (std::size_t j = i + 1; j < kinds.size(); ++j) EXPECT_NE(kinds[i], kinds[j]);
    auto& shop = run.Open<CoreShopControll>(V::GameCoreShopView, "GameCoreShopView");
    shop.InitShopCorePage();
    run.game.Step();
    EXPECT_EQ(shop.CoreItemDic.size(), c.shop);
    // Counts nodes as well as entries, so rows left from an earlier deal would show: the third
    // case must have 3 children, not 2 + 3.
    EXPECT_EQ(shop.CoreItemParent->Children().size(), c.shop);
  }
}

TEST(RewardPages, TakingAndDecliningACoreGoThroughTheRecordAndTheDeclineIsUndone) {
  RewardRun run;
  auto& page = run.Open<GetNew3CoreControll>(V::GameGetItemView, "GameGetItemView");
  page.ShowGetNewCoreBox();
  EXPECT_FALSE(run.Shown("GameGetItemView/Box/TakeBtn"));
  // Marking shows the take button and exactly one mark.
  ASSERT_TRUE(run.game.Click("Pages/GameGetItemView/Box/Offer1"));
  // Remembered now, because the re-roll below replaces the offers.
  const CoreEffectEnum marked = page.NewCoreItemList[1]->CoreItem;
  EXPECT_EQ(page.ChooseNewCore, marked);
  EXPECT_TRUE(run.Shown("GameGetItemView/Box/Offer1/ChooseThis"));
  EXPECT_FALSE(run.Shown("GameGetItemView/Box/Offer0/ChooseThis"));
  // A re-roll clears the mark and spends one from the run's budget.
  ASSERT_TRUE(run.game.Click("Pages/GameGetItemView/Box/ReRollBtn"));
  EXPECT_EQ(BaseData::TurnReRollCoreNum, 4);
  EXPECT_EQ(page.ChooseNewCore, CoreEffectEnum::none);
  // The decline pays what the page shows and the undo takes it back.
  const int before = BaseData::GameTicketNowNum;
  const std::string shown = run.game.Text("Pages/GameGetItemView/Box/DeclineBtn/PiaoNum");
  ASSERT_TRUE(run.game.Click("Pages/GameGetItemView/Box/DeclineBtn"));
  EXPECT_EQ(std::to_string(BaseData::GameTicketNowNum - before), shown);
  EXPECT_FALSE(run.game.ViewVisible("GamePlay", "GameGetItemView"));
  // A copy, taken before the undo can change the record it is read from.
  const std::vector<std::string> payments = Rec(GamePlayerChooseEnum::getticket);
  ASSERT_EQ(payments.size(), 2u) << "the win's payment, then the decline's";
  const int paidByWin = std::stoi(payments.front());
  ASSERT_TRUE(rc::UndoLastWin());
  // Both payments go: before + decline - decline - win, which leaves before - win. The total never
  // drops under zero, hence the max.
  EXPECT_EQ(BaseData::GameTicketNowNum, std::max(0, before - paidByWin));
  EXPECT_EQ(BaseData::TurnReRollCoreNum, 5) << "the re-roll comes back with the undo";
}

TEST(RewardPages, TheLastReRollDisablesTheButtonAndSaysSo) {
  RewardRun run;
  // Set before the page deals, so the button starts out usable with exactly one re-roll left.
  BaseData::TurnReRollCoreNum = 1;
  auto& page = run.Open<GetNew3CoreControll>(V::GameGetItemView, "GameGetItemView");
  page.ShowGetNewCoreBox();
  EXPECT_TRUE(page.ReRollBtn->interactable);
  page.ReRollCore();
  EXPECT_EQ(BaseData::TurnReRollCoreNum, 0);
  EXPECT_FALSE(page.ReRollBtn->interactable);
  EXPECT_EQ(run.game.Text("Pages/GameGetItemView/Box/ReRollBtn/ReRollText"),
            _GameUtilTools::GetLanguage("reward_reroll_none"));
  // Called directly, since a disabled button cannot stand in for the method's own guard: at 0 it
  // must refuse and not count down to -1.
  page.ReRollCore();
  EXPECT_EQ(BaseData::TurnReRollCoreNum, 0);
}

TEST(RewardPages, AShopBuyOfFortyIsRecordedLocksTheReRollAndIsGivenBackByTheUndo) {
  RewardRun run;
  // Whichever kind the shop deals first, it costs exactly the 40 tickets held below. That is the
  // boundary case: a price equal to the purse must be accepted and leave 0.
  for (CoreEffectEnum k : BaseData::DrawableCoreKinds()) BaseData::GameCoreEffectBaseDic.at(k)->CorePrice = 40;
  BaseData::GameTicketNowNum = 40;
  auto& shop = run.Open<CoreShopControll>(V::GameCoreShopView, "GameCoreShopView");
  shop.InitShopCorePage();
  run.game.Step();
  ASSERT_FALSE(shop.CoreItemDic.empty());
  // The dealt kinds vary, so the test takes the first entry and builds the node name from it,
  // "core-" plus the kind's name.
  const CoreEffectEnum kind = shop.CoreItemDic.begin()->first;
  const int rerolls = BaseData::TurnReRollCoreNum;
  ASSERT_TRUE(run.game.Click("Pages/GameCoreShopView/Box/CoreItemParent/core-" + EnumToString(kind) + "/BuyBtn"));
  EXPECT_EQ(BaseData::GameTicketNowNum, 0);
  EXPECT_EQ(run.game.Text("Pages/GameCoreShopView/Box/Tickets/TicketNumText"), "0");
  EXPECT_TRUE(run.Shown("GameCoreShopView/Box/CoreItemParent/core-" + EnumToString(kind) + "/IsBuyDoneTip"));
  EXPECT_FALSE(shop.ReRollBtn->interactable);
  // Bypasses the disabled button to show that the method itself refuses after a purchase.
  shop.ReRollCore();
  EXPECT_EQ(BaseData::TurnReRollCoreNum, rerolls) << "no re-roll after a purchase";
  ASSERT_EQ(Rec(GamePlayerChooseEnum::getcoreshop), std::vector<std::string>{EnumToString(kind)});
  // Pressing again buys nothing more.
  shop.CoreItemDic.begin()->second->BuyThisCore();
  EXPECT_EQ(BaseData::GameCoreHaveDic.at(kind).size(), 1u);
  // The undo gives the 40 back and takes back the win's own payment.
  const int paidByWin = std::stoi(Rec(GamePlayerChooseEnum::getticket).front());
  ASSERT_TRUE(rc::UndoLastWin());
  // The purse was at 0; the undo adds the 40 back and subtracts the win's payment, stopping at
  // zero.
  EXPECT_EQ(BaseData::GameTicketNowNum, std::max(0, 40 - paidByWin));
  // Either no entry for the kind or an entry with an empty list counts as not owning it.
  EXPECT_FALSE(BaseData::GameCoreHaveDic.contains(kind) && !BaseData::GameCoreHaveDic.at(kind).empty());
}

TEST(RewardPages, TheNewWarriorCompletingTheOperaActivatesItOnceAndChangesTheCostume) {
  RewardRun run;
  // An opera of the lead whose cast is one offered warrior.
  const std::vector<std::string> eligible = rc::NewWarriorCandidates();
  ASSERT_FALSE(eligible.empty());
  auto opera = std::make_shared<GameOperaItem>();
  opera->uniqueID = EnumToString(GameWarrOpearEnum::nezhanaohai);
  opera->OperaID = GameWarrOpearEnum::nezhanaohai;
  opera->OperaSkinModelID = BaseData::GameDpsWarrInfo->SkinModelID;
  opera->OpearCoreWarrID = RewardRun::Lead();
  // A cast of one means that a single pick completes the opera, so activation can be checked right
  // after the first confirmation.
  opera->OpearWarrList = {eligible.front()};
  // Replaces the whole table, leaving one possible opera; the page must therefore list exactly one
  // child under OperaTran.
  BaseData::GameOperaDic = {};
  BaseData::GameOperaDic.Set(opera->OperaID, opera);
  auto& page = run.Open<GetNew3WarrControll>(V::GetNew3WarrView, "GetNew3WarrView");
  page.InitNew3Warr();
  run.game.Step();
  // Three offers at most, fewer when fewer warriors are eligible.
  EXPECT_EQ(page.NewWarrList.size(), std::min<std::size_t>(3, eligible.size()));
  EXPECT_EQ(page.OperaTran->Children().size(), 1u);
  EXPECT_FALSE(page.SureChooseBtn->interactable);
  // Mark the cast member (re-rolling until it is offered) and confirm.
  while (BaseData::WarrTmpCardBaseDic.Find(eligible.front()) == nullptr) page.InitNew3Warr();
  // Sets the choice by hand and then runs ChooseOne, the step that enables the confirm button.
  page.ChooseWarrior = eligible.front();
  page.ChooseOne();
  EXPECT_TRUE(page.SureChooseBtn->interactable);
  page.SureChoose();
  run.game.Step();
  EXPECT_EQ(BaseData::NowGameIsActiveOpear, GameWarrOpearEnum::nezhanaohai);
  EXPECT_EQ(page.ActiveOperaID, GameWarrOpearEnum::nezhanaohai);
  EXPECT_TRUE(page.ActiveBox->ActiveSelf());
  EXPECT_FALSE(page.ChooseBox->ActiveSelf());
  // One confirmation writes two records, the warrior who joined and the opera this completed.
  EXPECT_EQ(Rec(GamePlayerChooseEnum::getwarr), std::vector<std::string>{eligible.front()});
  EXPECT_EQ(Rec(GamePlayerChooseEnum::activeopera), std::vector<std::string>{"nezhanaohai"});
  page.CloseActiveBox();
  run.game.Step(2);
  EXPECT_FALSE(run.game.ViewVisible("GamePlay", "GetNew3WarrView"));
  // Closing puts the choice box back, so the page is ready for its next opening and does not come
  // up on the activation box.
  EXPECT_TRUE(page.ChooseBox->ActiveSelf());
  ASSERT_TRUE(rc::UndoLastWin());
  EXPECT_EQ(BaseData::NowGameIsActiveOpear, GameWarrOpearEnum::none);
  // The undo removes the warrior as well as the activation.
  EXPECT_FALSE(BaseData::WarrHaveCardDic.contains(eligible.front()));
}

TEST(RewardPages, WithNoEligibleWarriorThePageOffersAWayOnAndRecordsNothing) {
  RewardRun run;
  // The candidate list is evaluated once, before the loop starts, so switching warriors off does
  // not disturb the walk over it.
  for (const std::string& id : rc::NewWarriorCandidates()) BaseData::WarrModelBaseDic.at(id)->IsActiveThisVer = false;
  auto& page = run.Open<GetNew3WarrControll>(V::GetNew3WarrView, "GetNew3WarrView");
  page.InitNew3Warr();
  run.game.Step();
  EXPECT_TRUE(page.NewWarrList.empty());
  // With nobody eligible a re-roll could not produce an offer, so it is disabled and the separate
  // close button is the way out.
  EXPECT_FALSE(page.ReRollBtn->interactable);
  ASSERT_TRUE(run.Shown("GetNew3WarrView/ChooseBox/NoWarrCloseBtn"));
  ASSERT_TRUE(run.game.Click("Pages/GetNew3WarrView/ChooseBox/NoWarrCloseBtn"));
  run.game.Step(2);
  EXPECT_FALSE(run.game.ViewVisible("GamePlay", "GetNew3WarrView"));
  EXPECT_TRUE(Rec(GamePlayerChooseEnum::getwarr).empty());
}

TEST(RewardPages, TheUpgradeRaisesTheMarkedSeatAndIgnoresAFreeOne) {
  RewardRun run;
  auto& page = run.Open<WarrUPChooseControll>(V::UPWarrSkillView, "UPWarrSkillView");
  page.InitWarrUPChoose();
  run.game.Step();
  // Only the lead is seated in this run, so Seat0 has an upgrade box while the card and box of
  // Seat2 stay hidden.
  EXPECT_TRUE(run.Shown("UPWarrSkillView/Box/Seat0/UpBox0"));
  EXPECT_FALSE(run.Shown("UPWarrSkillView/Box/Seat2/UpBox2"));
  EXPECT_FALSE(run.Shown("UPWarrSkillView/Box/Seat2/HelperWarrCard2"));
  EXPECT_FALSE(page.ExitBtn->interactable);
  page.ChooseUPWarr(2);  // a free seat: a stale binding must not mark it
  EXPECT_EQ(page.ChooseUpIndex, -1);
  // Closing with the index still at -1 must record no upgrade.
  page.CloseUPWarr();
  EXPECT_TRUE(Rec(GamePlayerChooseEnum::upwarr).empty());
  // The starting level comes from the card, so the checks below test a rise of one and its return,
  // not fixed numbers.
  const int level = BaseData::GameDpsWarrInfo->SkillLevelNum;
  ASSERT_TRUE(run.game.Click("Pages/UPWarrSkillView/Box/Seat0/UpBox0"));
  EXPECT_EQ(page.ChooseUpIndex, 0);
  EXPECT_TRUE(run.Shown("UPWarrSkillView/Box/Seat0/UpBox0/UpChoose0"));
  // The exit button is also the confirmation: disabled until a seat is marked, it then raises the
  // skill and closes the page.
  ASSERT_TRUE(run.game.Click("Pages/UPWarrSkillView/Box/ExitBtn"));
  EXPECT_EQ(BaseData::GameDpsWarrInfo->SkillLevelNum, level + 1);
  EXPECT_EQ(Rec(GamePlayerChooseEnum::upwarr), std::vector<std::string>{RewardRun::Lead()});
  run.game.Step(2);
  EXPECT_FALSE(run.game.ViewVisible("GamePlay", "UPWarrSkillView"));
  ASSERT_TRUE(rc::UndoLastWin());
  EXPECT_EQ(BaseData::GameDpsWarrInfo->SkillLevelNum, level);
}

// The text alone is not enough: the name was once set but laid out below the card, behind the
// upgrade box.
TEST(RewardPages, TheUpgradeCardsNameTheirWarriorsOnTheirNamePlates) {
  RewardRun run;
  const std::string helper = rc::NewWarriorCandidates().front();
  // The offered cards are reduced to this one helper before JoinRun is given its id, so Seat1 has
  // a known occupant.
  BaseData::WarrTmpCardBaseDic = {};
  BaseData::WarrTmpCardBaseDic.Set(helper, BaseData::WarrModelBaseDic.at(helper)->Clone());
  ASSERT_TRUE(rc::JoinRun(helper));
  auto& page = run.Open<WarrUPChooseControll>(V::UPWarrSkillView, "UPWarrSkillView");
  page.InitWarrUPChoose();
  run.game.Step();
  struct Seat {
    const char* card;
    // Points at the BaseData reference itself, so the loop reads whichever card sits in that seat
    // when the check runs.
    const CardRef* info;
  };
  for (const Seat seat : {Seat{"Seat0/DpsWarrCard", &BaseData::GameDpsWarrInfo},
                          Seat{"Seat1/HelperWarrCard1", &BaseData::GameHelperWarrInfo1}}) {
    SCOPED_TRACE(seat.card);
    ASSERT_TRUE(*seat.info);
    ASSERT_FALSE((*seat.info)->WarrName.empty());
    const std::string card = std::string("Pages/UPWarrSkillView/Box/") + seat.card;
    EXPECT_EQ(run.game.Text(card + "/NamePlate/WarrName"), (*seat.info)->WarrName);
    // Both rectangles come from the laid-out page; the four comparisons require the name to lie
    // wholly inside the card on both axes.
    const engine::RectF outer = RectOf(run.game, card), name = RectOf(run.game, card + "/NamePlate/WarrName");
    EXPECT_GE(name.x, outer.x);
    EXPECT_GE(name.y, outer.y);
    EXPECT_LE(name.x + name.w, outer.x + outer.w);
    EXPECT_LE(name.y + name.h, outer.y + outer.h);
    // The name plate is the card's lower part, below the portrait's window.
    EXPECT_GE(name.y, RectOf(run.game, card + "/Portrait").y + RectOf(run.game, card + "/Portrait").h);
  }
}

TEST(RewardPages, ScreenshotsOfTheFourPagesInChineseAndEnglishAndTheShopInEveryLanguage) {
  const char* dir = std::getenv("OPERA_SCREENSHOT_DIR");
  if (!dir) GTEST_SKIP() << "set OPERA_SCREENSHOT_DIR to write the pictures";
  for (const std::string language : {"cn", "en", "jp", "trcn"}) {
    SCOPED_TRACE(language);
    const bool allPages = language == "cn" || language == "en";
    GameHarness::Options options;
    options.softwareRenderer = true;
    // A fresh run for each language, because the language tables are laid over the Chinese ones
    // while the battle scene loads.
    RewardRun run(options, language);
    ASSERT_EQ(BaseData::GameLanguages, language);
    auto shot = [&](const std::string& name) {
      // Lets the page settle for 30 frames before the picture is taken.
      run.game.Step(30);
      std::string error;
      EXPECT_TRUE(run.game.SavePng(std::string(dir) + "/" + name + "_" + language + ".png", &error)) << error;
    };
    if (allPages) {
      run.Open<GetNew3CoreControll>(V::GameGetItemView, "GameGetItemView").ShowGetNewCoreBox();
      shot("core_choice");
      // Each page is hidden before the next one opens, so that no picture shows two of them.
      run.ctl->GameUICtl->HideUIPage(GUIManager::ViewCategory::GamePlay, V::GameGetItemView);
    }
    // Set before the shop is initialised, so the picture shows a known ticket count.
    BaseData::GameTicketNowNum = 30;
    run.Open<CoreShopControll>(V::GameCoreShopView, "GameCoreShopView").InitShopCorePage();
    shot("core_shop");
    run.ctl->GameUICtl->HideUIPage(GUIManager::ViewCategory::GamePlay, V::GameCoreShopView);
    // "jp" and "trcn" stop after the shop. A full run writes ten pictures: four each for "cn" and
    // "en", one each for the other two.
    if (!allPages) continue;
    run.Open<GetNew3WarrControll>(V::GetNew3WarrView, "GetNew3WarrView").InitNew3Warr();
    shot("new_warrior");
    run.ctl->GameUICtl->HideUIPage(GUIManager::ViewCategory::GamePlay, V::GetNew3WarrView);
    run.Open<WarrUPChooseControll>(V::UPWarrSkillView, "UPWarrSkillView").InitWarrUPChoose();
    shot("skill_upgrade");
  }
}

}  // namespace

// The editor's support choice and the win's new warrior can be open together; each deal replaced
// the other's offers, so marking a card on the earlier page emptied its cards and nothing joined.
TEST(RewardPages, TwoOpenWarriorPagesEachKeepTheirOffers) {
  RewardRun run;
  // Order matters: the support choice deals first and the reward page second, so the support page
  // is the one whose offers a shared list would have lost.
  run.ctl->ShowChooseBox(2);
  run.game.Step(2);
  auto& support =
      *run.game.World().Find("Pages")->FindChild("FirstWarrChooseView")->GetComponent<ChooseEffectCardControll>();
  auto& reward = run.Open<GetNew3WarrControll>(V::GetNew3WarrView, "GetNew3WarrView");
  reward.InitNew3Warr();
  run.game.Step();
  // Collected after both deals, so these are the offers each page still holds with the other one
  // open.
  std::vector<std::string> supportIds, rewardIds;
  for (const auto& card : support.ChooseEffectList) supportIds.push_back(card->WarrID);
  for (const auto& card : reward.NewWarrList) rewardIds.push_back(card->WarrID);
  // A card only its own page deals, so the other page's deal cannot stand in for it.
  const auto onlyHere = [](const std::vector<std::string>& here, const std::vector<std::string>& there) -> int {
    // Returns the index of the first id missing from the other page: {"a", "b"} against {"a", "c"}
    // gives 1. If all are shared the result is -1, and the assertions below stop the test before
    // it is used as an index.
    for (std::size_t i = 0; i < here.size(); ++i)
      if (std::find(there.begin(), there.end(), here[i]) == there.end()) return static_cast<int>(i);
    return -1;
  };
  const int s = onlyHere(supportIds, rewardIds), r = onlyHere(rewardIds, supportIds);
  ASSERT_GE(s, 0);
  ASSERT_GE(r, 0);

  struct Case {
    const char* page;
    std::string id;
    std::function<void()> mark;
    std::function<bool()> cardFilled;
    std::function<void()> confirm;
  };
  // The lambdas capture by reference and index the live lists, so they act on the card as it is
  // when called, not as it was when the table was built.
  const Case cases[] = {
      {"support choice, dealt first", supportIds[s], [&] { support.ChooseEffectList[s]->ChooseThisSkill(); },
       [&] { return support.ChooseEffectList[s]->WarrInfo != nullptr; }, [&] { support.SureChoose(); }},
      {"new warrior, whose deal the support choice replaced", rewardIds[r],
       [&] { reward.NewWarrList[r]->ChooseThisSkill(); }, [&] { return reward.NewWarrList[r]->WarrInfo != nullptr; },
       [&] { reward.SureChoose(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    c.mark();
    // Marking must not empty the card, which is checked before the confirmation.
    EXPECT_TRUE(c.cardFilled());
    c.confirm();
    // The second case runs after the support choice has been confirmed, so it also shows that one
    // page's confirmation leaves the other's offer able to join.
    EXPECT_TRUE(BaseData::WarrHaveCardDic.contains(c.id));
  }
}
