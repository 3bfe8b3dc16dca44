/*
 * Drives the run-start page and the win/lose page of the battle scene, partly by clicks and partly
 * by calling their controllers, and compares the shown nodes with the run's state in BaseData.
 * RunPages loads the scene and holds the controllers, and its ChooseWarriorAndCore gives a run its
 * lead and first core, which the mid-run tests need before anything else. The guide then has to be
 * closed before another page is opened. Win page tests set MonsterKillNum and clear Getrew before
 * InitWinBox, since that flag decides whether a set-up pays.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/data/GameUtilTools.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/rewards/CoreNew3InfoItem.h"
#include "game/run/start/ChooseEffectCardControll.h"
#include "game/run/start/ChooseEffectCardItem.h"
#include "game/run/winlose/DamageInfoItem.h"
#include "game/run/winlose/WinloseBoxControll.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameSaveDataSet.h"
#include "game/state/records/WarrBaseInfo.h"
#include "support/GameHarness.h"

namespace {

constexpr const char* kStart = "Pages/FirstWarrChooseView";
constexpr const char* kWin = "Pages/WinLoseBox";

// Sums the copies under each kind, not the kinds, so taking the same kind twice counts as two.
std::size_t OwnedCores() {
  std::size_t n = 0;
  for (const auto& [kind, copies] : BaseData::GameCoreHaveDic) n += copies.size();
  return n;
}

// A node by scene path, shown or not ("Pages/WinLoseBox/LoseBox").
engine::Node* At(GameHarness& game, const std::string& path) {
  // Only the first slash splits the path: "Pages/WinLoseBox/LoseBox" gives the root "Pages" and
  // the child path "WinLoseBox/LoseBox". A path without a slash names a root and returns it
  // directly. The result is null when no root has that name, so callers that dereference it rely
  // on the path being right.
  const auto slash = path.find('/');
  const std::string top = path.substr(0, slash);
  for (engine::Node* root : game.World().RootNodes())
    if (root->Name() == top) return slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
  return nullptr;
}

// Asks only the node itself, so a node marked active under a hidden parent still counts as shown.
// A path that finds nothing also gives false, so a false result alone doesn't prove that the node
// exists.
bool Shown(GameHarness& game, const std::string& path) {
  engine::Node* n = At(game, path);
  return n && n->ActiveSelf();
}

// Saves a screenshot when the run asks for them (OPERA_RUN_SCREENSHOTS names a folder).
void Screenshot(GameHarness& game, const std::string& name) {
  if (const char* dir = std::getenv("OPERA_RUN_SCREENSHOTS")) {
    std::string error;
    EXPECT_TRUE(game.SavePng(std::string(dir) + "/" + name + ".png", &error)) << error;
  }
}

// Keeps a reference to the harness and plain pointers to components of the loaded scene, so it
// must not outlive the harness or be used after another scene load. Declare it after the
// GameHarness it is given.
struct RunPages {
  GameHarness& game;
  BallGroudBaseControll* ctl = nullptr;
  ChooseEffectCardControll* start = nullptr;
  WinloseBoxControll* win = nullptr;

  // Loading happens here, so whatever the scene should see at start-up, such as the language, must
  // be set before construction. The pages are fetched through At, which finds them whether shown
  // or not.
  explicit RunPages(GameHarness& g) : game(g) {
    game.LoadScene("battle");
    ctl = game.World().Find("MainControll")->GetComponent<BallGroudBaseControll>();
    start = At(game, kStart)->GetComponent<ChooseEffectCardControll>();
    win = At(game, kWin)->GetComponent<WinloseBoxControll>();
  }

  // The guide page stands over the others; mid-run pages open once it is gone.
  void CloseGuide() {
    // Frames are stepped on both sides of the hide, so the guide has time to open first and to be
    // gone before the caller goes on.
    game.Step(30);
    ctl->GameUICtl->HideUIPage(GUIManager::ViewCategory::GamePlay, GUIManager::VieName::GuideView);
    game.Step(30);
  }

  // Marks a candidate card by clicking it, confirms, marks the first offer and takes it.
  void ChooseWarriorAndCore(const std::string& id) {
    // Serves both modes: first for the lead, then for a supporting warrior once ShowChooseBox(2)
    // has opened the page again. A failed ASSERT in here returns from this helper only, and the
    // calling test carries on.
    game.Step(30);
    ASSERT_TRUE(game.Click(std::string(kStart) + "/FirstWarriorBox/Cards/" + id));
    ASSERT_EQ(start->ChooseWarrior, id);
    ASSERT_TRUE(game.Click(std::string(kStart) + "/FirstWarriorBox/SureChooseBtn"));
    ASSERT_TRUE(Shown(game, std::string(kStart) + "/NewCoreBox"));
    // The next click needs CoreOffer0, so at least one offer has to be there.
    ASSERT_FALSE(start->CoreOffers().empty());
    ASSERT_TRUE(game.Click(std::string(kStart) + "/NewCoreBox/CoreOffer0"));
    ASSERT_TRUE(game.Click(std::string(kStart) + "/NewCoreBox/ExitNewCoreBoxBtn"));
  }
};

TEST(RunStartPage, ModeOneListsTheLeadsAndEndsOnTheGuideWithLeadAndCore) {
  GameHarness::Options options;
  options.softwareRenderer = true;
  GameHarness game(options);
  RunPages run(game);
  game.Step(30);
  EXPECT_TRUE(game.ViewVisible("GamePlay", "FirstWarrChooseView"));
  const auto leads = run_choices::LeadCandidates();
  // Compared with the rule's own list, not a fixed number, so the test still holds when the set of
  // leads changes.
  ASSERT_EQ(run.start->ChooseEffectList.size(), leads.size());
  for (const auto& card : run.start->ChooseEffectList) {
    ASSERT_TRUE(card);
    // The lock must show exactly when the warrior is not active, so both a missing and a surplus
    // lock fail.
    EXPECT_EQ(card->isLockBox->ActiveSelf(), !card->WarrInfo->IsActiveThisVer) << card->WarrID;
    EXPECT_FALSE(card->isChooseTip->ActiveSelf());
  }
  // No card is marked yet, so confirming must be impossible. The helper below marks one before it
  // clicks the button.
  EXPECT_FALSE(run.start->SureChooseBtn->interactable);
  EXPECT_EQ(game.Text(std::string(kStart) + "/FirstWarriorBox/Title"), "选择本次主角\n(唱角)");
  Screenshot(game, "run_start_cn");

  run.ChooseWarriorAndCore("NE0001-N");
  EXPECT_EQ(BaseData::NowGameBaseOpear, GameBaseOpearEnum::nezhanaohai);
  ASSERT_TRUE(BaseData::GameDpsWarrInfo);
  EXPECT_EQ(BaseData::GameDpsWarrInfo->uniqueID, "NE0001-N");
  // Taking the lead also fixes the run's maximum hearts from that warrior's base HP.
  EXPECT_EQ(BaseData::MidHeartMaxNum, BaseData::GameDpsWarrInfo->BaseHP);
  EXPECT_EQ(OwnedCores(), 1u);
  // Choosing lead and core writes no history record; in the win tests below it is the paid win
  // set-up that adds one.
  EXPECT_TRUE(BaseData::GamePlayerChooseHistoryList.empty());
  game.Step(30);
  EXPECT_FALSE(game.ViewVisible("GamePlay", "FirstWarrChooseView"));
  EXPECT_TRUE(game.ViewVisible("GamePlay", "GuideView"));
}

TEST(RunStartPage, DifficultyStaysWithinZeroToTenAndItsButtonsFollow) {
  GameHarness game;
  RunPages run(game);
  game.Step(30);
  const std::string msg = std::string(kStart) + "/FirstWarriorBox/FirstGuideMsg/";
  EXPECT_FALSE(Shown(game, msg + "DownDiffBtn"));
  // Twelve calls from 0 go two past the top, so the last two must leave the value at 10. The way
  // back down does the same at 0. The method is called directly, so the limit has to hold in it
  // and not just through the hidden button.
  for (int i = 0; i < 12; ++i) run.start->UPDiff();
  EXPECT_EQ(BaseData::ChooseGameDifficulty, 10);
  EXPECT_FALSE(Shown(game, msg + "UPDiffBtn"));
  EXPECT_TRUE(Shown(game, msg + "DownDiffBtn"));
  EXPECT_EQ(game.Text(msg + "DiffText"), "难度:10");
  for (int i = 0; i < 12; ++i) run.start->DownDiff();
  EXPECT_EQ(BaseData::ChooseGameDifficulty, 0);
  EXPECT_FALSE(Shown(game, msg + "DownDiffBtn"));
}

TEST(RunStartPage, ModeTwoOffersUnownedSupportHidesTheDifficultyAndLeavesWithoutTheGuide) {
  GameHarness game;
  RunPages run(game);
  run.ChooseWarriorAndCore("NE0001-N");
  run.CloseGuide();
  // Mode 2 is the mid-run choice: it needs a lead already chosen and the guide out of the way.
  run.ctl->ShowChooseBox(2);
  game.Step(30);
  EXPECT_FALSE(Shown(game, std::string(kStart) + "/FirstWarriorBox/FirstGuideMsg"));
  EXPECT_EQ(game.Text(std::string(kStart) + "/FirstWarriorBox/Title"), "选择配角\n(念角/打角)");
  ASSERT_EQ(run.start->ChooseEffectList.size(), 3u);
  for (const auto& card : run.start->ChooseEffectList) {
    EXPECT_NE(card->WarrInfo->RoleType, WarrRoleEnum::dpser);
    EXPECT_FALSE(BaseData::WarrHaveCardDic.contains(card->WarrID));
  }
  // A copy of the id, since the cards it comes from belong to the page, which is about to be
  // worked through and closed.
  const std::string pick = run.start->ChooseEffectList[0]->WarrID;
  run.ChooseWarriorAndCore(pick);
  EXPECT_TRUE(BaseData::WarrHaveCardDic.contains(pick));
  // The supporting warrior joins the owned ones without replacing the lead, and brings a second
  // core on top of the one from the start.
  EXPECT_EQ(BaseData::GameDpsWarrInfo->uniqueID, "NE0001-N");
  EXPECT_EQ(OwnedCores(), 2u);
  game.Step(30);
  EXPECT_FALSE(game.ViewVisible("GamePlay", "FirstWarrChooseView"));
  EXPECT_FALSE(game.ViewVisible("GamePlay", "GuideView"));
  // Leaving after a mid-run choice must not put the battle into its warrior-entry state.
  EXPECT_NE(BaseData::GroudState, GroudGameState::WarrEnter);
}

TEST(RunStartPage, NothingToOfferStillLetsThePageBeLeft) {
  GameHarness game;
  RunPages run(game);
  run.ChooseWarriorAndCore("NE0001-N");
  // Every supporting warrior owned: mode 2 has no candidate.
  for (const std::string& id : run_choices::SupportCandidates()) {
    BaseData::WarrHaveCardDic.Set(id, BaseData::WarrModelBaseDic.at(id));
  }
  run.CloseGuide();
  run.ctl->ShowChooseBox(2);
  game.Step(30);
  // With no card to mark, the confirm route can't be taken, so LeaveEmptyBtn is the way off the
  // page.
  EXPECT_TRUE(run.start->ChooseEffectList.empty());
  ASSERT_TRUE(Shown(game, std::string(kStart) + "/LeaveEmptyBtn"));
  ASSERT_TRUE(game.Click(std::string(kStart) + "/LeaveEmptyBtn"));
  game.Step(30);
  EXPECT_FALSE(game.ViewVisible("GamePlay", "FirstWarrChooseView"));
}

// The win page's reward buttons for every win of a run, and a second set-up paying nothing.
TEST(WinPage, RewardButtonsFollowTheScheduleAndASecondSetUpPaysNothing) {
  GameHarness game;
  RunPages run(game);
  run.ChooseWarriorAndCore("NE0001-N");
  const std::string box = std::string(kWin) + "/WinBox/";
  for (int k = 1; k <= 16; ++k) {
    SCOPED_TRACE(k);
    BaseData::MonsterKillNum = k;
    // Getrew still stands from the pass before. Unless it is cleared, this win's set-up would
    // count as already paid.
    run.win->Getrew = false;
    const int ticketsBefore = BaseData::GameTicketNowNum;
    const auto records = BaseData::GamePlayerChooseHistoryList.size();
    run.win->InitWinBox();
    // The buttons are held against the same schedule function the game offers, so a changed
    // schedule needs no change here.
    const auto want = run_choices::RewardsForWin(k);
    EXPECT_EQ(Shown(game, box + "Rewards/GetNew3CoreBtn"), want.coreChoice);
    EXPECT_EQ(Shown(game, box + "Rewards/GetNewWarrBtn"), want.newWarrior);
    EXPECT_EQ(Shown(game, box + "Rewards/GetCoreShopBtn"), want.coreShop);
    EXPECT_EQ(Shown(game, box + "Rewards/UPWarrBtn"), want.skillUpgrade);
    EXPECT_EQ(Shown(game, box + "TeaRewardBtn"), want.tea);
    // Continue stays hidden straight after the set-up for all sixteen wins; closing a reward page
    // is what brings it up, as the next test shows.
    EXPECT_FALSE(Shown(game, box + "WinContinueBtn"));
    // Win 16 ends the run: the end box takes the place of the win box, yet tickets and a history
    // record are still given.
    EXPECT_EQ(Shown(game, std::string(kWin) + "/EndBox"), k == 16);
    EXPECT_EQ(Shown(game, std::string(kWin) + "/WinBox"), k != 16);
    const int paid = BaseData::GameTicketNowNum - ticketsBefore;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.size(), records + 1);
    // Getrew is left set this time. If the first call paid p tickets, the difference must still be
    // p, not 2p, with one new record and not two.
    run.win->InitWinBox();
    EXPECT_EQ(BaseData::GameTicketNowNum - ticketsBefore, paid);
    EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.size(), records + 1);
  }
  // The set-up ran twice at win 16, but the finished run is counted once.
  EXPECT_EQ(BaseData::_GameSaveDataOne->FinishGameNum, 1);
}

TEST(WinPage, ClosingARewardPageShowsTheContinue) {
  GameHarness game;
  RunPages run(game);
  run.ChooseWarriorAndCore("NE0001-N");
  BaseData::MonsterKillNum = 1;
  run.win->InitWinBox();
  // Called directly, without opening the reward page first, so this covers only what closing does:
  // the used reward button goes and Continue comes.
  run.win->CloseGetNew3Core();
  EXPECT_TRUE(Shown(game, std::string(kWin) + "/WinBox/WinContinueBtn"));
  EXPECT_FALSE(Shown(game, std::string(kWin) + "/WinBox/Rewards/GetNew3CoreBtn"));
}

TEST(LosePage, UndoOfferedFromTheThirdFightAndTheLostStateRefusesContinue) {
  GameHarness game;
  RunPages run(game);
  run.ChooseWarriorAndCore("NE0001-N");
  const std::string undo = std::string(kWin) + "/LoseBox/BackBeforeBtn";
  struct Case {
    int kills;
    bool undoShown;
  };
  // The fight number shown is wins plus one: 0 wins gives 1, and 2 wins gives 3, the first case
  // with an undo. The order matters, because the part after the loop goes on from the last case,
  // lost with two wins.
  for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
    SCOPED_TRACE(c.kills);
    BaseData::MonsterKillNum = c.kills;
    // With no win yet there is no win page to set up.
    if (c.kills > 0) {
      run.win->Getrew = false;
      run.win->InitWinBox();
    }
    run.win->ShowLoseBox();
    EXPECT_EQ(Shown(game, undo), c.undoShown);
    EXPECT_EQ(game.Text(std::string(kWin) + "/LoseBox/LoseMontText"), "止步场次：" + std::to_string(c.kills + 1));
  }
  // Lost at k 2: the continue through the win box and a fresh set-up are refused.
  run.ctl->IsGameOVer = true;
  // With Getrew still set, InitWinBox would pay nothing anyway. Clearing it leaves the lost state
  // as the only thing that can refuse the payment.
  run.win->Getrew = false;
  const int tickets = BaseData::GameTicketNowNum;
  const auto records = BaseData::GamePlayerChooseHistoryList.size();
  run.win->ShowWinText();
  EXPECT_TRUE(Shown(game, std::string(kWin) + "/LoseBox"));
  EXPECT_FALSE(Shown(game, std::string(kWin) + "/WinBox"));
  run.win->WinContinue();
  // Continuing must neither move the win count on nor lift the lost state.
  EXPECT_EQ(BaseData::MonsterKillNum, 2);
  EXPECT_TRUE(run.ctl->IsGameOVer);
  run.win->InitWinBox();
  EXPECT_EQ(BaseData::GameTicketNowNum, tickets);
  EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.size(), records);
  // The undo is the way out: it clears the lost state and shows the same win again, paid again.
  run.win->BackBeforeTurn();
  EXPECT_FALSE(run.ctl->IsGameOVer);
  EXPECT_TRUE(Shown(game, std::string(kWin) + "/WinBox"));
  // A paid set-up adds one record, so an unchanged total means the undone win's record was
  // replaced and not doubled.
  EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.size(), records);
  EXPECT_TRUE(run.win->Getrew);
}

TEST(WinPage, StatisticsOfOnlyZeroDamageShowZeroPercentAndNoStaleLastHit) {
  GameHarness game;
  RunPages run(game);
  // One entry of zero makes the total zero as well, so the share can't come from a plain division.
  // The row must read 0 and 0% with an empty bar.
  BaseData::WarrThisTurnDamageDic.Set(DamageTypeEnum::Singer, 0);
  // An empty damage list means there is no last hit, so the old line put into the text below has
  // to be cleared.
  BaseData::WarrThisTurnDamageList.clear();
  BaseData::MonsterThisTurnDamageDic.Set(DamageTypeEnum::Singer, 30);
  BaseData::MonsterThisTurnDamageDic.Set(DamageTypeEnum::Chorus, 10);
  run.win->iswin = true;
  run.win->TheLastDamageText->SetText("an old line");
  run.win->CalBtnFn();
  ASSERT_TRUE(Shown(game, std::string(kWin) + "/GameCalBox"));
  auto* warr = At(game, std::string(kWin) + "/GameCalBox/DamageInfoWarrList");
  ASSERT_EQ(warr->ChildCount(), 1);
  auto* row = warr->Child(0)->GetComponent<DamageInfoItem>();
  EXPECT_NE(row->DamageText->text.find(" 0 0%"), std::string::npos) << row->DamageText->text;
  EXPECT_EQ(row->DamageFillIcon->fillAmount, 0.0f);
  auto* mon = At(game, std::string(kWin) + "/GameCalBox/DamageInfoMonList");
  ASSERT_EQ(mon->ChildCount(), 2);
  // The monsters' total is 30 + 10 = 40, so the first row's share is 30 / 40 = 75%.
  EXPECT_NE(mon->Child(0)->GetComponent<DamageInfoItem>()->DamageText->text.find("75%"), std::string::npos);
  EXPECT_EQ(run.win->TheLastDamageText->text, "");
  // The same call toggles the box: the first opened it, this one closes it.
  run.win->CalBtnFn();
  EXPECT_FALSE(Shown(game, std::string(kWin) + "/GameCalBox"));
}

}  // namespace

namespace {

// The two pages in a language, for looking at: the run-start choice and the win page of a tea win.
class RunPagesInLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(RunPagesInLanguage, TitlesComeFromTheLanguageTable) {
  GameHarness::Options options;
  options.softwareRenderer = true;
  GameHarness game(options);
  // Must come before RunPages, whose constructor loads the scene.
  BaseData::GameLanguages = GetParam();
  RunPages run(game);
  game.Step(30);
  const std::string title = game.Text(std::string(kStart) + "/FirstWarriorBox/Title");
  EXPECT_EQ(title, _GameUtilTools::GetLanguage("choose_title1"));
  Screenshot(game, std::string("run_start_") + GetParam());
  run.ChooseWarriorAndCore("NE0001-N");
  run.CloseGuide();
  BaseData::MonsterKillNum = 4;
  run.ctl->GameUICtl->ShowUIPage(GUIManager::ViewCategory::GamePlay, GUIManager::VieName::WinLoseBox);
  run.win->InitWinBox();
  game.Step(30);
  // The difficulty was never raised in this run, so the label ends in 0.
  EXPECT_EQ(game.Text(std::string(kWin) + "/WinBox/DiffText1"), _GameUtilTools::GetLanguage("choose_ui1") + ":0");
  // Searching backwards from position 0 can match only at the very start, so this tests the prefix
  // and leaves the amount after the X open.
  EXPECT_EQ(game.Text(std::string(kWin) + "/WinBox/TeaRewardBtn/TeaRewardText")
                .rfind(_GameUtilTools::GetLanguage("win_text16") + "X", 0),
            0u);
  Screenshot(game, std::string("win_page_") + GetParam());
}

// No name function is given, so the instances are numbered: 0 is "cn" and 1 is "en".
INSTANTIATE_TEST_SUITE_P(Languages, RunPagesInLanguage, ::testing::Values("cn", "en"));

}  // namespace
