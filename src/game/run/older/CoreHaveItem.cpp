/*
 * Shows one owned core kind and, when chosen, asks run_choices to replace it with the newly drawn
 * kind. The box must set CoreItem, NewCoreItem and CardCtl on the row, since InitData fills the
 * texts alone.
 */
#include "game/run/older/CoreHaveItem.h"

#include "engine/core/Log.h"
#include "engine/ui/UiText.h"
#include "game/battle/hud/HudLinks.h"
#include "game/run/choices/RunChoices.h"
#include "game/run/older/CardBoxControll.h"
#include "game/run/shared/RunUi.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/GameCoreEffectInst.h"

// Copies of a kind share one row, and its texts come from the first copy.
void CoreHaveItem::InitData(CoreEffectEnum core) {
  const auto* copies = BaseData::GameCoreHaveDic.Find(core);
  if (!copies || copies->empty() || !copies->front()) {
    engine::Log::Warningf("CoreHaveItem: core {} is not owned; row left blank", EnumToString(core));
    return;
  }
  const GameCoreEffectInst& first = *copies->front();
  run_ui::SetText(MinNameText, first.CoreMinName);
  run_ui::SetText(NameText, first.CoreMinName);
  run_ui::SetText(DesText, first.EffDes());
}

void CoreHaveItem::ChooseChangeCore() {
  // A refusal leaves the pop-up open, so another row can be chosen.
  if (!run_choices::ReplaceSeatedCore(CoreItem, NewCoreItem)) {
    engine::Log::Warningf("CoreHaveItem: core {} cannot take a seat; nothing changed", EnumToString(NewCoreItem));
    return;
  }
  // Without a box the replacement still stands; just the closing and the core display refresh are
  // skipped.
  if (CardCtl) {
    run_ui::Show(CardCtl->GetCorePopBox, false);
    hud_links::RefreshCoreInfo(CardCtl->GroudCtl);
  }
}

void CoreHaveItem::Bind(engine::Binder<CoreHaveItem>& b) {
  using C = CoreHaveItem;
  b.Field("MinNameText", &C::MinNameText)
      .Field("NameText", &C::NameText)
      .Field("DesText", &C::DesText)
      .Field("SeatSortID", &C::SeatSortID)
      .Field("CardCtl", &C::CardCtl)
      .Method("ChooseChangeCore", &C::ChooseChangeCore);
}
