/*
 * Checks what the battle controller does in its per-frame update: the overtime ramp, the start-up
 * window, the background bands, the developer panel's keys and buttons, and the heart loss over
 * time. AtTime puts the game clock on a chosen value and runs one even frame, so a threshold can
 * be tested to the unit without playing up to it. Tests that need a monster or a lead call
 * PrepareRun first.
 */
#include "BattleSceneFixture.h"

#include "engine/core/Input.h"
#include "engine/core/Node.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/MonsterInstInfo.h"

namespace {

using S = GroudGameState;

class FrameLoopTest : public BattleSceneTest {
 protected:
  // The clock is fetched after StartBattle and asserted, since AtTime writes to it directly.
  void SetUp() override {
    BattleSceneTest::SetUp();
    StartBattle();
    clock = GameTimeController::Instance();
    ASSERT_NE(clock, nullptr);
  }
  // Sets game time (the clock stands still while paused) and runs one even frame.
  void AtTime(int now) {
    BaseData::_TimeIsPause = true;
    clock->CurrentTime = now;
    clock->NowTime = now;
    // With frameCount at 10 the first step is frame 11 and the second frame 12; with 11 a single
    // step reaches 12. Either way exactly one even frame runs, and the game stays paused
    // afterwards.
    if (world->Time().frameCount % 2 == 0) world->Step(kDt);  // the next frame is odd: skip it
    world->Step(kDt);
  }
  GameTimeController* clock = nullptr;
};

TEST_F(FrameLoopTest, OvertimeRampStepsOncePerEvenFrameAfterEachThreshold) {
  // With the turn starting at 0, elapsed time equals the clock value given to AtTime.
  BaseData::TurnStartTimeNum = 0;
  AtTime(20000);
  EXPECT_EQ(ctl->PlayUPAttack, 1);
  AtTime(20001);
  EXPECT_EQ(ctl->PlayUPAttack, 2);
  GameBaseUIView* ui = ctl->GroudView->BaseUIView.Get();
  if (ui && ui->OutTimeBox) {
    EXPECT_TRUE(ui->OutTimeBox->ActiveSelf());
  }
  // Already 45000 at 1: 2, 3, 4 on three even frames, then it holds until 50000 is passed.
  ctl->PlayUPAttack = 1;
  for (int expected : {2, 3, 4, 4}) {
    AtTime(45000);
    EXPECT_EQ(ctl->PlayUPAttack, expected);
  }
  AtTime(50001);
  EXPECT_EQ(ctl->PlayUPAttack, 5);
}

TEST_F(FrameLoopTest, StartUpWindowClosesAtExactlyItsLength) {
  BaseData::GroudState = S::WarriorDoAttack;
  BaseData::TurnStartTimeNum = 1000;
  BaseData::IsStartUp = true;
  // 2999 units after the start the window is still open, at 3000 it is closed.
  AtTime(1000 + 2999);
  EXPECT_TRUE(BaseData::IsStartUp);
  AtTime(1000 + 3000);
  EXPECT_FALSE(BaseData::IsStartUp);
  // The closing message must be logged once, not again on later frames.
  EXPECT_EQ(log.Count("开局时间到了"), 1);
}

TEST_F(FrameLoopTest, BackgroundBandsByTheMonstersHP) {
  PrepareRun("LIAN0001-D");
  CloseGuide();
  ASSERT_FALSE(BaseData::MonsterObjectDic.empty());
  auto& mon = *BaseData::MonsterObjectDic.First()->second->MonInfo;
  BaseData::GroudState = S::WarriorDoAttack;
  // A total of 1000 makes the bands easy to read: 750 still belongs to the first picture and 749
  // to the second, so each limit counts to the upper band.
  mon.MonTotalHP = 1000;
  struct Case {
    int hp, bg;
  } cases[] = {{1000, 0}, {750, 0}, {749, 1}, {500, 1}, {499, 2}, {250, 2}, {249, 3}, {0, 3}};
  const auto& list = ctl->GroudView->TheaterBgList;
  int now = 10000;
  for (const Case& c : cases) {
    mon.MonNowHP = c.hp;
    // Gives each case a game time of its own, starting at 10101, instead of repeating the same
    // moment.
    now += 101;
    AtTime(now);
    EXPECT_EQ(ctl->GroudView->MonsterTheaterBg->sprite, list[static_cast<std::size_t>(c.bg)]) << c.hp;
  }
}

TEST_F(FrameLoopTest, CtrlWithEReleasedTogglesThePanelAndEAloneDoesNothing) {
  using engine::Key;
  auto& input = world->MutableInput();
  // Holds the key for one frame and releases it for one, because the panel reacts to the release.
  auto tap = [&](Key key) {
    input.SetKey(key, true);
    world->Step(kDt);
    input.SetKey(key, false);
    world->Step(kDt);
  };
  tap(Key::E);  // E alone
  EXPECT_FALSE(ctl->isDebug);
  input.SetKey(Key::LeftCtrl, true);
  tap(Key::E);  // released while Ctrl is held
  EXPECT_TRUE(ctl->isDebug);
  input.SetKey(Key::LeftCtrl, false);
  EXPECT_TRUE(BaseData::_TimeIsPause);
  tap(Key::Space);
  EXPECT_FALSE(BaseData::_TimeIsPause);
  tap(Key::Space);
  EXPECT_TRUE(BaseData::_TimeIsPause);

  // The panel's buttons, clicked by label.
  std::vector<std::string> drawn;
  auto click = [&drawn](const std::string& target) {
    return [&drawn, target](int, int, int, int, std::string_view label) {
      drawn.emplace_back(label);
      return label == target;
    };
  };
  const int gold = BaseData::GameGold;
  ctl->DrawDevPanel(click("增加茶水99"));
  EXPECT_EQ(BaseData::GameGold, gold + 99);
  ctl->DrawDevPanel(click("一击必杀已关闭，点我开启"));
  EXPECT_TRUE(BaseData::IsCheatAttack);
  drawn.clear();
  ctl->DrawDevPanel(click("茶水归0"));
  EXPECT_EQ(BaseData::GameGold, 0);
  // Index 1 is the second button drawn; its label has changed because the click before switched
  // the flag on.
  EXPECT_EQ(drawn[1], "一击必杀开启中，点我关闭");
  ctl->isDebug = false;
  drawn.clear();
  ctl->DrawDevPanel(click(""));
  EXPECT_TRUE(drawn.empty());
}

TEST_F(FrameLoopTest, FightTitlesByKillCount) {
  PrepareRun("LIAN0001-D");
  GameBaseUIView* ui = ctl->GroudView->BaseUIView.Get();
  if (!ui || !ui->LevelNameText1 || !ui->LevelNameText2) GTEST_SKIP() << "the display has no title texts";
  // Fights go in groups of four. With 3 kills, 3 / 4 + 1 gives difficulty 1 and (3 + 1) % 4 gives
  // number 0; with 4 kills the same sums give 2 and 1.
  struct Case {
    int kills;
    const char* dif;
    const char* num;
  } cases[] = {{0, "level_dif_1", "level_num_1"},
               {3, "level_dif_1", "level_num_0"},
               {4, "level_dif_2", "level_num_1"},
               {15, "level_dif_4", "level_num_0"}};
  for (const Case& c : cases) {
    BaseData::MonsterKillNum = c.kills;
    // Drops the entries whose nodes the end of the previous pass destroyed, before TurnStartFn
    // puts in a new monster.
    BaseData::MonsterObjectDic.Clear();
    ctl->TurnStartFn();
    EXPECT_EQ(ui->LevelNameText1->text, _GameUtilTools::GetLanguage(c.dif)) << c.kills;
    EXPECT_EQ(ui->LevelNameText2->text, _GameUtilTools::GetLanguage(c.num)) << c.kills;
    // Clear the spawned monster for the next case.
    for (const auto& [id, m] : BaseData::MonsterObjectDic)
      if (m) world->Destroy(&m->GetNode());
  }
}

}  // namespace

namespace {

TEST_F(FrameLoopTest, TheSecondsHeartLossEndsTheGameAndNoStartUpHealFollows) {
  PrepareRun("LIAN0001-D");
  CloseGuide();
  ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == S::WarriorDoAttack; }, 60 * 10));
  for (CoreEffectEnum kind : {CoreEffectEnum::TimeReduceCoreHP, CoreEffectEnum::StartUPHeal})
    BaseData::GetNewCoreInst(*BaseData::GameCoreEffectBaseDic.at(kind), -1);
  // Both cores must be held while the start-up window is open, or the missing heal would prove
  // nothing.
  ASSERT_TRUE(BaseData::IsStartUp);
  const int loss = *BaseData::TimeReduceCoreHPDamage();
  ASSERT_GT(loss, 0);
  // The heart gets exactly one loss, so a single tick takes it to 0. A heal after that would leave
  // it above 0, which the check below would notice.
  BaseData::MidHeartNowNum = loss;
  AtTime(clock->NowTime + 200);
  EXPECT_TRUE(ctl->IsGameOVer);
  EXPECT_EQ(BaseData::MidHeartNowNum, 0);
  // The tick has recorded the time AtTime set, although it ended the game.
  EXPECT_EQ(ctl->LastCheckSecondThingTime, clock->NowTime);
}

}  // namespace
