/*
 * Fills one core offer and reports a press on it to the page that owns it. InitData must run
 * first, because both press methods send on the CoreItem it stores. The two differ in how they
 * reach their page: one calls a typed controller, the other goes by method name.
 */
#include "game/run/rewards/CoreNew3InfoItem.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/PageCall.h"
#include "game/run/rewards/GetNew3CoreControll.h"
#include "game/run/rewards/RewardSteps.h"
#include "game/state/records/GameCoreEffectBaseItem.h"

void CoreNew3InfoItem::InitData(CoreEffectEnum core) {
  CoreItem = core;
  // Without a data row the texts go blank and the rarity is passed as -1 in place of a real one.
  const GameCoreEffectBaseItem* row = reward_steps::CoreRow(core, "CoreNew3InfoItem");
  reward_steps::SetText(MinNameText, row ? row->CoreMinName : "");
  reward_steps::SetText(NameText, row ? row->CoreMinName : "");
  reward_steps::SetText(DesText, row ? row->EffDes() : "");
  reward_steps::ShowRarityFrame(CoreBgList, row ? row->CoreRare : -1);
  // The icon path is built from the enum name, not from the row, so renaming an enum value also
  // changes the sprite that is looked up.
  if (CoreImage) CoreImage->SetSprite("UI/bufficon/" + EnumToString(core));
}

void CoreNew3InfoItem::SetThisCore() {
  if (CoreCtl) CoreCtl->SetNewCoreItem(CoreItem);
}

// FirstCtl is held as a plain Behaviour, so the method is called by name and the core travels as
// its enum name in text.
void CoreNew3InfoItem::SetThisCore2() { CallPage(FirstCtl, "FirstCtl", "SetNewCoreItem", EnumToString(CoreItem)); }

void CoreNew3InfoItem::CoreMouseEnter() { reward_steps::SetShown(PopBox, true); }

void CoreNew3InfoItem::CoreMouseExit() { reward_steps::SetShown(PopBox, false); }

void CoreNew3InfoItem::Bind(engine::Binder<CoreNew3InfoItem>& b) {
  b.Field("MinNameText", &CoreNew3InfoItem::MinNameText)
      .Field("NameText", &CoreNew3InfoItem::NameText)
      .Field("DesText", &CoreNew3InfoItem::DesText)
      .Field("CoreCtl", &CoreNew3InfoItem::CoreCtl)
      .Field("FirstCtl", &CoreNew3InfoItem::FirstCtl)
      .Field("SetBtn", &CoreNew3InfoItem::SetBtn)
      .Field("CoreIndex", &CoreNew3InfoItem::CoreIndex)
      .Field("ChooseThis", &CoreNew3InfoItem::ChooseThis)
      .Field("CoreImage", &CoreNew3InfoItem::CoreImage)
      .Field("CoreBgList", &CoreNew3InfoItem::CoreBgList)
      .Field("PopBox", &CoreNew3InfoItem::PopBox)
      .Method("SetThisCore", &CoreNew3InfoItem::SetThisCore)
      .Method("SetThisCore2", &CoreNew3InfoItem::SetThisCore2)
      .Method("CoreMouseEnter", &CoreNew3InfoItem::CoreMouseEnter)
      .Method("CoreMouseExit", &CoreNew3InfoItem::CoreMouseExit);
}
