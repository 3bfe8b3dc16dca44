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
#include "game/run/info/GameWarrCoreControll.h"
#include "game/run/lineup/EditCardBoxControll.h"
#include "game/run/winlose/WinloseBoxControll.h"
#include "game/state/BaseData.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterInstInfo.h"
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
  void Begin(const char* lead, bool softwareRenderer = false) {
    GameHarness::Options options;
    options.softwareRenderer = softwareRenderer;
    game = std::make_unique<GameHarness>(options);
    game->LoadScene("battle");
    ctl = game->World().Find("MainControll")->GetComponent<BallGroudBaseControll>();
    win = At(*game, "Pages/WinLoseBox")->GetComponent<WinloseBoxControll>();
    info = At(*game, kInfo)->GetComponent<GameWarrCoreControll>();
    if (engine::Node* box = game->World().Find("EditCardBox")) editor = box->GetComponent<EditCardBoxControll>();
    ASSERT_TRUE(ctl && win && info);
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
        if (!row->IsDestroyed()) texts.push_back(game->Text(kMonster + "/MonsterSkillList/" + row->Name() + "/CardSkillText"));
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
  for (const Case c : {Case{1, 1, true, true}, Case{8, 0, true, false}, Case{15, 1, true, true}, Case{16, 1, false, false}}) {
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
      EXPECT_NE(game->Text(kMonster + "/MonHPView/BigAttackNameText").find(BaseData::MonsterAbilityDic.Find(next.MyBigSkill)->get()->AbilityName),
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

}  // namespace
