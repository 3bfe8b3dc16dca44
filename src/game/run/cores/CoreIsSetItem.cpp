/*
 * Shows one seated core and passes its unseat click on. InitData stores the kind and fills the
 * texts from the first copy FirstCopy finds; BackThisCore later sends that stored kind to the core
 * page, so InitData has to run first.
 */
#include "game/run/cores/CoreIsSetItem.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/run/cores/CoreRowText.h"
#include "game/run/cores/GameCoreControll.h"
#include "game/state/records/GameCoreEffectInst.h"

void CoreIsSetItem::InitData(CoreEffectEnum core, bool ShowBackBtn) {
  CoreItem = core;
  const GameCoreEffectInst* first = core_rows::FirstCopy(core);
  // Without a copy the texts are set to empty, so a reused item does not keep the previous core's
  // words.
  core_rows::SetText(MinNameText, first ? first->CoreMinName : "");
  core_rows::SetText(NameText, first ? first->CoreMinName : "");
  core_rows::SetText(DesText, first ? first->EffDes() : "");
  if (BackBtn) BackBtn->GetNode().SetActive(ShowBackBtn);
}

void CoreIsSetItem::BackThisCore() {
  if (CoreCtl) CoreCtl->BackCoreItem(CoreItem);
}

void CoreIsSetItem::Bind(engine::Binder<CoreIsSetItem>& b) {
  b.Field("MinNameText", &CoreIsSetItem::MinNameText)
      .Field("NameText", &CoreIsSetItem::NameText)
      .Field("DesText", &CoreIsSetItem::DesText)
      .Field("CoreCtl", &CoreIsSetItem::CoreCtl)
      .Field("BackBtn", &CoreIsSetItem::BackBtn)
      .Method("BackThisCore", &CoreIsSetItem::BackThisCore);
}
