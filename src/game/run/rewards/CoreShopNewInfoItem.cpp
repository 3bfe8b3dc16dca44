/*
 * Shows one shop offer and carries out its purchase. InitData fills the row and sets the buy
 * button from the tickets at that moment. BuyThisCore then has the run take the price, tells the
 * shop, and marks the row as sold.
 */
#include "game/run/rewards/CoreShopNewInfoItem.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/rewards/CoreShopControll.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"

void CoreShopNewInfoItem::InitData(CoreEffectEnum core) {
  // The tip is also the sold mark that BuyThisCore tests, so a fresh offer must start with it
  // hidden.
  reward_steps::SetShown(IsBuyDoneTip, false);
  CoreItem = core;
  const GameCoreEffectBaseItem* row = reward_steps::CoreRow(core, "CoreShopNewInfoItem");
  reward_steps::SetText(NameText, row ? row->CoreMinName : "");
  reward_steps::SetText(DesText, row ? row->EffDes() : "");
  if (CoreImage) CoreImage->SetSprite("UI/bufficon/" + EnumToString(core));
  reward_steps::SetText(PriceText, row ? std::to_string(row->CorePrice) : "");
  // Exactly enough is enough: 5 tickets buy a core priced 5. Without a data row there is no price
  // to compare, and the button stays off.
  if (BuyBtn) BuyBtn->SetInteractable(row && BaseData::GameTicketNowNum >= row->CorePrice);
  reward_steps::ShowRarityFrame(CoreBgList, row ? row->CoreRare : -1);
}

void CoreShopNewInfoItem::BuyThisCore() {
  // An offer sells once; a further press must not take the price again.
  if (IsBuyDoneTip && IsBuyDoneTip->ActiveSelf()) return;
  // BuyShopCore takes the price and records the buy, or changes nothing with too few tickets.
  if (!run_choices::BuyShopCore(CoreItem)) return;
  // Comes after the price is taken, because the shop reads the ticket count in this call. The
  // other rows' buttons are not refreshed here, so a press there relies on BuyShopCore to refuse.
  if (CoreCtl) CoreCtl->BuyThisCore(CoreItem);
  reward_steps::SetShown(IsBuyDoneTip, true);
  if (BuyBtn) BuyBtn->SetInteractable(false);
}

void CoreShopNewInfoItem::CoreMouseEnter() { reward_steps::SetShown(PopBox, true); }

void CoreShopNewInfoItem::CoreMouseExit() { reward_steps::SetShown(PopBox, false); }

void CoreShopNewInfoItem::Bind(engine::Binder<CoreShopNewInfoItem>& b) {
  b.Field("NameText", &CoreShopNewInfoItem::NameText)
      .Field("DesText", &CoreShopNewInfoItem::DesText)
      .Field("PriceText", &CoreShopNewInfoItem::PriceText)
      .Field("CoreCtl", &CoreShopNewInfoItem::CoreCtl)
      .Field("BuyBtn", &CoreShopNewInfoItem::BuyBtn)
      .Field("CoreImage", &CoreShopNewInfoItem::CoreImage)
      .Field("IsBuyDoneTip", &CoreShopNewInfoItem::IsBuyDoneTip)
      .Field("CoreBgList", &CoreShopNewInfoItem::CoreBgList)
      .Field("PopBox", &CoreShopNewInfoItem::PopBox)
      .Method("BuyThisCore", &CoreShopNewInfoItem::BuyThisCore)
      .Method("CoreMouseEnter", &CoreShopNewInfoItem::CoreMouseEnter)
      .Method("CoreMouseExit", &CoreShopNewInfoItem::CoreMouseExit);
}
