// The battle controller's frame: keys, turn steps by frame count, the start-up window, the overtime
// ramp, the once-per-second work, the heart, pause, game over and the developer panel.
#include <string>

#include "engine/core/Gui.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiText.h"
#include "game/battle/actors/MainTheaterControll.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/battle/controller/BattleKeys.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/TextFormat.h"
#include "game/state/records/MonsterInstInfo.h"

namespace {

// Reads 0 when there is no clock, so the timed steps see a time that stands still.
int NowTime() {
  const GameTimeController* clock = GameTimeController::Instance();
  return clock ? clock->NowTime : 0;
}

// Null when the view or its BaseUIView is missing. Callers test the result before touching the
// display.
GameBaseUIView* Display(const engine::Handle<BallGroudBaseView>& view) {
  return view ? view->BaseUIView.Get() : nullptr;
}

}  // namespace

void BallGroudBaseControll::Update() {
  // Copied before the keys are read, so a pause toggled by Space in this frame reaches PauseState
  // on the next Update.
  PauseState = BaseData::_TimeIsPause;
  ReadKeys();
  const std::int64_t frame = GetWorld().Time().frameCount;
  // The else-if runs one turn step per pass, so a state set by WarrEnterFn is acted on at a later
  // multiple of five.
  if (frame % 5 == 0) {
    if (BaseData::GroudState == GroudGameState::WarrEnter) WarrEnterFn();
    else if (BaseData::GroudState == GroudGameState::RemoveObj) RemoveObjFn();
  }
  // Frame 10 runs both the turn step and the timed steps, frame 15 just the turn step, frame 12
  // just the timed ones.
  if (frame % 2 != 0) return;
  // Comes before the once-per-second work, so no start-up heal is given on the pass that closes
  // the window.
  StepStartUpWindow();
  StepOvertimeRamp();
  StepOncePerSecond();
}

void BallGroudBaseControll::ReadKeys() {
  const BattleKeys keys = BattleKeys::From(GetWorld().Input());
  // Toggles when E is released with left Ctrl still down; letting go of Ctrl first does nothing.
  if (keys.ctrlHeld && keys.eReleased) isDebug = !isDebug;
  if (keys.space) BaseData::_TimeIsPause ? TimeIsContinue() : TimeIsPause();
  GameBaseUIView* ui = Display(GroudView);
  if (keys.escape && ui) {
    // A missing MenuBox counts as closed, so Escape then calls ShowMenu.
    if (ui->MenuBox && ui->MenuBox->ActiveSelf()) ui->HideMenu();
    else ui->ShowMenu();
  }
  if (keys.plus && ui) ui->UPGameSpeed();
  if (keys.minus && ui) ui->DownGameSpeed();
}

void BallGroudBaseControll::StepStartUpWindow() {
  if (BaseData::GroudState != GroudGameState::WarriorDoAttack || !BaseData::IsStartUp) return;
  const int elapsed = NowTime() - BaseData::TurnStartTimeNum;
  // The limit itself closes the window: with a limit of 500 ticks, 499 keeps it open and 500 ends
  // it.
  if (elapsed >= BaseData::StartUpWindowTicks()) {
    BaseData::IsStartUp = false;
    engine::Log::Infof("开局时间到了{}", elapsed);
  }
}

void BallGroudBaseControll::StepOvertimeRamp() {
  struct Step {
    int above, from, to, num1, num2;
  };
  // A row applies once elapsed is over its first number and PlayUPAttack equals its second, so the
  // ramp climbs one row a call and cannot skip. At 45000 with PlayUPAttack still 1, three calls
  // raise it to 2, 3 and 4.
  static constexpr Step kSteps[] = {
      {20000, 1, 2, 20, 200}, {30000, 2, 3, 30, 300}, {40000, 3, 4, 40, 400}, {50000, 4, 5, 50, 500}};
  const int elapsed = NowTime() - BaseData::TurnStartTimeNum;
  for (const Step& s : kSteps) {
    if (elapsed <= s.above || PlayUPAttack != s.from) continue;
    GameBaseUIView* ui = Display(GroudView);
    // Opened on the first row only; later rows just rewrite the text.
    if (ui && s.from == 1 && ui->OutTimeBox) ui->OutTimeBox->SetActive(true);
    if (ui && ui->OutTimeText) {
      std::string text = _GameUtilTools::GetLanguage("base_ui_outtime");
      text = ReplaceAll(text, "[num1]", std::to_string(s.num1));
      text = ReplaceAll(text, "[num2]", std::to_string(s.num2));
      ui->OutTimeText->SetText(text);
    }
    // Advances even without a display, so a missing HUD does not hold up the ramp.
    PlayUPAttack = s.to;
    return;
  }
}

void BallGroudBaseControll::StepOncePerSecond() {
  const int now = NowTime();
  // Exactly 100 ticks still waits. The stored time stands still outside WarriorDoAttack, so the
  // first pass after a long break runs at once.
  if (now - LastCheckSecondThingTime <= 100 || BaseData::GroudState != GroudGameState::WarriorDoAttack) return;
  for (int i = 0; i < 2; ++i) {
    const int max = BaseData::MidHeartTotalMaxNum();
    const float fill = max > 0 ? static_cast<float>(BaseData::MidHeartNowNum) / static_cast<float>(max) : 0.0f;
    // A heart at 30 of 40 gives 0.75, so each of the two figures cheers about three times in four.
    ShowSeePerson(engine::Random::Range(0.0f, 1.0f) < fill);
  }
  // The loss can run GameLose inside this call, which is why IsGameOVer is tested after it.
  if (auto loss = BaseData::TimeReduceCoreHPDamage()) DownCoreHPFn(*loss);
  // A heal after the game ended would raise a heart the lose page already shows at 0.
  if (!IsGameOVer) {
    if (BaseData::IsStartUp)
      if (auto heal = BaseData::StartUPHealAmount()) UPCoreHPFn(*heal);
    if (!BaseData::MonsterObjectDic.empty() && GroudView) {
      const std::string& id = BaseData::MonsterObjectDic.First()->first;
      if (const auto* rec = BaseData::MonsterInstDic.Find(id); rec && *rec) {
        const float now = static_cast<float>((*rec)->MonNowHP), total = static_cast<float>((*rec)->MonTotalHP);
        // Tested from the lowest quarter up, so the first match wins: of 200 HP, 49 shows entry 3,
        // 50 shows entry 2 and 150 shows entry 0.
        GroudView->ShowTheaterBg(now < 0.25f * total ? 3 : now < 0.5f * total ? 2 : now < 0.75f * total ? 1 : 0);
      }
    }
  }
  // Stores the clock reading from the top; the inner now is the monster's HP and ends with its
  // block.
  LastCheckSecondThingTime = now;
}

// ---------------------------------------------------------------- heart

void BallGroudBaseControll::DownCoreHPFn(int amount) {
  if (BaseData::MonsterObjectDic.empty()) return;
  const std::string& id = BaseData::MonsterObjectDic.First()->first;
  const auto* rec = BaseData::MonsterInstDic.Find(id);
  // The heart is hurt only while the first monster still has HP, so a hit landing after its death
  // costs nothing.
  if (!rec || !*rec || (*rec)->MonNowHP <= 0) return;
  BaseData::DownCoreHP(amount);
  if (GroudView) GroudView->RefreshMidHeartNum();
  if (BaseData::MidHeartNowNum <= 0) GameLose();
}

void BallGroudBaseControll::UPCoreHPFn(int amount) {
  // The amount goes through DownRecoverCut first, and the box shows what UPCoreHP returns, not the
  // amount asked for.
  const int healed = BaseData::UPCoreHP(BaseData::DownRecoverCut(amount));
  if (GameBaseUIView* ui = Display(GroudView)) ui->ShowHurtBox(healed, 2);
  if (GroudView) GroudView->RefreshMidHeartNum();
}

void BallGroudBaseControll::RoundBeHurt() {
  GameBaseUIView* ui = Display(GroudView);
  engine::Node* heart = ui ? ui->MidHeartBox.Get() : nullptr;
  engine::Node* box = GroudView ? GroudView->RoundBigBox.Get() : nullptr;
  auto& tweens = engine::TweenManager::Of(GetWorld());
  // The heart grows until 0.1 s, the box shakes from 0.2 to 0.5 s, the heart shrinks back by 0.7
  // s, and the callback levels the box at 0.75 s, after the shake.
  auto seq = tweens.NewSequence(this);
  if (heart) seq->Insert(0, tweens.ScaleTo(heart, {1.5f, 1.5f, 1.5f}, 0.1f));
  if (box) seq->Insert(0.2f, tweens.ShakeRotation(box, 0.3f, 15, 15, 90, true));
  if (heart) seq->Insert(0.5f, tweens.ScaleTo(heart, {1, 1, 1}, 0.2f));
  // A handle rather than the raw pointer, so the callback can test whether the box is still there.
  engine::Handle<engine::Node> boxRef(box);
  seq->InsertCallback(0.75f, [boxRef] {
    if (boxRef) boxRef->SetLocalEuler({0, 0, 0});
  });
}

// A kill-all in the middle of RoundBeHurt also drops its restoring steps: at 0.3 s the heart would
// stay at 1.5 and the box tilted.
void BallGroudBaseControll::ResetShakenBoxes() {
  GameBaseUIView* ui = Display(GroudView);
  if (ui && ui->MidHeartBox) ui->MidHeartBox->SetLocalScale({1, 1, 1});
  if (GroudView && GroudView->RoundBigBox) GroudView->RoundBigBox->SetLocalEuler({0, 0, 0});
  if (GroudView && GroudView->MonsterRightTran) GroudView->MonsterRightTran->SetLocalEuler({0, 0, 0});
}

void BallGroudBaseControll::ShowSeePerson(bool cheering) {
  if (!GroudView) return;
  const engine::TemplateRef& pre = cheering ? GroudView->SeePersonGoodPre : GroudView->SeePersonBadPre;
  if (pre.Empty()) return;
  engine::Node* node = pre.Instantiate(GroudView->SeePersonParent.Get(), cheering ? "SeePersonGood" : "SeePersonBad");
  SeePersonTalkItem* figure = node ? node->GetComponent<SeePersonTalkItem>() : nullptr;
  // A copy without the component could not be tracked in SeePersonTalkItemList, so it is destroyed
  // at once.
  if (!figure) {
    if (node) GetWorld().Destroy(node);
    return;
  }
  const engine::Vec3 a = GroudView->SeepersonMinPos ? GroudView->SeepersonMinPos->WorldPosition() : engine::Vec3{};
  const engine::Vec3 b = GroudView->SeepersonMaxPos ? GroudView->SeepersonMaxPos->WorldPosition() : engine::Vec3{};
  const float x = engine::Random::Range(a.x, b.x);
  const float y = engine::Random::Range(a.y, b.y);
  node->SetWorldPosition({x, y, 0});
  figure->InitPersonTalk();
  figure->GroudCtl = this;
  // Kept so that ClearAudience can remove the figure at game over; empty handles are skipped
  // there.
  SeePersonTalkItemList.push_back(figure);
}

void BallGroudBaseControll::ClearAudience() {
  for (const auto& figure : SeePersonTalkItemList)
    if (figure) {
      figure->GetNode().SetActive(false);
      GetWorld().Destroy(&figure->GetNode());
    }
  SeePersonTalkItemList.clear();
}

// ---------------------------------------------------------------- pause and game over

void BallGroudBaseControll::TimeIsPause() {
  BaseData::_TimeIsPause = true;
  if (GameBaseUIView* ui = Display(GroudView)) {
    if (ui->ContinueBtn) ui->ContinueBtn->SetActive(true);
    if (ui->PauseBtn) ui->PauseBtn->SetActive(false);
  }
  engine::Log::Info("TimeIsPause");
}

void BallGroudBaseControll::TimeIsContinue() {
  BaseData::_TimeIsPause = false;
  if (GameBaseUIView* ui = Display(GroudView)) {
    if (ui->ContinueBtn) ui->ContinueBtn->SetActive(false);
    if (ui->PauseBtn) ui->PauseBtn->SetActive(true);
  }
  engine::Log::Info("TimeIsContinue");
}

void BallGroudBaseControll::GameLose() {
  if (IsGameOVer) return;
  // Set first: every hit still running inside this call sees the game over and stops.
  IsGameOVer = true;
  if (BaseData::GameDpsWarrInst) BaseData::GameDpsWarrInst->WarrOutArena();
  BaseData::GroudState = GroudGameState::WarrOutArena;
  // Held in a local and walked from the last entry back, so the loop does not iterate over
  // WarrInstObjectDic while BackThisWarr runs.
  const auto warriors = BaseData::WarrInstObjectDic.Values();
  for (auto it = warriors.rbegin(); it != warriors.rend(); ++it)
    if (*it) (*it)->BackThisWarr();
  if (GroudView && GroudView->MainTheaterCtl) GroudView->MainTheaterCtl->SetChorusOutGame();
  // Comes before the projectiles are destroyed, so no tween is left driving a removed node.
  engine::TweenManager::Of(GetWorld()).KillAll();
  if (GroudView) {
    if (GroudView->FlyAttackParent) GroudView->FlyAttackParent->DestroyChildren();
    if (GroudView->FlyMonAttackParent) GroudView->FlyMonAttackParent->DestroyChildren();
  }
  if (!BaseData::MonsterObjectDic.empty()) {
    const auto mon = BaseData::MonsterObjectDic.First()->second;
    // LoseRemove needs a live monster; for an empty handle only the dictionary entry is left to
    // drop.
    if (mon) mon->LoseRemove();
    else BaseData::MonsterObjectDic.Remove(BaseData::MonsterObjectDic.First()->first);
  }
  // The kill-all froze the audience's fades: nothing else would remove them.
  ClearAudience();
  // Has to follow the kill-all, or a running tween would move the boxes again.
  ResetShakenBoxes();
  TimeIsPause();
  if (GroudView) GroudView->GameLose();
}

void BallGroudBaseControll::GameWin() {
  // Shares the flag with GameLose, so whichever comes first decides the fight. A win leaves the
  // actors and tweens as they are.
  if (IsGameOVer) return;
  IsGameOVer = true;
  TimeIsPause();
  if (GroudView) GroudView->GameWin();
}

// ---------------------------------------------------------------- developer panel

void BallGroudBaseControll::OnGUI(engine::Gui& gui) {
  // Capturing gui by reference works because DrawDevPanel uses the callback only during this call.
  DrawDevPanel([&gui](int x, int y, int w, int h, std::string_view label) {
    return gui.Button({static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)},
                      label);
  });
}

void BallGroudBaseControll::DrawDevPanel(const PanelButton& button) {
  if (!isDebug) return;
  if (button(0, 200, 100, 30, "增加茶水99")) BaseData::GameGold += 99;
  // The label is chosen before the click is applied, so the new wording appears on the next GUI
  // pass.
  if (button(0, 240, 180, 30, BaseData::IsCheatAttack ? "一击必杀开启中，点我关闭" : "一击必杀已关闭，点我开启"))
    BaseData::IsCheatAttack = !BaseData::IsCheatAttack;
  if (button(0, 280, 100, 30, "戏票增加99")) BaseData::UpTicket(99);
  if (button(0, 320, 100, 30, "茶水归0")) BaseData::GameGold = 0;
}
