/*
 * Drives the info page between fights in the loaded battle scene, mostly by clicks: the next
 * monster and its re-roll, the equipment and formation rows, the line-up editor with its upgrade
 * pop-up, and the new-card choice. Begin builds a harness and goes through the run-start page;
 * OpenInfoAfterWin then sets the number of wins and opens the info page from the win page. The
 * tests write to the shared BaseData to set up a situation and compare the nodes on screen with
 * it. Nodes are addressed by path, so renaming one in the scene breaks the lookups here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/data/GameUtilTools.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/info/BaoSkillItem.h"
#include "game/run/info/GameWarrCoreControll.h"
#include "game/run/info/NeSkillItem.h"
#include "game/run/lineup/EditCardBoxControll.h"
#include "game/run/start/ChooseEffectCardControll.h"
#include "game/run/start/ChooseEffectCardItem.h"
#include "game/run/winlose/WinloseBoxControll.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/ChorusBlockingItem.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "support/GameHarness.h"

namespace {

using VC = GUIManager::ViewCategory;
using VN = GUIManager::VieName;

// Each path builds on the one before, so the order of these constants matters: they are
// initialized from top to bottom.
const std::string kInfo = "Pages/GameWarrCoreView";
const std::string kInfoPanel = kInfo + "/Panel";
const std::string kMonster = kInfoPanel + "/MonsterBox";

// Takes the part before the first slash as the name of a root node and looks up the rest below it,
// so the path needs at least one slash. Inactive nodes are found too, which lets Begin fetch the
// controllers of hidden pages. Gives null when no root has that name.
engine::Node* At(GameHarness& game, const std::string& path) {
  const auto slash = path.find('/');
  for (engine::Node* root : game.World().RootNodes())
    if (root->Name() == path.substr(0, slash)) return root->FindChild(path.substr(slash + 1));
  return nullptr;
}
// False both for a hidden node and for one that does not exist. A check that something is not
// shown therefore also passes on a misspelt path.
bool Shown(GameHarness& game, const std::string& path) {
  engine::Node* n = At(game, path);
  return n && n->ActiveInHierarchy();
}
// Counts the children that are not marked destroyed: after a rebuild, old rows can still hang
// under the parent. A missing list counts as 0, like an empty one.
int Rows(GameHarness& game, const std::string& path) {
  engine::Node* n = At(game, path);
  int live = 0;
  if (n)
    for (engine::Node* c : n->Children()) live += c->IsDestroyed() ? 0 : 1;
  return live;
}

// The battle scene with a run begun through the run-start page (lead and first core chosen), the
// guide still up: no fight has started.
class InfoPageScene : public ::testing::Test {
 protected:
  // Starts a new harness and plays the run-start page up to the guide. It can be called again
  // within a test, which drops the earlier run.
  void Begin(const char* lead, bool softwareRenderer = false, const char* language = nullptr) {
    GameHarness::Options options;
    options.softwareRenderer = softwareRenderer;
    // Assigning the new harness alone would construct it while the old one still exists.
    game.reset();  // one harness at a time
    game = std::make_unique<GameHarness>(options);
    // Set before the scene loads, so that the pages are built in this language.
    if (language) BaseData::GameLanguages = language;
    game->LoadScene("battle");
    ctl = game->World().Find("MainControll")->GetComponent<BallGroudBaseControll>();
    win = At(*game, "Pages/WinLoseBox")->GetComponent<WinloseBoxControll>();
    info = At(*game, kInfo)->GetComponent<GameWarrCoreControll>();
    editor = At(*game, "Pages/EditCardBoxArea/EditCardBox")->GetComponent<EditCardBoxControll>();
    ASSERT_TRUE(ctl && win && info && editor);
    game->Step(30);
    // The cards on the run-start page are nodes named after the warrior's id, so lead is both the
    // id and the last part of the path.
    ASSERT_TRUE(game->Click(std::string("Pages/FirstWarrChooseView/FirstWarriorBox/Cards/") + lead));
    ASSERT_TRUE(game->Click("Pages/FirstWarrChooseView/FirstWarriorBox/SureChooseBtn"));
    ASSERT_TRUE(game->Click("Pages/FirstWarrChooseView/NewCoreBox/CoreOffer0"));
    ASSERT_TRUE(game->Click("Pages/FirstWarrChooseView/NewCoreBox/ExitNewCoreBoxBtn"));
    ASSERT_TRUE(game->StepUntil([&] { return game->ViewVisible("GamePlay", "GuideView"); }, 60, "the guide"));
    // With 16 monsters, the entry at index k is the next one after k wins, and after 16 wins there
    // is none.
    ASSERT_EQ(BaseData::MonsterInstList.size(), 16u);
  }
  // The win page of win k as the strip hands it over, then its info button.
  void OpenInfoAfterWin(int k) {
    // No fight is played: the guide is put away and the kill count written directly. The count has
    // to be set before the win page is shown and filled, because it selects the box and the next
    // monster.
    ctl->GameUICtl->HideUIPage(VC::GamePlay, VN::GuideView);
    BaseData::MonsterKillNum = k;
    ctl->GameUICtl->ShowUIPage(VC::GamePlay, VN::WinLoseBox);
    win->InitWinBox();
    game->Step(20);
    // The info button of the win box, or of the end box after the last win.
    ASSERT_TRUE(game->Click(k >= 16 ? "Pages/WinLoseBox/EndBox/InfoBtn" : "Pages/WinLoseBox/WinBox/InfoBtn"));
    game->Step(5);
  }
  // The ability texts as displayed, in row order, so that two moments can be compared. Destroyed
  // rows are skipped, or texts from before a re-roll could slip in.
  std::vector<std::string> AbilityTexts() {
    std::vector<std::string> texts;
    if (engine::Node* list = At(*game, kMonster + "/MonsterSkillList"))
      for (engine::Node* row : list->Children())
        if (!row->IsDestroyed())
          texts.push_back(game->Text(kMonster + "/MonsterSkillList/" + row->Name() + "/CardSkillText"));
    return texts;
  }

  std::unique_ptr<GameHarness> game;
  // These four point into the scene that game owns. They are valid until the harness is replaced,
  // and Begin fetches them anew each time.
  BallGroudBaseControll* ctl = nullptr;
  WinloseBoxControll* win = nullptr;
  GameWarrCoreControll* info = nullptr;
  EditCardBoxControll* editor = nullptr;
};

TEST_F(InfoPageScene, NextMonsterPanelFollowsTheKillCountAndIsGoneAfterTheLastWin) {
  Begin("NE0001-N");
  struct Case {
    int k;
    int rerolls;
    bool monster;  // panel and ability rows shown
    bool reroll;
  };
  // 1 and 15 are the first and last win with a monster still to come (index 15 is the last of 16).
  // 8 has no re-roll left, so only the button goes. 16 keeps a re-roll in hand to show that the
  // button also needs a next monster.
  for (const Case c :
       {Case{1, 1, true, true}, Case{8, 0, true, false}, Case{15, 1, true, true}, Case{16, 1, false, false}}) {
    SCOPED_TRACE(c.k);
    BaseData::TurnReRollMonsterNum = c.rerolls;
    // Read before the win page opens, as opening it may add tickets; the check below allows a rise
    // but no loss.
    const int tickets = BaseData::GameTicketNowNum;
    OpenInfoAfterWin(c.k);
    ASSERT_TRUE(Shown(*game, kInfo));
    EXPECT_EQ(Shown(*game, kMonster + "/MonHPView"), c.monster);
    EXPECT_EQ(Shown(*game, kMonster + "/MonsterSkillList"), c.monster);
    EXPECT_EQ(Shown(*game, kMonster + "/RerollMonsterBtn"), c.reroll);
    EXPECT_EQ(Shown(*game, kMonster + "/NoNextMonBox"), !c.monster);
    EXPECT_EQ(game->Text(kInfoPanel + "/Header/TicketNum"), std::to_string(BaseData::GameTicketNowNum));
    EXPECT_GE(BaseData::GameTicketNowNum, tickets);
    if (c.monster) {
      // Only read when a monster is due: at k = 16 the index would be past the end of the list.
      const MonsterInstInfo& next = *BaseData::MonsterInstList[static_cast<std::size_t>(c.k)];
      // The big attack first, then one row per ability the monster holds.
      EXPECT_EQ(Rows(*game, kMonster + "/MonsterSkillList"), 1 + static_cast<int>(next.AbilityList.size()));
      EXPECT_FALSE(game->Text(kMonster + "/MonHPView/NameText").empty());
      // The label may hold more than the ability's name, so the name is searched for instead of
      // compared.
      EXPECT_NE(game->Text(kMonster + "/MonHPView/BigAttackNameText")
                    .find(BaseData::MonsterAbilityDic.Find(next.MyBigSkill)->get()->AbilityName),
                std::string::npos);
    }
    // Closed so that the next case opens the page again from the win page with its own count.
    info->CloseThis();
  }
}

TEST_F(InfoPageScene, ClosingTheCorePageMidFightLeavesTheStageMonsterAndTheDisplaysRows) {
  Begin("NE0001-N");
  ASSERT_TRUE(game->Click("Pages/GuideView/CloseBtn"));
  ASSERT_TRUE(game->StepUntil(
      [] {
        // Until a monster has entered, the dictionary can be empty, so First() is tested before
        // its entry, and the entry before the monster's info.
        const auto* first = BaseData::MonsterObjectDic.First();
        return first && first->second && first->second->MonInfo;
      },
      60 * 30, "a monster on the stage"));
  game->Step(60);
  MonsterInstInfo& standing = *BaseData::MonsterObjectDic.First()->second->MonInfo;
  // At half health, a monster that was set up again by mistake would stand out by its full HP.
  standing.MonNowHP = standing.MonTotalHP / 2;
  const int hp = standing.MonNowHP;
  const auto abilities = standing.AbilityList;
  GameBaseUIView& display = *ctl->GroudView->BaseUIView;
  // Copies of the dictionaries, not references: they keep the row handles from before the core
  // page for the comparison below.
  const auto leadRows = display.WarrOneInfoDic;
  const auto monRows = display.MonOneInfoDic;
  ASSERT_FALSE(leadRows.empty());
  const int leadChildren = Rows(*game, "GameBaseUI/LeadPanel/WarrOneInfoParent");

  // The core page is opened in the middle of the fight; closing it refreshes the info page, which
  // is hidden at this time.
  ctl->ShowChooseCoreBox();
  game->Step(10);
  ASSERT_TRUE(game->ViewVisible("GamePlay", "UPCoreVIew"));
  ASSERT_TRUE(game->Click("Pages/UPCoreVIew/Panel/CloseBtn"));
  game->Step(2);

  EXPECT_EQ(standing.MonNowHP, hp);
  EXPECT_EQ(standing.AbilityList, abilities);
  ASSERT_EQ(display.WarrOneInfoDic.size(), leadRows.size());
  for (const auto& [type, row] : leadRows) {
    const auto* now = display.WarrOneInfoDic.Find(type);
    ASSERT_NE(now, nullptr);
    // The handle must still be live and point to the very same row. Equal counts alone would not
    // reveal rows that were destroyed and made again.
    EXPECT_TRUE(*now && now->Get() == row.Get()) << EnumToString(type);
  }
  EXPECT_EQ(display.MonOneInfoDic.size(), monRows.size());
  EXPECT_EQ(Rows(*game, "GameBaseUI/LeadPanel/WarrOneInfoParent"), leadChildren);
  // The hidden info page was rebuilt into its own rows.
  EXPECT_FALSE(info->LeadInfoRows.empty());
  // As many live rows on the page as entries in its dictionary: no leftover from an earlier build
  // and none placed under the display's parent.
  EXPECT_EQ(Rows(*game, kInfoPanel + "/LeadBox/WarrOneInfoParent"), static_cast<int>(info->LeadInfoRows.size()));
}

TEST_F(InfoPageScene, TheReRollIsSpentOnceAndRefusedAtZero) {
  Begin("NE0001-N");
  BaseData::TurnReRollMonsterNum = 1;
  OpenInfoAfterWin(3);
  // A reference into the list, so the reads after the click see the redrawn abilities and not the
  // old ones.
  const MonsterInstInfo& next = *BaseData::MonsterInstList[3];
  ASSERT_TRUE(Shown(*game, kMonster + "/RerollMonsterBtn"));
  ASSERT_TRUE(game->Click(kMonster + "/RerollMonsterBtn"));
  EXPECT_EQ(BaseData::TurnReRollMonsterNum, 0);
  EXPECT_FALSE(Shown(*game, kMonster + "/RerollMonsterBtn"));
  // The rows come from the redrawn monster.
  EXPECT_EQ(Rows(*game, kMonster + "/MonsterSkillList"), 1 + static_cast<int>(next.AbilityList.size()));
  const auto drawn = next.AbilityList;
  const auto texts = AbilityTexts();

  // The button is hidden by now and cannot be clicked, so the method is called directly. At zero
  // it must leave the count, the monster and the displayed texts as they are.
  info->RerollMonster();
  game->Step(2);
  EXPECT_EQ(BaseData::TurnReRollMonsterNum, 0);
  EXPECT_EQ(next.AbilityList, drawn);
  EXPECT_EQ(AbilityTexts(), texts);
}

// The equipment rows of a nezhanaohai lead and the formations of a zhameian lead: each row is chosen,
// choosable or locked with its reason filled in; choosing moves the mark, a locked row is refused.
TEST_F(InfoPageScene, UnlockRowsAreChosenChoosableOrLockedAndTheChoiceMoves) {
  struct Case {
    const char* lead;
    const char* list;
  };
  // One lead for each kind of list. The id decides the opera of the run, and ne below follows from
  // it and selects the matching table.
  for (const Case c : {Case{"NE0001-N", "/NeSkillBox/NeSkillList"}, Case{"ZHA0001-B", "/BaoSkillBox/BaoSkillList"}}) {
    SCOPED_TRACE(c.lead);
    Begin(c.lead);
    OpenInfoAfterWin(6);  // far enough for a row to unlock by the fights won
    const bool ne = BaseData::NowGameBaseOpear == GameBaseOpearEnum::nezhanaohai;
    const std::string list = kInfoPanel + c.list;
    const std::size_t count = ne ? BaseData::GameNeEquieItemList.size() : BaseData::ChorusBlockingItemList.size();
    ASSERT_EQ(Rows(*game, list), static_cast<int>(count));
    auto rowPath = [&](std::size_t i) {
      const std::string id =
          ne ? BaseData::GameNeEquieItemList[i]->uniqueID : BaseData::ChorusBlockingItemList[i]->uniqueID;
      // Rows of both lists carry the prefix ne-, also those of the formations.
      return list + "/ne-" + id;
    };
    // Reduces a row to one letter: c for chosen, o for choosable, l for locked. The three booleans
    // are added as 0 or 1, so a sum of 1 proves that exactly one of the marks is shown.
    auto state = [&](std::size_t i) {
      const std::string row = rowPath(i);
      const bool chosen = Shown(*game, row + "/isChooseButton"), open = Shown(*game, row + "/ChooseButton"),
                 locked = Shown(*game, row + "/LockBox");
      EXPECT_EQ(chosen + open + locked, 1) << row;
      return chosen ? 'c' : open ? 'o' : 'l';
    };
    // count is one past the last index and stands for not found. The loop keeps the first
    // choosable and the first locked row; all three must end up below count.
    std::size_t chosen = count, open = count, locked = count;
    for (std::size_t i = 0; i < count; ++i) {
      const char st = state(i);
      if (st == 'c') chosen = i;
      if (st == 'o' && open == count) open = i;
      if (st == 'l' && locked == count) {
        locked = i;
        const std::string type = ne ? BaseData::GameNeEquieItemList[i]->UnlockTypeString
                                    : BaseData::ChorusBlockingItemList[i]->ChorusBlockingUnlockTypeString;
        const std::string value = ne ? BaseData::GameNeEquieItemList[i]->UnlockValueString
                                     : BaseData::ChorusBlockingItemList[i]->ChorusBlockingUnlockValueString;
        // Read from the component so that the colour tags can be checked as well. No opening
        // bracket may remain, since that would be a placeholder nobody filled.
        const std::string raw = At(*game, rowPath(i) + "/LockBox/LockDes")->GetComponent<engine::UiText>()->text;
        EXPECT_NE(raw.find("<color=#00FFFF>"), std::string::npos) << raw;
        EXPECT_EQ(raw.find('['), std::string::npos) << raw;
        std::string shown = value;
        // For this type the table holds an enum name, while the player is shown the opera's
        // OperaName, so the expected text is looked up first. Other types show the value as it
        // stands.
        if (type == "opera") {
          const auto opera = TryParseEnum<GameWarrOpearEnum>(value);
          ASSERT_TRUE(opera.has_value()) << value;
          shown = BaseData::GameOperaDic.Find(*opera)->get()->OperaName;
        }
        EXPECT_NE(raw.find("<color=#00FFFF>" + shown + "</color>"), std::string::npos) << raw;
      }
    }
    ASSERT_LT(chosen, count);
    ASSERT_LT(open, count);
    ASSERT_LT(locked, count);

    ASSERT_TRUE(game->Click(rowPath(open) + "/ChooseButton"));
    EXPECT_EQ(state(open), 'c');
    EXPECT_EQ(state(chosen), 'o');  // the first row is open from the start of a run
    const std::string nowNe = BaseData::NeZhaNowBigAttack;
    const WarriorSkillEnum nowBao = BaseData::BaoNowChorusType;
    engine::Node* lockedRow = At(*game, rowPath(locked));
    // A locked row shows no choose button to click, so its method is called directly to reach the
    // refusal itself.
    if (ne) lockedRow->GetComponent<NeSkillItem>()->ChooseThisSkill();
    else lockedRow->GetComponent<BaoSkillItem>()->ChooseThisSkill();
    // Both stored choices are compared whichever lead is playing, so a refusal that wrote to the
    // other list's choice would be noticed too.
    EXPECT_EQ(BaseData::NeZhaNowBigAttack, nowNe);
    EXPECT_EQ(BaseData::BaoNowChorusType, nowBao);
    EXPECT_EQ(state(open), 'c');
  }
}

// Supporting warriors for the editor: two joined (helper seats 1 and 2), the second then unseated
// so that it waits in the editor's list.
void TwoHelpersOneSeated() {
  std::vector<std::string> helpers;
  // The candidates are warriors of different roles, so each id is looked up and only helpers are
  // kept; an id without a row is skipped.
  for (const std::string& id : run_choices::NewWarriorCandidates())
    if (const auto* row = BaseData::WarrModelBaseDic.Find(id); row && (*row)->RoleType == WarrRoleEnum::helper)
      helpers.push_back(id);
  ASSERT_GE(helpers.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    // Offered first and then taken, the same two steps for each helper; after them the card counts
    // as owned.
    run_choices::OfferWarriors({helpers[static_cast<std::size_t>(i)]}, true);
    run_choices::TakeNewWarrior(helpers[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(BaseData::WarrHaveCardDic.contains(helpers[static_cast<std::size_t>(i)]));
  }
  ASSERT_TRUE(BaseData::GameHelperWarrInfo2);
  // Seats count from 0: the lead, two tankers, then the helpers, so 4 is helper seat 2. The card
  // stays owned and only leaves its seat.
  ASSERT_TRUE(run_choices::UnseatWarrior(4));
}

const std::string kArea = "Pages/EditCardBoxArea";
const std::string kEditor = kArea + "/EditCardBox";
const std::string kPop = kArea + "/UpPopBox";

TEST_F(InfoPageScene, TheEditorIsReachedFromTheInfoPageAndLeadsBackToIt) {
  Begin("NE0001-N");
  TwoHelpersOneSeated();
  OpenInfoAfterWin(2);
  // Set after the win page has opened, as opening it may change the number.
  BaseData::GameTicketNowNum = 3;
  ASSERT_TRUE(Shown(*game, kInfoPanel + "/TeamBox/HelperCard0"));
  EXPECT_FALSE(Shown(*game, kInfoPanel + "/TeamBox/HelperCard1"));

  ASSERT_TRUE(game->Click(kInfoPanel + "/Header/LineupBtn"));
  EXPECT_FALSE(Shown(*game, kInfo));
  ASSERT_TRUE(Shown(*game, kEditor));
  ASSERT_EQ(Rows(*game, kEditor + "/Panel/ListBox/CardListTran"), 1);
  EXPECT_EQ(game->Text(kEditor + "/Panel/Header/UpNumText"), "3");

  // Choose the waiting helper and seat it in helper seat 2.
  engine::Node* waiting = At(*game, kEditor + "/Panel/ListBox/CardListTran")->Children().front();
  const std::string waitingPath = kEditor + "/Panel/ListBox/CardListTran/" + waiting->Name();
  ASSERT_TRUE(game->Click(waitingPath));
  // With a card chosen from the list, the free seat offers its button, while seat 1 is taken and
  // does not.
  EXPECT_TRUE(Shown(*game, kEditor + "/Panel/Seats/Helper2/SetBtn"));
  EXPECT_FALSE(Shown(*game, kEditor + "/Panel/Seats/Helper1/SetBtn"));
  ASSERT_TRUE(game->Click(kEditor + "/Panel/Seats/Helper2/SetBtn"));
  game->Step(2);
  EXPECT_TRUE(BaseData::GameHelperWarrInfo2);
  EXPECT_EQ(Rows(*game, kEditor + "/Panel/ListBox/CardListTran"), 0);
  EXPECT_TRUE(Shown(*game, kEditor + "/Panel/Seats/Helper2/Card"));

  // The lead's upgrade in the pop-up, which stands above the editor.
  const int attack = BaseData::GameDpsWarrInfo->BaseAttack;
  ASSERT_TRUE(game->Click(kEditor + "/Panel/Seats/Lead/Card/UpBtnBox/UpBtn"));
  ASSERT_TRUE(Shown(*game, kPop));
  ASSERT_TRUE(game->Click(kPop + "/Panel/SureUpBtn"));
  // One ticket buys one point of attack, so 3 tickets become 2.
  EXPECT_EQ(BaseData::GameDpsWarrInfo->BaseAttack, attack + 1);
  EXPECT_EQ(BaseData::GameTicketNowNum, 2);
  // Cancel only closes the pop-up here. The ticket stays spent, as the header's 2 at the end
  // confirms.
  ASSERT_TRUE(game->Click(kPop + "/Panel/CancelBtn"));
  EXPECT_FALSE(Shown(*game, kPop));

  ASSERT_TRUE(game->Click(kEditor + "/Panel/Header/CloseBtn"));
  EXPECT_FALSE(Shown(*game, kEditor));
  ASSERT_TRUE(Shown(*game, kInfo));
  // Rebuilt on the way back: both helpers now stand on the info page.
  EXPECT_TRUE(Shown(*game, kInfoPanel + "/TeamBox/HelperCard1"));
  EXPECT_EQ(game->Text(kInfoPanel + "/Header/TicketNum"), "2");
}

TEST_F(InfoPageScene, ACardOnTheInfoPageOpensAPopUpThatCanBeSeenAndUsed) {
  Begin("NE0001-N");
  TwoHelpersOneSeated();
  OpenInfoAfterWin(2);
  BaseData::GameTicketNowNum = 1;
  // On this page the lead's card has no upgrade button, while the helper's card below does.
  EXPECT_FALSE(Shown(*game, kInfoPanel + "/LeadBox/DpsWarrCard/UpBtnBox"));
  // Opened for the lead before: the helper's pop-up must not keep the lead's title.
  editor->UPWarrCard(BaseData::GameDpsWarrInfo->uniqueID);
  editor->CancelUpCard();
  ASSERT_TRUE(game->Click(kInfoPanel + "/TeamBox/HelperCard0/UpBtnBox/UpBtn"));
  EXPECT_FALSE(Shown(*game, kEditor));
  ASSERT_TRUE(Shown(*game, kPop));
  // The expected title comes from the language table, so the check holds in whichever language the
  // run uses.
  EXPECT_EQ(game->Text(kPop + "/Panel/UPTitleText"), _GameUtilTools::GetLanguage("editcard_up_helper"));
  // A helper has no stat to raise; its skill level does rise, through the pop-up on top.
  const auto* upgrade = At(*game, kPop + "/Panel/SureUpBtn")->GetComponent<engine::Button>();
  EXPECT_FALSE(upgrade->IsInteractable());
  const int level = BaseData::GameHelperWarrInfo1->SkillLevelNum;
  ASSERT_TRUE(game->Click(kPop + "/Panel/UPSkillBtn"));
  EXPECT_EQ(BaseData::GameHelperWarrInfo1->SkillLevelNum, level + 1);
  EXPECT_EQ(BaseData::GameTicketNowNum, 0);
  ASSERT_TRUE(game->Click(kPop + "/Panel/CancelBtn"));
  EXPECT_FALSE(Shown(*game, kPop));
  EXPECT_TRUE(Shown(*game, kInfo));
}

// The info page and the editor with its pop-up, drawn per language when
// OPERA_RUN_PAGES_SCREENSHOT_DIR names a folder.
class InfoPageShots : public InfoPageScene, public ::testing::WithParamInterface<const char*> {};

// The three languages are split over two leads: jp plays the nezhanaohai lead and the others the
// zhameian one, so both the equipment and the formation box get drawn. Without the folder variable
// the same steps and checks run, but no picture is written.
TEST_P(InfoPageShots, InfoPageAndEditorOpenWithTheirTexts) {
  const char* dir = std::getenv("OPERA_RUN_PAGES_SCREENSHOT_DIR");
  // GetParam() is a char pointer, so it is compared with a std::string to match the text and not
  // the address. The software renderer is switched on only when pictures are wanted.
  Begin(GetParam() == std::string("jp") ? "NE0001-N" : "ZHA0001-B", dir != nullptr, GetParam());
  ASSERT_EQ(BaseData::GameLanguages, GetParam());
  TwoHelpersOneSeated();
  BaseData::GameTicketNowNum = 5;
  auto save = [&](const std::string& page) {
    // The frames are stepped before the early return, so the test goes through the same states
    // with and without pictures.
    game->Step(30);
    if (!dir) return;
    std::string error;
    EXPECT_TRUE(game->SavePng(std::string(dir) + "/" + page + "-" + GetParam() + ".png", &error)) << error;
  };
  OpenInfoAfterWin(6);
  EXPECT_FALSE(game->Text(kInfoPanel + "/Header/Title").empty());
  EXPECT_FALSE(game->Text(kMonster + "/MonHPView/BigAttackNameText").empty());
  const bool ne = BaseData::NowGameBaseOpear == GameBaseOpearEnum::nezhanaohai;
  EXPECT_EQ(Shown(*game, kInfoPanel + "/NeSkillBox"), ne);
  EXPECT_EQ(Shown(*game, kInfoPanel + "/BaoSkillBox"), !ne);
  EXPECT_GT(Rows(*game, kInfoPanel + (ne ? "/NeSkillBox/NeSkillList" : "/BaoSkillBox/BaoSkillList")), 0);
  save("info");
  win->CardEditBtn();
  ASSERT_TRUE(Shown(*game, kEditor));
  save("editor");
  ASSERT_TRUE(game->Click(kEditor + "/Panel/Seats/Lead/Card/UpBtnBox/UpBtn"));
  ASSERT_TRUE(Shown(*game, kPop));
  EXPECT_FALSE(game->Text(kPop + "/Panel/UPTitleText").empty());
  save("editor-popup");
  ASSERT_TRUE(game->Click(kPop + "/Panel/CancelBtn"));
  ASSERT_TRUE(game->Click(kEditor + "/Panel/Header/CloseBtn"));
  // The info page is closed before the last win is set up, so that its button on the end box opens
  // it afresh.
  ASSERT_TRUE(game->Click(kInfoPanel + "/Header/CloseBtn"));
  OpenInfoAfterWin(16);
  EXPECT_TRUE(Shown(*game, kMonster + "/NoNextMonBox"));
  save("info-end");
}

// The generator names each case after its language, such as jp, in place of a running number.
// GoogleTest accepts only letters, digits and underscores here, which a new language code has to
// respect.
INSTANTIATE_TEST_SUITE_P(Languages, InfoPageShots, ::testing::Values("en", "jp", "trcn"),
                         [](const auto& info) { return std::string(info.param); });

// The editor's new-card button opens the support choice over the win page, the info page and the
// editor, so it is seen and answered before anything else is clicked.
TEST_F(InfoPageScene, TheEditorsNewCardChoiceStandsOverEveryPage) {
  Begin("NE0001-N");
  OpenInfoAfterWin(2);
  // Exactly the price of one new card, the least that should open the choice.
  BaseData::GameTicketNowNum = run_choices::kNewCardPrice;
  ASSERT_TRUE(game->Click(kInfoPanel + "/Header/LineupBtn"));
  ASSERT_TRUE(game->Click(kEditor + "/Panel/Seats/HeartBox/GetNewCradBtn"));
  game->Step(30);
  ASSERT_TRUE(game->ViewVisible("GamePlay", "FirstWarrChooseView"));
  auto* choice = At(*game, "Pages/FirstWarrChooseView")->GetComponent<ChooseEffectCardControll>();
  ASSERT_FALSE(choice->ChooseEffectList.empty());
  // The offered warriors are drawn by the run, so the path is built from the first offer's id and
  // not from a fixed one.
  const std::string card = "Pages/FirstWarrChooseView/FirstWarriorBox/Cards/" + choice->ChooseEffectList[0]->WarrID;
  EXPECT_TRUE(game->Click(card)) << "the support choice lies under another page";
  // A click that is stopped by a page on top returns false. Choosing a card above does not yet
  // confirm it, so the choice is still open and must cover the win page.
  EXPECT_FALSE(game->Click("Pages/WinLoseBox/WinBox/WinContinueBtn")) << "the win page is not covered";
}

}  // namespace
