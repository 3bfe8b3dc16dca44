/*
 * Runs the core shop: it deals offers as rows made from a prefab, re-rolls them and reacts when
 * one is sold. The rows do the buying themselves and call back through CoreCtl, so BuyThisCore
 * here follows a sale and does not make one. The re-roll button's interactable flag doubles as the
 * record that something was bought.
 */
#include "game/run/rewards/CoreShopControll.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/rewards/CoreShopNewInfoItem.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/run/shared/CoreListControll.h"
#include "game/state/BaseData.h"

void CoreShopControll::InitShopCorePage() {
  reward_steps::ReRollLine(ReRollBtn, ReRollText, true, true);
  if (CoreItemParent) CoreItemParent->DestroyChildren();
  reward_steps::SetText(TicketNumText, std::to_string(BaseData::GameTicketNowNum));
  // Emptied along with the destroyed rows and ahead of the early return, so the dictionary does
  // not keep entries from the last deal.
  CoreItemDic = {};
  if (!CoreItemParent) {
    engine::Log::Warning("CoreShopControll: no CoreItemParent; the shop shows no offers");
    return;
  }
  for (CoreEffectEnum kind : run_choices::DrawCoreOffers(kOfferCount)) {
    engine::Node* made = CoreItemPrefab.Instantiate(CoreItemParent.Get(), "core-" + EnumToString(kind));
    auto* row = made ? made->GetComponent<CoreShopNewInfoItem>() : nullptr;
    // A prefab that fails to instantiate or lacks the row component costs that one offer; the
    // others are still dealt.
    if (!row) continue;
    // The row needs this link to report its sale; without it the tickets line and the re-roll lock
    // would not follow.
    row->CoreCtl = this;
    row->InitData(kind);
    CoreItemDic.Set(kind, row);
  }
}

void CoreShopControll::ReRollCore() {
  if (ReRollBtn && !ReRollBtn->interactable) return;  // locked after a purchase
  // The offers are redrawn only if a re-roll could be spent; otherwise the present ones stay.
  if (run_choices::SpendReRoll()) InitShopCorePage();
}

void CoreShopControll::BuyThisCore(CoreEffectEnum core) {
  engine::Log::Info("CoreShop bought " + EnumToString(core));
  reward_steps::PlaySfx("getweapen");
  // The row took the price before calling, so the count read here is already the reduced one.
  reward_steps::SetText(TicketNumText, std::to_string(BaseData::GameTicketNowNum));
  if (ReRollBtn) ReRollBtn->SetInteractable(false);
}

void CoreShopControll::ShowHaveCoreBox() {
  if (!HaveCoreBox) return;
  const bool shown = !HaveCoreBox->ActiveSelf();
  HaveCoreBox->SetActive(shown);
  // The list is rebuilt on opening, so it includes cores bought since it was last shown.
  if (shown && CoreCtl) CoreCtl->InitCoreList();
}

void CoreShopControll::ClosShopBox() {
  reward_steps::CloseThroughWinPage(WinloseCtl, "CloseCoreShopFn", GUIManager::VieName::GameCoreShopView);
}

void CoreShopControll::Bind(engine::Binder<CoreShopControll>& b) {
  b.Field("WinloseCtl", &CoreShopControll::WinloseCtl)
      .Field("ExitNewCoreBoxBtn", &CoreShopControll::ExitNewCoreBoxBtn)
      .Field("CoreItemParent", &CoreShopControll::CoreItemParent)
      .Field("CoreItemPrefab", &CoreShopControll::CoreItemPrefab)
      .Field("TicketNumText", &CoreShopControll::TicketNumText)
      .Field("ReRollBtn", &CoreShopControll::ReRollBtn)
      .Field("ReRollText", &CoreShopControll::ReRollText)
      .Field("CoreCtl", &CoreShopControll::CoreCtl)
      .Field("HaveCoreBox", &CoreShopControll::HaveCoreBox)
      .Method("InitShopCorePage", &CoreShopControll::InitShopCorePage)
      .Method("ReRollCore", &CoreShopControll::ReRollCore)
      .Method("ShowHaveCoreBox", &CoreShopControll::ShowHaveCoreBox)
      .Method("ShowGetNewCoreBox", &CoreShopControll::ShowGetNewCoreBox)
      .Method("ClosShopBox", &CoreShopControll::ClosShopBox);
}
