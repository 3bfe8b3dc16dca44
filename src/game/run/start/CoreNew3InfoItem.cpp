/*
 * Shows one core on an offer and passes the player's pick on. InitData must run first, because it
 * stores the core in CoreItem, which both pick methods then report.
 */
#include "game/run/start/CoreNew3InfoItem.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/PageCall.h"
#include "game/battle/hud/HudText.h"
#include "game/run/start/ChooseEffectCardControll.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/GameCoreEffectBaseItem.h"

void CoreNew3InfoItem::InitData(CoreEffectEnum core) {
  // Stored before the lookup, so a core without a row is still the one that SetThisCore and
  // SetThisCore2 report.
  CoreItem = core;
  const auto* row = BaseData::GameCoreEffectBaseDic.Find(core);
  if (!row || !*row) {
    engine::Log::Errorf("InitData: core \"{}\" has no row in the core table; the offer stays empty", EnumToString(core));
    return;
  }
  const GameCoreEffectBaseItem& r = **row;
  hud_text::Set(MinNameText, r.CoreMinName);
  hud_text::Set(NameText, r.CoreMinName);
  hud_text::Set(DesText, r.EffDes());
  // Exactly one frame stays lit: with CoreRare 2 the third frame is on and the rest are off. A
  // rarity outside the list leaves every frame off.
  for (std::size_t i = 0; i < CoreBgList.size(); ++i)
    if (CoreBgList[i]) CoreBgList[i]->SetActive(static_cast<int>(i) == r.CoreRare);
  if (CoreImage) CoreImage->SetSprite("UI/bufficon/" + EnumToString(core));
}

void CoreNew3InfoItem::SetThisCore() {
  // CoreCtl is held as a plain Behaviour, so the method is called by its name and the core travels
  // as text, unlike the typed call in SetThisCore2.
  if (CoreCtl) CallPage(CoreCtl, "CoreCtl", "SetNewCoreItem", EnumToString(CoreItem));
}

void CoreNew3InfoItem::SetThisCore2() {
  if (FirstCtl) FirstCtl->SetNewCoreItem(CoreItem);
}

void CoreNew3InfoItem::Bind(engine::Binder<CoreNew3InfoItem>& b) {
  using C = CoreNew3InfoItem;
  b.Field("MinNameText", &C::MinNameText)
      .Field("NameText", &C::NameText)
      .Field("DesText", &C::DesText)
      .Field("CoreCtl", &C::CoreCtl)
      .Field("FirstCtl", &C::FirstCtl)
      .Field("SetBtn", &C::SetBtn)
      .Field("CoreIndex", &C::CoreIndex)
      .Field("ChooseThis", &C::ChooseThis)
      .Field("CoreImage", &C::CoreImage)
      .Field("CoreBgList", &C::CoreBgList)
      .Method("SetThisCore", &C::SetThisCore)
      .Method("SetThisCore2", &C::SetThisCore2);
}
