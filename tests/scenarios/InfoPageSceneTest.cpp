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
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/info/GameWarrCoreControll.h"
#include "game/run/lineup/EditCardBoxControll.h"
#include "game/run/start/ChooseEffectCardControll.h"
#include "game/run/start/ChooseEffectCardItem.h"
#include "game/run/winlose/WinloseBoxControll.h"
#include "game/state/BaseData.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "support/GameHarness.h"

namespace {

using VC = GUIManager::ViewCategory;
using VN = GUIManager::VieName;

const std::string kInfo = "Pages/GameWarrCoreView";
const std::string kInfoPanel = kInfo + "/Panel";
const std::string kMonster = kInfoPanel + "/MonsterBox";

engine::Node* At(GameHarness& game, const std::string& path) {
  const auto slash = path.find('/');
  for (engine::Node* root : game.World().RootNodes())
    if (root->Name() == path.substr(0, slash)) return root->FindChild(path.substr(slash + 1));
  return nullptr;
}
bool Shown(GameHarness& game, const std::string& path) {
  engine::Node* n = At(game, path);
  return n && n->ActiveInHierarchy();
}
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
  void Begin(const char* lead, bool softwareRenderer = false, const char* language = nullptr) {
    GameHarness::Options options;
    options.softwareRenderer = softwareRenderer;
    game = std::make_unique<GameHarness>(options);
    if (language) BaseData::GameLanguages = language;
    game->LoadScene("battle");
    ctl = game->World().Find("MainControll")->GetComponent<BallGroudBaseControll>();
    win = At(*game, "Pages/WinLoseBox")->GetComponent<WinloseBoxControll>();
    info = At(*game, kInfo)->GetComponent<GameWarrCoreControll>();
    editor = At(*game, "Pages/EditCardBoxArea/EditCardBox")->GetComponent<EditCardBoxControll>();
    ASSERT_TRUE(ctl && win && info && editor);
    game->Step(30);
    ASSERT_TRUE(game->Click(std::string("Pages/FirstWarrChooseView/FirstWarriorBox/Cards/") + lead));
    ASSERT_TRUE(game->Click("Pages/FirstWarrChooseView/FirstWarriorBox/SureChooseBtn"));
    ASSERT_TRUE(game->Click("Pages/FirstWarrChooseView/NewCoreBox/CoreOffer0"));
    ASSERT_TRUE(game->Click("Pages/FirstWarrChooseView/NewCoreBox/ExitNewCoreBoxBtn"));
    ASSERT_TRUE(game->StepUntil([&] { return game->ViewVisible("GamePlay", "GuideView"); }, 60, "the guide"));
    ASSERT_EQ(BaseData::MonsterInstList.size(), 16u);
  }
  // The win page of win k as the strip hands it over, then its info button.
  void OpenInfoAfterWin(int k) {
    ctl->GameUICtl->HideUIPage(VC::GamePlay, VN::GuideView);
    BaseData::MonsterKillNum = k;
    ctl->GameUICtl->ShowUIPage(VC::GamePlay, VN::WinLoseBox);
    win->InitWinBox();
    game->Step(20);
    win->EditMyGame();
    game->Step(5);
  }
  std::vector<std::string> AbilityTexts() {
    std::vector<std::string> texts;
    if (engine::Node* list = At(*game, kMonster + "/MonsterSkillList"))
      for (engine::Node* row : list->Children())
        if (!row->IsDestroyed())
          texts.push_back(game->Text(kMonster + "/MonsterSkillList/" + row->Name() + "/CardSkillText"));
    return texts;
  }

  std::unique_ptr<GameHarness> game;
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
  for (const Case c :
       {Case{1, 1, true, true}, Case{8, 0, true, false}, Case{15, 1, true, true}, Case{16, 1, false, false}}) {
    SCOPED_TRACE(c.k);
    BaseData::TurnReRollMonsterNum = c.rerolls;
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
      const MonsterInstInfo& next = *BaseData::MonsterInstList[static_cast<std::size_t>(c.k)];
      // The big attack first, then one row per ability the monster holds.
      EXPECT_EQ(Rows(*game, kMonster + "/MonsterSkillList"), 1 + static_cast<int>(next.AbilityList.size()));
      EXPECT_FALSE(game->Text(kMonster + "/MonHPView/NameText").empty());
      EXPECT_NE(game->Text(kMonster + "/MonHPView/BigAttackNameText")
                    .find(BaseData::MonsterAbilityDic.Find(next.MyBigSkill)->get()->AbilityName),
                std::string::npos);
    }
    info->CloseThis();
  }
}

TEST_F(InfoPageScene, ClosingTheCorePageMidFightLeavesTheStageMonsterAndTheDisplaysRows) {
  Begin("NE0001-N");
  ASSERT_TRUE(game->Click("Pages/GuideView/CloseBtn"));
  ASSERT_TRUE(game->StepUntil(
      [] {
        const auto* first = BaseData::MonsterObjectDic.First();
        return first && first->second && first->second->MonInfo;
      },
      60 * 30, "a monster on the stage"));
  game->Step(60);
  MonsterInstInfo& standing = *BaseData::MonsterObjectDic.First()->second->MonInfo;
  standing.MonNowHP = standing.MonTotalHP / 2;
  const int hp = standing.MonNowHP;
  const auto abilities = standing.AbilityList;
  GameBaseUIView& display = *ctl->GroudView->BaseUIView;
  const auto leadRows = display.WarrOneInfoDic;
  const auto monRows = display.MonOneInfoDic;
  ASSERT_FALSE(leadRows.empty());
  const int leadChildren = Rows(*game, "GameBaseUI/LeadPanel/WarrOneInfoParent");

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
    EXPECT_TRUE(*now && now->Get() == row.Get()) << EnumToString(type);
  }
  EXPECT_EQ(display.MonOneInfoDic.size(), monRows.size());
  EXPECT_EQ(Rows(*game, "GameBaseUI/LeadPanel/WarrOneInfoParent"), leadChildren);
  // The hidden info page was rebuilt into its own rows.
  EXPECT_FALSE(info->LeadInfoRows.empty());
  EXPECT_EQ(Rows(*game, kInfoPanel + "/LeadBox/WarrOneInfoParent"), static_cast<int>(info->LeadInfoRows.size()));
}

TEST_F(InfoPageScene, TheReRollIsSpentOnceAndRefusedAtZero) {
  Begin("NE0001-N");
  BaseData::TurnReRollMonsterNum = 1;
  OpenInfoAfterWin(3);
  const MonsterInstInfo& next = *BaseData::MonsterInstList[3];
  ASSERT_TRUE(Shown(*game, kMonster + "/RerollMonsterBtn"));
  ASSERT_TRUE(game->Click(kMonster + "/RerollMonsterBtn"));
  EXPECT_EQ(BaseData::TurnReRollMonsterNum, 0);
  EXPECT_FALSE(Shown(*game, kMonster + "/RerollMonsterBtn"));
  // The rows come from the redrawn monster.
  EXPECT_EQ(Rows(*game, kMonster + "/MonsterSkillList"), 1 + static_cast<int>(next.AbilityList.size()));
  const auto drawn = next.AbilityList;
  const auto texts = AbilityTexts();

  info->RerollMonster();
  game->Step(2);
  EXPECT_EQ(BaseData::TurnReRollMonsterNum, 0);
  EXPECT_EQ(next.AbilityList, drawn);
  EXPECT_EQ(AbilityTexts(), texts);
}

// Supporting warriors for the editor: two joined (helper seats 1 and 2), the second then unseated
// so that it waits in the editor's list.
void TwoHelpersOneSeated() {
  std::vector<std::string> helpers;
  for (const std::string& id : run_choices::NewWarriorCandidates())
    if (const auto* row = BaseData::WarrModelBaseDic.Find(id); row && (*row)->RoleType == WarrRoleEnum::helper)
      helpers.push_back(id);
  ASSERT_GE(helpers.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    run_choices::OfferWarriors({helpers[static_cast<std::size_t>(i)]}, true);
    run_choices::TakeNewWarrior(helpers[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(BaseData::WarrHaveCardDic.contains(helpers[static_cast<std::size_t>(i)]));
  }
  ASSERT_TRUE(BaseData::GameHelperWarrInfo2);
  ASSERT_TRUE(run_choices::UnseatWarrior(4));
}

const std::string kArea = "Pages/EditCardBoxArea";
const std::string kEditor = kArea + "/EditCardBox";
const std::string kPop = kArea + "/UpPopBox";

TEST_F(InfoPageScene, TheEditorIsReachedFromTheInfoPageAndLeadsBackToIt) {
  Begin("NE0001-N");
  TwoHelpersOneSeated();
  OpenInfoAfterWin(2);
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
  EXPECT_EQ(BaseData::GameDpsWarrInfo->BaseAttack, attack + 1);
  EXPECT_EQ(BaseData::GameTicketNowNum, 2);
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
  EXPECT_FALSE(Shown(*game, kInfoPanel + "/LeadBox/DpsWarrCard/UpBtnBox"));
  ASSERT_TRUE(game->Click(kInfoPanel + "/TeamBox/HelperCard0/UpBtnBox/UpBtn"));
  EXPECT_FALSE(Shown(*game, kEditor));
  ASSERT_TRUE(Shown(*game, kPop));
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

TEST_P(InfoPageShots, InfoPageAndEditorOpenWithTheirTexts) {
  const char* dir = std::getenv("OPERA_RUN_PAGES_SCREENSHOT_DIR");
  Begin(GetParam() == std::string("jp") ? "NE0001-N" : "ZHA0001-B", dir != nullptr, GetParam());
  ASSERT_EQ(BaseData::GameLanguages, GetParam());
  TwoHelpersOneSeated();
  BaseData::GameTicketNowNum = 5;
  auto save = [&](const std::string& page) {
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
  OpenInfoAfterWin(16);
  EXPECT_TRUE(Shown(*game, kMonster + "/NoNextMonBox"));
  save("info-end");
}

INSTANTIATE_TEST_SUITE_P(Languages, InfoPageShots, ::testing::Values("jp", "trcn"),
                         [](const auto& info) { return std::string(info.param); });

// The editor's new-card button opens the support choice over the win page, the info page and the
// editor, so it is seen and answered before anything else is clicked.
TEST_F(InfoPageScene, TheEditorsNewCardChoiceStandsOverEveryPage) {
  Begin("NE0001-N");
  OpenInfoAfterWin(2);
  BaseData::GameTicketNowNum = run_choices::kNewCardPrice;
  ASSERT_TRUE(game->Click(kInfoPanel + "/Header/LineupBtn"));
  ASSERT_TRUE(game->Click(kEditor + "/Panel/Seats/HeartBox/GetNewCradBtn"));
  game->Step(30);
  ASSERT_TRUE(game->ViewVisible("GamePlay", "FirstWarrChooseView"));
  auto* choice = At(*game, "Pages/FirstWarrChooseView")->GetComponent<ChooseEffectCardControll>();
  ASSERT_FALSE(choice->ChooseEffectList.empty());
  const std::string card = "Pages/FirstWarrChooseView/FirstWarriorBox/Cards/" + choice->ChooseEffectList[0]->WarrID;
  EXPECT_TRUE(game->Click(card)) << "the support choice lies under another page";
  EXPECT_FALSE(game->Click("Pages/WinLoseBox/WinBox/WinContinueBtn")) << "the win page is not covered";
}

}  // namespace
