/*
 * Shows one equipment row and lets the player make it the lead's big attack. Both paths go through
 * Index, since a row's unlock flag is looked up by its position in GameNeEquieItemList. The choice
 * itself is one id, NeZhaNowBigAttack, which InitNeSkill compares and ChooseThisSkill writes.
 * NeItem has to be set before either is called.
 */
#include "game/run/info/NeSkillItem.h"

#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/run/choices/RunChanged.h"
#include "game/run/info/GameWarrCoreControll.h"
#include "game/run/info/UnlockRow.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/rules/OperaRules.h"

// Matches by uniqueID, not by pointer, so a copy of the record is still found; -1 means not
// listed, and callers must test it before the cast to size_t.
int NeSkillItem::Index() const {
  const auto& list = BaseData::GameNeEquieItemList;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i] && NeItem && list[i]->uniqueID == NeItem->uniqueID) return static_cast<int>(i);
  return -1;
}

void NeSkillItem::InitNeSkill() {
  if (!NeItem) return engine::Log::Warning("NeSkillItem: no equipment item to show");
  engine::Log::Infof("init ne skill{}", NeItem->NeName);
  const int i = Index();
  engine::Log::Infof("sortid{}", i);
  unlock_row::Fill(RowWidgets(), {NeItem->NeName, unlock_row::LeadSkillDes(NeItem->NeEffectSkill),
                                  "UI/NEequieitem/" + NeItem->uniqueID, BaseData::NeZhaNowBigAttack == NeItem->uniqueID,
                                  i >= 0 && OperaRules::IsNeRowUnlocked(static_cast<std::size_t>(i)),
                                  NeItem->UnlockTypeString, NeItem->UnlockValueString});
}

void NeSkillItem::ChooseThisSkill() {
  if (!NeItem) return;
  const int i = Index();
  if (i < 0 || !OperaRules::IsNeRowUnlocked(static_cast<std::size_t>(i)))
    return engine::Log::Warningf("NeSkillItem: {} is locked; the choice stays {}", NeItem->uniqueID,
                                 BaseData::NeZhaNowBigAttack);
  // The choice is stored before the notice and the redraw, because the rows read NeZhaNowBigAttack
  // to decide which one carries the chosen mark.
  BaseData::NeZhaNowBigAttack = NeItem->uniqueID;
  run_choices::NotifyRunChanged();
  if (GameWarrCoreCtl) GameWarrCoreCtl->InitGameInfo();
}

void NeSkillItem::Bind(engine::Binder<NeSkillItem>& b) {
  using N = NeSkillItem;
  BindRowFields(b);
  b.Method("InitNeSkill", &N::InitNeSkill).Method("ChooseThisSkill", &N::ChooseThisSkill);
}
