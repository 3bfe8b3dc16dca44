/*
 * Fills one row for a core kind and handles its hover box and its seat action. InitData takes the
 * texts from the first owned copy or else from the core table, and stores the kind in CoreItem.
 * SetThisCore later sends that kind to the page, so InitData has to run first.
 */
#include "game/run/shared/CoreReadyHaveItem.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/PageCall.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"

void CoreReadyHaveItem::InitData(CoreEffectEnum core) {
  CoreItem = core;
  if (CoreImage) CoreImage->SetSprite("UI/bufficon/" + EnumToString(core));
  const auto* copies = BaseData::GameCoreHaveDic.Find(core);
  // A kind missing from the dictionary and one with an empty list are treated alike: there is no
  // first copy.
  const GameCoreEffectInst* first = copies && !copies->empty() ? copies->front().get() : nullptr;
  const GameCoreEffectBaseItem* row = reward_steps::CoreRow(core, "CoreReadyHaveItem");
  // An owned copy wins over the table row, and with neither the name is empty; the description
  // below follows the same order.
  const std::string name = first ? first->CoreMinName : row ? row->CoreMinName : "";
  reward_steps::SetText(MinNameText, name);
  reward_steps::SetText(NameText, name);
  reward_steps::SetText(DesText, first ? first->EffDes() : row ? row->EffDes() : "");
  const std::size_t count = copies ? copies->size() : 0;
  // The count appears from two copies on: 3 gives "x3", while 0 or 1 clears the text.
  reward_steps::SetText(CoreNumText, count > 1 ? "x" + std::to_string(count) : "");
  // Filling the row hides the button, so a page that offers the seat action has to show it after
  // InitData.
  if (SetBtn) SetBtn->GetNode().SetActive(false);
  // Without a table row, -1 lies outside the frame list and no frame is shown.
  reward_steps::ShowRarityFrame(CoreBGList, row ? row->CoreRare : -1);
}

void CoreReadyHaveItem::SetThisCore() {
  // The page is held as a plain Behaviour and called by method name, so the kind is passed as
  // text.
  if (CoreCtl) CallPage(CoreCtl, "CoreCtl", "SetCoreItemUP", EnumToString(CoreItem));
}

void CoreReadyHaveItem::CoreMouseEnter() { reward_steps::SetShown(PopBox, true); }

void CoreReadyHaveItem::CoreMouseExit() { reward_steps::SetShown(PopBox, false); }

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
