#include "game/run/shared/CoreReadyHaveItem.h"

#include "engine/ui/UiText.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "game/battle/controller/PageCall.h"
#include "game/run/cores/CoreRowText.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"

void CoreReadyHaveItem::InitData(CoreEffectEnum core) {
  CoreItem = core;
  if (CoreImage) CoreImage->SetSprite("UI/bufficon/" + EnumToString(core));
  const auto* copies = BaseData::GameCoreHaveDic.Find(core);
  const GameCoreEffectInst* first = core_rows::FirstCopy(core);
  core_rows::SetText(MinNameText, first ? first->CoreMinName : "");
  core_rows::SetText(NameText, first ? first->CoreMinName : "");
  core_rows::SetText(DesText, first ? first->EffDes() : "");
  const std::size_t count = copies ? copies->size() : 0;
  core_rows::SetText(CoreNumText, count > 1 ? "x" + std::to_string(count) : "");
  if (SetBtn) SetBtn->GetNode().SetActive(false);
  for (const auto& frame : CoreBGList) core_rows::SetShown(frame, false);
  // The frames are indexed by the rarity value itself; a rarity outside the list shows none.
  const GameCoreEffectBaseItem* row = core_rows::TableRow(core, "CoreReadyHaveItem");
  const int rare = row ? row->CoreRare : -1;
  if (rare >= 0 && static_cast<std::size_t>(rare) < CoreBGList.size()) {
    core_rows::SetShown(CoreBGList[static_cast<std::size_t>(rare)], true);
  } else if (row) {
    engine::Log::Warningf("CoreReadyHaveItem: core {} has rarity {}, no frame among {}", EnumToString(core), rare,
                          CoreBGList.size());
  }
}

void CoreReadyHaveItem::SetThisCore() {
  if (CoreCtl) CallPage(CoreCtl, "CoreCtl", "SetCoreItemUP", EnumToString(CoreItem));
}

void CoreReadyHaveItem::CoreMouseEnter() { core_rows::SetShown(PopBox, true); }

void CoreReadyHaveItem::CoreMouseExit() { core_rows::SetShown(PopBox, false); }

void CoreReadyHaveItem::Bind(engine::Binder<CoreReadyHaveItem>& b) {
  b.Field("MinNameText", &CoreReadyHaveItem::MinNameText)
      .Field("NameText", &CoreReadyHaveItem::NameText)
      .Field("DesText", &CoreReadyHaveItem::DesText)
      .Field("CoreNumText", &CoreReadyHaveItem::CoreNumText)
      .Field("PopBox", &CoreReadyHaveItem::PopBox)
      .Field("GroudCtl", &CoreReadyHaveItem::GroudCtl)
      .Field("CoreCtl", &CoreReadyHaveItem::CoreCtl)
      .Field("SetBtn", &CoreReadyHaveItem::SetBtn)
      .Field("CoreImage", &CoreReadyHaveItem::CoreImage)
      .Field("CoreBGList", &CoreReadyHaveItem::CoreBGList)
      .Method("SetThisCore", &CoreReadyHaveItem::SetThisCore)
      .Method("BackThisCore", &CoreReadyHaveItem::BackThisCore)
      .Method("CoreMouseEnter", &CoreReadyHaveItem::CoreMouseEnter)
      .Method("CoreMouseExit", &CoreReadyHaveItem::CoreMouseExit);
}
