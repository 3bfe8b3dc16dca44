/*
 * Shows one chorus formation as a row and makes it the run's current one when chosen. Both paths
 * find the formation's place in the shared list through Index and ask OperaRules whether that
 * place is unlocked.
 */
#include "game/run/info/BaoSkillItem.h"

#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/choices/RunChanged.h"
#include "game/run/info/GameWarrCoreControll.h"
#include "game/run/info/UnlockRow.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/ChorusBlockingItem.h"
#include "game/state/rules/OperaRules.h"

// Matches by uniqueID, so another object for the same formation still counts. Empty entries are
// skipped but keep their place: in {null, A, B}, B is 2.
int BaoSkillItem::Index() const {
  const auto& list = BaseData::ChorusBlockingItemList;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] && BaoItem && list[i]->uniqueID == BaoItem->uniqueID) return static_cast<int>(i);
  return -1;
}

void BaoSkillItem::InitBaoSkill() {
  if (!BaoItem) return engine::Log::Warning("BaoSkillItem: no formation to show");
  engine::Log::Infof("init ne skill{}", BaoItem->ChorusBlockingName);
  const int i = Index();
  engine::Log::Infof("sortid={}", i);
  // The values are matched by position, and neighbours share a type: chosen comes before unlocked.
  // A formation not in the list (-1) counts as locked, and the i >= 0 test keeps -1 from being
  // cast to a huge index.
  unlock_row::Fill(RowWidgets(), {BaoItem->ChorusBlockingName, unlock_row::LeadSkillDes(BaoItem->ChorusBlockingSkill),
                                  "UI/ChorusBlocking/" + BaoItem->uniqueID,
                                  BaseData::BaoNowChorusType == BaoItem->ChorusBlockingSkill,
                                  i >= 0 && OperaRules::IsBaoRowUnlocked(static_cast<std::size_t>(i)),
                                  BaoItem->ChorusBlockingUnlockTypeString, BaoItem->ChorusBlockingUnlockValueString});
}

void BaoSkillItem::ChooseThisSkill() {
  if (!BaoItem) return;
  const int i = Index();
  if (i < 0 || !OperaRules::IsBaoRowUnlocked(static_cast<std::size_t>(i)))
    return engine::Log::Warningf("BaoSkillItem: {} is locked; the formation stays {}", BaoItem->uniqueID,
                                 EnumToString(BaseData::BaoNowChorusType));
  BaseData::BaoNowChorusType = BaoItem->ChorusBlockingSkill;
  run_choices::NotifyRunChanged();
  // Stays last: the rebuild clears the formation list, this row included.
  if (GameWarrCoreCtl) GameWarrCoreCtl->InitGameInfo();
}

void BaoSkillItem::Bind(engine::Binder<BaoSkillItem>& b) {
  using B = BaoSkillItem;
  BindRowFields(b);
  b.Method("InitBaoSkill", &B::InitBaoSkill).Method("ChooseThisSkill", &B::ChooseThisSkill);
}
