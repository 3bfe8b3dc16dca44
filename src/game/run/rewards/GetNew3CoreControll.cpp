/*
 * Runs the core choice after a win over a fixed list of rows placed in the scene.
 * ShowGetNewCoreBox deals the offers and clears any choice, a row's press comes back through
 * SetNewCoreItem, and CloseGetNewCoreBox takes the chosen core. ChooseNewCore holds the pending
 * choice between those calls, with none meaning that nothing is picked yet. Taking and declining
 * leave by the same route through the win page.
 */
#include "game/run/rewards/GetNew3CoreControll.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/rewards/CoreNew3InfoItem.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/run/shared/CoreListControll.h"
#include "game/state/BaseData.h"

void GetNew3CoreControll::ShowGetNewCoreBox() {
  reward_steps::ReRollLine(ReRollBtn, ReRollText);
  reward_steps::SetText(NotChoosePiaoNumText, std::to_string(BaseData::TurnGetTicketNum()));
  // With fewer drawable kinds than rows the spare rows stay hidden.
  const std::vector<CoreEffectEnum> offers = run_choices::DrawCoreOffers(NewCoreItemList.size());
  for (std::size_t i = 0; i < NewCoreItemList.size(); ++i) {
    CoreNew3InfoItem* row = NewCoreItemList[i].Get();
    if (!row) continue;
    // With 3 rows and 2 offers, rows 0 and 1 are filled and row 2 is hidden.
    row->GetNode().SetActive(i < offers.size());
    reward_steps::SetShown(row->ChooseThis, false);
    if (i < offers.size()) row->InitData(offers[i]);
  }
  // The confirm button is hidden until a core is marked, so a re-roll also withdraws an earlier
  // choice.
  if (ExitNewCoreBoxBtn) ExitNewCoreBoxBtn->GetNode().SetActive(false);
  ChooseNewCore = CoreEffectEnum::none;
}

void GetNew3CoreControll::ReRollCore() {
  if (run_choices::SpendReRoll()) ShowGetNewCoreBox();
}

void GetNew3CoreControll::SetNewCoreItem(CoreEffectEnum core) {
  if (core == CoreEffectEnum::none) return;
  // A hidden spare row still carries the CoreItem of an earlier deal, so the active test keeps it
  // from being marked as well. Choosing another core moves the mark, because the rows are all set
  // again.
  for (const auto& row : NewCoreItemList)
    if (row) reward_steps::SetShown(row->ChooseThis, row->GetNode().ActiveSelf() && row->CoreItem == core);
  ChooseNewCore = core;
  if (ExitNewCoreBoxBtn) ExitNewCoreBoxBtn->GetNode().SetActive(true);
}

void GetNew3CoreControll::CloseGetNewCoreBox() {
  if (ChooseNewCore == CoreEffectEnum::none) return;
  // If the run refuses the core, the page stays open with the choice kept.
  if (!run_choices::TakeCore(ChooseNewCore)) return;
  reward_steps::PlaySfx("getweapen");
  // Cleared after a successful take, so a second press stops at the first test and does not take
  // the core twice.
  ChooseNewCore = CoreEffectEnum::none;
  reward_steps::CloseThroughWinPage(WinloseCtl, "CloseGetNew3Core", GUIManager::VieName::GameGetItemView);
}

// Works with or without a marked core; the mark is ignored and the next deal clears it.
void GetNew3CoreControll::NotChooseCore() {
  run_choices::DeclineCore();
  reward_steps::CloseThroughWinPage(WinloseCtl, "CloseGetNew3Core", GUIManager::VieName::GameGetItemView);
}

void GetNew3CoreControll::ShowHaveCoreBox() {
  if (!HaveCoreBox) return;
  const bool shown = !HaveCoreBox->ActiveSelf();
  HaveCoreBox->SetActive(shown);
  if (shown && CoreCtl) CoreCtl->InitCoreList();
}

void GetNew3CoreControll::Bind(engine::Binder<GetNew3CoreControll>& b) {
  b.Field("WinloseCtl", &GetNew3CoreControll::WinloseCtl)
      .Field("NewCoreItemList", &GetNew3CoreControll::NewCoreItemList)
      .Field("ExitNewCoreBoxBtn", &GetNew3CoreControll::ExitNewCoreBoxBtn)
      .Field("ReRollBtn", &GetNew3CoreControll::ReRollBtn)
      .Field("ReRollText", &GetNew3CoreControll::ReRollText)
      .Field("CoreCtl", &GetNew3CoreControll::CoreCtl)
      .Field("HaveCoreBox", &GetNew3CoreControll::HaveCoreBox)
      .Field("NotChoosePiaoNumText", &GetNew3CoreControll::NotChoosePiaoNumText)
      .Method("ShowGetNewCoreBox", &GetNew3CoreControll::ShowGetNewCoreBox)
      .Method("ReRollCore", &GetNew3CoreControll::ReRollCore)
      .Method("CloseGetNewCoreBox", &GetNew3CoreControll::CloseGetNewCoreBox)
      .Method("NotChooseCore", &GetNew3CoreControll::NotChooseCore)
      .Method("ShowHaveCoreBox", &GetNew3CoreControll::ShowHaveCoreBox);
}
