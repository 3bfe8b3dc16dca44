/*
 * Forwards the display's requests to the battle controller. Each controller call takes the
 * caller's handle by reference, and Controller fills it on first need, so later calls skip the
 * scene search. Requests that go through Need log a warning when no controller is found; the two
 * battle view refreshes stay silent.
 */
#include "game/battle/hud/HudLinks.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/battle/actors/MonsterHPCanvasView.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"

namespace hud_links {

// Returns null when there is no current world, no "MainControll" node or no controller on it; held
// then stays unset and the next call searches again.
BallGroudModeControll* Controller(engine::Handle<BallGroudModeControll>& held) {
  if (held) return held.Get();
  if (engine::World::HasCurrent())
    if (engine::Node* main = engine::World::Current().Find("MainControll"))
      if (auto* c = main->GetComponent<BallGroudModeControll>()) held = c;
  return held.Get();
}

namespace {

// what only names the operation in the warning.
BallGroudModeControll* Need(engine::Handle<BallGroudModeControll>& held, const char* what) {
  BallGroudModeControll* c = Controller(held);
  if (!c) engine::Log::Warningf("battle display: no battle controller for {}", what);
  return c;
}

}  // namespace

void TimeIsPause(engine::Handle<BallGroudModeControll>& held) {
  if (auto* c = Need(held, "TimeIsPause")) c->TimeIsPause();
}
void TimeIsContinue(engine::Handle<BallGroudModeControll>& held) {
  if (auto* c = Need(held, "TimeIsContinue")) c->TimeIsContinue();
}
void BackHome(engine::Handle<BallGroudModeControll>& held) {
  if (auto* c = Need(held, "BackHome")) c->BackHome();
}
void InitGuide(engine::Handle<BallGroudModeControll>& held) {
  if (auto* c = Need(held, "InitGuide")) c->InitGuide();
}
void ShowChooseBox(engine::Handle<BallGroudModeControll>& held, int chooseType) {
  if (auto* c = Need(held, "ShowChooseBox")) c->ShowChooseBox(chooseType);
}
void ShowChooseCoreBox(engine::Handle<BallGroudModeControll>& held) {
  if (auto* c = Need(held, "ShowChooseCoreBox")) c->ShowChooseCoreBox();
}
void PlaySong(engine::Handle<BallGroudModeControll>& held, const std::string& clip, BGMManager::SongEnd onEnd) {
  auto* c = Need(held, "PlaySong");
  if (!c) return;
  // An empty SongEnd selects the overload without a callback. Otherwise the lambda keeps its own
  // copy, since onEnd is gone by the time the song finishes.
  if (onEnd) c->PlaySong(clip, [onEnd] { onEnd.Run(); });
  else c->PlaySong(clip);
}
// Only records the choice on the controller; nothing is redrawn here.
void SetChooseCoreItem(engine::Handle<BallGroudModeControll>& held, CoreEffectEnum kind) {
  if (auto* c = Need(held, "ChooseThisCore")) c->ChooseCoreItem = kind;
}
// Uses Controller, not Need, so a missing controller or view is passed over without a warning.
void ResetGroudSetColor(engine::Handle<BallGroudModeControll>& held) {
  if (auto* c = Controller(held); c && c->GroudView) c->GroudView->ResetGroudSetColor();
}
void RefreshCoreInfo(engine::Handle<BallGroudModeControll>& held) {
  if (auto* c = Controller(held); c && c->GroudView) c->GroudView->RefreshCoreInfo();
}
// Works on the pop-up alone and needs no controller.
void ShowTheHurt(engine::Node& popup, int number, int type) {
  if (auto* pop = popup.GetComponentInChildren<MonsterPopHurtView>(true)) pop->ShowTheHurt(number, type);
  else engine::Log::Warningf("heart pop-up '{}' has no floating number", popup.Name());
}

}  // namespace hud_links
