/*
 * Draws one upgrade and sells it. SetInfo has to come first, since it stores the row and works out
 * NowPrice, and BuyCapable charges exactly that stored price. After a purchase the shop is told
 * through TeaCtl and redraws its page, which is how the next price appears.
 */
#include "game/title/tea/GameCapableItem.h"

#include <optional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"
#include "game/state/records/CapableItem.h"
#include "game/title/tea/TeaPrices.h"
#include "game/title/tea/TeaShopControll.h"

namespace {

// No entry and level 0 are different states, though both cost the base price: at a price of 10,
// not owned gives 10, level 0 gives 10 and level 1 gives 20.
std::optional<int> OwnedLevel(CapableItemEnum item) {
  if (const int* level = BaseData::CapableActiveDic.Find(item)) return *level;
  return std::nullopt;
}

}  // namespace

void GameCapableItem::SetInfo(const std::shared_ptr<CapableItem>& row) {
  Citem = row;
  if (!row) return;
  // The sprite is drawn by path; a missing picture leaves the row without an icon.
  if (CapableImage) CapableImage->SetSprite(std::string(kIconFolder) + row->uniqueID);
  if (CapableText) CapableText->SetText(row->GetCapableDes());
  NowPrice = TeaPrice(row->CapablePrice, OwnedLevel(row->CapableID));
  if (PriceText) PriceText->SetText(std::to_string(NowPrice));
  if (BuyBtn) BuyBtn->SetInteractable(BaseData::GameGold >= NowPrice);
}

void GameCapableItem::BuyCapable() {
  // The button's state dates from the last SetInfo, so the gold is compared again at the press.
  if (Citem && BaseData::GameGold >= NowPrice) {
    BaseData::GameGold -= NowPrice;
    const CapableItemEnum id = Citem->CapableID;
    // The first purchase stores level 0 and the second stores 1.
    BaseData::CapableActiveDic.Set(id, TeaLevelAfterPurchase(OwnedLevel(id)));
    if (TeaCtl) TeaCtl->BuyTeaBack(id);
  }
  _GameUtilTools::SaveGameSaveDateOne();
}

void GameCapableItem::Bind(engine::Binder<GameCapableItem>& b) {
  b.Field("CapableImage", &GameCapableItem::CapableImage)
      .Field("CapableText", &GameCapableItem::CapableText)
      .Field("PriceText", &GameCapableItem::PriceText)
      .Field("BuyBtn", &GameCapableItem::BuyBtn)
      .Field("TeaCtl", &GameCapableItem::TeaCtl);
  b.Method("BuyCapable", &GameCapableItem::BuyCapable);
}
