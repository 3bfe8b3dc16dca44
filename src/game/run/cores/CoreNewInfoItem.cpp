/*
 * Shows one core kind that can be picked and reports the pick to the core page. InitData remembers
 * the kind and fills the texts from its table row, and SetThisCore sends that kind on when
 * clicked.
 */
#include "game/run/cores/CoreNewInfoItem.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include "game/run/cores/CoreRowText.h"
#include "game/run/cores/GameCoreControll.h"
#include "game/state/records/GameCoreEffectBaseItem.h"

void CoreNewInfoItem::InitData(CoreEffectEnum core) {
  CoreItem = core;
  // Reads the table row, not an owned copy as CoreIsSetItem does, so a kind the run does not own
  // can be shown. Without a row the texts become empty.
  const GameCoreEffectBaseItem* row = core_rows::TableRow(core, "CoreNewInfoItem");
  core_rows::SetText(MinNameText, row ? row->CoreMinName : "");
  core_rows::SetText(NameText, row ? row->CoreMinName : "");
  core_rows::SetText(DesText, row ? row->EffDes() : "");
}

void CoreNewInfoItem::SetThisCore() {
  // An item not yet filled still holds none, and its click does nothing.
  if (CoreCtl && CoreItem != CoreEffectEnum::none) CoreCtl->SetNewCoreItem(CoreItem);
}

void CoreNewInfoItem::Bind(engine::Binder<CoreNewInfoItem>& b) {
  b.Field("MinNameText", &CoreNewInfoItem::MinNameText)
      .Field("NameText", &CoreNewInfoItem::NameText)
      .Field("DesText", &CoreNewInfoItem::DesText)
      .Field("CoreCtl", &CoreNewInfoItem::CoreCtl)
      .Field("SetBtn", &CoreNewInfoItem::SetBtn)
      .Field("CoreIndex", &CoreNewInfoItem::CoreIndex)
      .Field("ChooseThis", &CoreNewInfoItem::ChooseThis)
      .Method("SetThisCore", &CoreNewInfoItem::SetThisCore);
}
