/*
 * Rebuilds the shop page from BaseData and makes the changes that are not a row's own purchase.
 * The reset and the two debug buttons share one order: alter the gold and the levels, write the
 * save, then call ShowTeaShop. That call discards the rows and creates them afresh, which is
 * needed because a row works out its price and button state in SetInfo and does not follow later
 * changes.
 */
#include "game/title/tea/TeaShopControll.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/UiText.h"
#include "game/data/GameUtilTools.h"
#include "game/display/BGMManager.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/ExactNumbers.h"
#include "game/state/records/CapableItem.h"
#include "game/title/tea/GameCapableItem.h"
#include "game/title/tea/TeaPrices.h"

void TeaShopControll::ShowTeaShop() {
  if (TeaText) TeaText->SetText(std::to_string(BaseData::GameGold));
  engine::Log::Info("show tea shop");
  // The tea count above is already updated, so it stays right even without a list to fill.
  if (!tealistContent) return;
  tealistContent->DestroyChildren();
  for (const auto& [id, row] : BaseData::CapableItemDic) {
    if (!row || row->CapableActive != 1) continue;
    engine::Node* node = teaItem.Instantiate(tealistContent.Get(), EnumToString(id));
    if (!node) continue;
    auto* item = node->GetComponent<GameCapableItem>();
    if (!item) {
      engine::Log::Error("tea shop: the row template " + teaItem.path + " carries no GameCapableItem");
      continue;
    }
    item->SetInfo(row);
    // SetInfo does not read TeaCtl, so setting it afterwards is enough; without it a purchase
    // would not refresh the page.
    item->TeaCtl = engine::Handle<TeaShopControll>(this);
  }
}

void TeaShopControll::HideTeaShop() { engine::Log::Info("hide tea shop"); }

void TeaShopControll::BuyTeaBack(CapableItemEnum) {
  BGMManager::Get().PlaySFXFromArchive("AssetBundles/sfx", "skillup", 1);
  ShowTeaShop();
}

// Pays back what each level implies was spent. At base price 10 and level 2 the purchases cost 10,
// 10 and 20, and TeaRefund gives 10 x (1 + 2 x 3 / 2) = 40.
void TeaShopControll::ResetTea() {
  if (BaseData::CapableActiveDic.Count() == 0) return;
  // Entries to keep go into a separate list, so CapableActiveDic is not changed while the loop
  // walks it.
  BaseDataState::CapableLevels kept;
  for (const auto& [id, level] : BaseData::CapableActiveDic) {
    const Ref<CapableItem>* row = BaseData::CapableItemDic.Find(id);
    if (!row || !*row) {
      // Without a price there is nothing to refund by: the upgrade stays bought.
      engine::Log::Warning("tea shop reset: " + EnumToString(id) + " is not in the catalogue; kept, not refunded");
      kept.Set(id, level);
      continue;
    }
    BaseData::GameGold = exact::Sum(BaseData::GameGold, TeaRefund((*row)->CapablePrice, level));
  }
  BaseData::CapableActiveDic = kept;
  _GameUtilTools::SaveGameSaveDateOne();
  ShowTeaShop();
}

void TeaShopControll::debugAddTea() {
  BaseData::GameGold = exact::Sum(BaseData::GameGold, 99);
  _GameUtilTools::SaveGameSaveDateOne();
  ShowTeaShop();
}

void TeaShopControll::debugCleanTea() {
  // Unlike ResetTea this refunds nothing: the levels and the gold are both wiped.
  BaseData::CapableActiveDic = {};
  BaseData::GameGold = 0;
  _GameUtilTools::SaveGameSaveDateOne();
  ShowTeaShop();
}

// n counts purchases and so is one more than the level: level 2 is n = 3, and (3 - 2) x (3 + 1) /
// 2 + 2 = 4 base prices.
long long TeaShopControll::CalculateSum(int n) const { return TeaRefundFactor(n); }

void TeaShopControll::Bind(engine::Binder<TeaShopControll>& b) {
  b.Field("TeaText", &TeaShopControll::TeaText)
      .Field("tealistContent", &TeaShopControll::tealistContent)
      .Field("teaItem", &TeaShopControll::teaItem);
  b.Method("ShowTeaShop", &TeaShopControll::ShowTeaShop)
      .Method("HideTeaShop", &TeaShopControll::HideTeaShop)
      .Method("ResetTea", &TeaShopControll::ResetTea)
      .Method("debugAddTea", &TeaShopControll::debugAddTea)
      .Method("debugCleanTea", &TeaShopControll::debugCleanTea);
}
