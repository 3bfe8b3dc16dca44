/*
 * Brings up the win/lose box and then tells its page which side to set up, judged from the
 * controller and the run's hearts.
 */
#include "game/run/progress/WinPageReturn.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/battle/controller/PageCall.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/state/BaseData.h"

namespace win_page_return {

void ShowWinPage(BallGroudBaseControll* controller) {
  if (!controller) return;
  if (controller->GameUICtl)
    controller->GameUICtl->ShowUIPage(GUIManager::ViewCategory::GamePlay, GUIManager::VieName::WinLoseBox);
  const engine::Handle<engine::Behaviour> page =
      controller->GroudView ? controller->GroudView->WinLoseCtl : engine::Handle<engine::Behaviour>{};
  // Both conditions are needed: a game over with hearts left, say 1, still goes to InitWinBox, and
  // so does a heart count of 0 without the game over flag.
  const bool lost = controller->IsGameOVer && BaseData::MidHeartNowNum <= 0;
  CallPage(page, "WinLoseCtl", lost ? "ShowLoseBox" : "InitWinBox");
}

}  // namespace win_page_return
