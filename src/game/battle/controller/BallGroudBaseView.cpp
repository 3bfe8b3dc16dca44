/*
 * Keeps the heart, kill count and stage background on screen in step with BaseData, and passes the
 * end of a fight to its page. FixedUpdate refreshes the numbers now and then, while the controller
 * calls RefreshMidHeartNum directly when the heart changes. A win or loss first shows the shared
 * page through the controller's GameUICtl, then calls the matching method on WinLoseCtl by name.
 * Closing the guide hands control back to the controller's turn start.
 */
#include "game/battle/controller/BallGroudBaseView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/actors/MainTheaterControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/PageCall.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/display/GameUIController.h"
#include "game/state/BaseData.h"

namespace {

using VC = GUIManager::ViewCategory;
using VN = GUIManager::VieName;

// Fill of a heart bar: 0 for a maximum of 0 or less, else now / max in [0, 1].
float HeartFill(int now, int max) {
  if (max <= 0) return 0;
  // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
  const float f = static_cast<float>(now) / static_cast<float>(max);
  return f < 0 ? 0 : f > 1 ? 1 : f;
}

void ShowPage(BallGroudBaseView& view, VN name) {
  if (view.GroudCtl && view.GroudCtl->GameUICtl) view.GroudCtl->GameUICtl->ShowUIPage(VC::GamePlay, name);
}

}  // namespace

// Sets the pace of the controller's frame-counted steps too: at 120 frames a second, its
// every-fifth-frame turn step comes up 24 times a second.
void BallGroudBaseView::Awake() { GetWorld().SetTargetFrameRate(120); }

void BallGroudBaseView::FixedUpdate() {
  // Tests the frame count, not the number of fixed steps, so a multiple of 50 on which no
  // FixedUpdate runs is passed over until the next one.
  if (GetWorld().Time().frameCount % 50 != 0) return;
  RefreshMidHeartNum();
  if (BaseUIView && BaseUIView->MonNumText) BaseUIView->MonNumText->SetText(std::to_string(BaseData::MonsterKillNum));
  // This copy can trail BaseData::GroudState until the next refresh; the controller's steps test
  // the one in BaseData.
  GroudState = BaseData::GroudState;
}

void BallGroudBaseView::RefreshMidHeartNum() {
  if (!BaseUIView) return;
  // Read once, so the text and the bar use the same maximum.
  const int max = BaseData::MidHeartTotalMaxNum();
  if (BaseUIView->MidHeartNumText)
    BaseUIView->MidHeartNumText->SetText(std::to_string(BaseData::MidHeartNowNum) + "/" + std::to_string(max));
  if (BaseUIView->MidHeartFillImage)
    BaseUIView->MidHeartFillImage->SetFillAmount(HeartFill(BaseData::MidHeartNowNum, max));
}

// The controller calls this as the last step of its own GameLose, with the stage already cleared
// and time paused.
void BallGroudBaseView::GameLose() {
  ShowPage(*this, VN::WinLoseBox);
  CallPage(WinLoseCtl, "WinLoseCtl", "ShowLoseBox");
}

void BallGroudBaseView::GameWin() {
  ShowPage(*this, VN::WinLoseBox);
  CallPage(WinLoseCtl, "WinLoseCtl", "WinAllgame");
}

void BallGroudBaseView::ShowTheaterBg(int index) {
  if (!MonsterTheaterBg) return;
  // StepOncePerSecond asks for entries 0 to 3. With three backgrounds, entry 3 is refused here and
  // the one on show stays.
  if (index < 0 || index >= static_cast<int>(TheaterBgList.size())) {
    engine::Log::Warningf("TheaterBgList holds {} backgrounds; entry {} is not shown", TheaterBgList.size(), index);
    return;
  }
  // The cast to an unsigned index relies on the check above having turned negative values away.
  MonsterTheaterBg->sprite = TheaterBgList[static_cast<std::size_t>(index)];
}

void BallGroudBaseView::Bind(engine::Binder<BallGroudBaseView>& b) {
  using V = BallGroudBaseView;
  // The binder knows members by these strings, apart from their C++ names, so renaming a member
  // does not rename its binding. GroudState is left unbound, as FixedUpdate fills it.
  b.Field("GroudCtl", &V::GroudCtl)
      .Field("BaseUIView", &V::BaseUIView)
      .Field("MainTheaterCtl", &V::MainTheaterCtl)
      .Field("WinLoseCtl", &V::WinLoseCtl)
      .Field("GuideStepBox", &V::GuideStepBox)
      .Field("GuideMainBox", &V::GuideMainBox)
      .Field("WarrTran", &V::WarrTran)
      .Field("RoundBigBox", &V::RoundBigBox)
      .Field("FlyWarrAttackParent", &V::FlyWarrAttackParent)
      .Field("FlyWarrPoemPos", &V::FlyWarrPoemPos)
      .Field("FlyWarrSingeAttackMinPos", &V::FlyWarrSingeAttackMinPos)
      .Field("FlyWarrSingeAttackMaxPos", &V::FlyWarrSingeAttackMaxPos)
      .Field("FlyWarrPoemAttackTargetPos", &V::FlyWarrPoemAttackTargetPos)
      .Field("FlyWarrSingeAttackTargetMinPos", &V::FlyWarrSingeAttackTargetMinPos)
      .Field("FlyWarrSingeAttackTargetMaxPos", &V::FlyWarrSingeAttackTargetMaxPos)
      .Field("FlyMonAttackMidPos", &V::FlyMonAttackMidPos)
      .Field("FlyMonSingeAttackFromMinPos", &V::FlyMonSingeAttackFromMinPos)
      .Field("FlyMonSingeAttackFromMaxPos", &V::FlyMonSingeAttackFromMaxPos)
      .Field("FlyMonSingeAttackTargetMinPos", &V::FlyMonSingeAttackTargetMinPos)
      .Field("FlyMonSingeAttackTargetMaxPos", &V::FlyMonSingeAttackTargetMaxPos)
      .Field("FlyMonSingeAttackDefenceTargetMinPos", &V::FlyMonSingeAttackDefenceTargetMinPos)
      .Field("FlyMonSingeAttackDefenceTargetMaxPos", &V::FlyMonSingeAttackDefenceTargetMaxPos)
      .Field("FlyMonPoemTargerPos", &V::FlyMonPoemTargerPos)
      .Field("FlyAttackParent", &V::FlyAttackParent)
      .Field("MoveCircleCenter", &V::MoveCircleCenter)
      .Field("MonsterPre", &V::MonsterPre)
      .Field("MonsterRightTran", &V::MonsterRightTran)
      .Field("MonsterRoundTran", &V::MonsterRoundTran)
      .Field("MonsterBigParentBox", &V::MonsterBigParentBox)
      .Field("FlyMonAttackParent", &V::FlyMonAttackParent)
      .Field("MonsterTheaterBg", &V::MonsterTheaterBg)
      .Field("TheaterBgList", &V::TheaterBgList, engine::ResourceKind::Sprite)
      .Field("SeePersonParent", &V::SeePersonParent)
      .Field("SeePersonGoodPre", &V::SeePersonGoodPre)
      .Field("SeePersonBadPre", &V::SeePersonBadPre)
      .Field("SeepersonMinPos", &V::SeepersonMinPos)
      .Field("SeepersonMaxPos", &V::SeepersonMaxPos)
      .Method("RefreshMidHeartNum", &V::RefreshMidHeartNum)
      .Method("ResetGroudSetColor", &V::ResetGroudSetColor)
      .Method("RefreshCoreInfo", &V::RefreshCoreInfo);
}

void GuideControll::ExitGuide() {
  // Without GameUICtl just the hiding is skipped and the turn still starts; without a controller
  // nothing happens.
  BallGroudBaseControll* ctl = GroudCtl.Get();
  if (ctl && ctl->GameUICtl) ctl->GameUICtl->HideUIPage(VC::GamePlay, VN::GuideView);
  if (ctl) ctl->TurnStartFn();
}

void GuideControll::Bind(engine::Binder<GuideControll>& b) {
  b.Field("guildBox1", &GuideControll::guildBox1)
      .Field("GroudCtl", &GuideControll::GroudCtl)
      .Method("ExitGuide", &GuideControll::ExitGuide);
}
