/*
 * Fills one core icon and handles hovering over it, choosing its core and taking that core back
 * out of its seat. InitData has to run first, because it stores the kind that later clicks look
 * up. A seated core is recorded twice, in the copy's SitSeason and in SetGameCoreList, and
 * BackThisCore clears both before it asks for a refresh.
 */
#include "game/battle/hud/CoreIconItem.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/HudText.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"

namespace {

// Looks at the front copy only, so further copies of the same kind do not affect the icon. Null
// when none is owned; the pointer is borrowed from BaseData and must not be deleted.
GameCoreEffectInst* FirstOwnedCopy(CoreEffectEnum kind) {
  auto* copies = BaseData::GameCoreHaveDic.Find(kind);
  return copies && !copies->empty() ? copies->front().get() : nullptr;
}

void Show(const engine::Handle<engine::UiText>& text, const std::string& value) { hud_text::Set(text, value); }

}  // namespace

void CoreIconItem::InitData(CoreEffectEnum kind) {
  CoreItem = kind;
  // The icon's own picture: each core kind has one.
  if (auto* image = GetNode().GetComponent<engine::UiImage>()) image->SetSprite("UI/bufficon/" + EnumToString(kind));
  if (const GameCoreEffectInst* copy = FirstOwnedCopy(kind)) {
    Show(MinNameText, copy->CoreMinName);
    Show(NameText, copy->CoreMinName);
    Show(DesText, copy->EffDes());
    // A SitSeason of -1 means the copy has no seat; other values show the mask.
    if (ChooseMask) ChooseMask->SetActive(copy->SitSeason != -1);
    return;
  }
  // With no owned copy the texts come from the core table, and ChooseMask keeps its current state.
  const auto* row = BaseData::GameCoreEffectBaseDic.Find(kind);
  if (!row || !*row) {
    engine::Log::Warningf("CoreIconItem: core {} is neither owned nor in the core table; icon left blank",
                          EnumToString(kind));
    return;
  }
  Show(MinNameText, (*row)->CoreMinName);
  Show(NameText, (*row)->CoreMinName);
  Show(DesText, (*row)->EffDes());
}

void CoreIconItem::CoreMouseEnter() {
  if (PopBox) PopBox->SetActive(true);
}

void CoreIconItem::CoreMouseExit() {
  if (PopBox) PopBox->SetActive(false);
}

void CoreIconItem::ChooseThisCore() {
  // A core can be chosen only while the game is paused; at other times the click does nothing.
  if (!BaseData::_TimeIsPause) return;
  hud_links::ResetGroudSetColor(GroudCtl);
  engine::Log::Info("ChooseThisCore=" + EnumToString(CoreItem));
  hud_links::SetChooseCoreItem(GroudCtl, CoreItem);
}

void CoreIconItem::BackThisCore() {
  GameCoreEffectInst* copy = FirstOwnedCopy(CoreItem);
  if (!copy || copy->SitSeason == -1) return;
  const int seat = copy->SitSeason;
  // A seat outside the list is logged and not written, yet the copy is still released below. With
  // 5 seats, 0 to 4 pass and 5 does not.
  if (seat < 0 || seat >= static_cast<int>(BaseData::SetGameCoreList.size())) {
    engine::Log::Warningf("BackThisCore: core {} names seat {} of {}; the seat list is left alone",
                          EnumToString(CoreItem), seat, BaseData::SetGameCoreList.size());
  } else {
    BaseData::SetGameCoreList[static_cast<std::size_t>(seat)] = CoreEffectEnum::none;
  }
  copy->SitSeason = -1;
  hud_links::RefreshCoreInfo(GroudCtl);
  hud_links::ResetGroudSetColor(GroudCtl);
}

void CoreIconItem::Bind(engine::Binder<CoreIconItem>& b) {
  b.Field("MinNameText", &CoreIconItem::MinNameText)
      .Field("NameText", &CoreIconItem::NameText)
      .Field("DesText", &CoreIconItem::DesText)
      .Field("PopBox", &CoreIconItem::PopBox)
      .Field("GroudCtl", &CoreIconItem::GroudCtl)
      .Field("ChooseMask", &CoreIconItem::ChooseMask)
      .Field("BackBtn", &CoreIconItem::BackBtn)
      .Method("CoreMouseEnter", &CoreIconItem::CoreMouseEnter)
      .Method("CoreMouseExit", &CoreIconItem::CoreMouseExit)
      .Method("ChooseThisCore", &CoreIconItem::ChooseThisCore)
      .Method("BackThisCore", &CoreIconItem::BackThisCore);
}
