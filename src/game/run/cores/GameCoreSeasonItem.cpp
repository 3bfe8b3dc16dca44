/*
 * Shows the core in one seat and runs a draw, confirm or cancel exchange for it. InitCoreInfo sets
 * the resting view and clears ChooseCore; GetNewCoreDo draws a kind and keeps it in ChooseCore
 * without touching the seats. GetNewCoreSure then writes the seat, while GetNewCoreCancel only
 * hides the offer. Both finish by having the core page rebuild itself from the shared seat list.
 */
#include "game/run/cores/GameCoreSeasonItem.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "game/data/GameUtilTools.h"
#include "game/run/cores/CoreRowText.h"
#include "game/run/cores/GameCoreControll.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/rules/CoreRules.h"

namespace {
void ShowButton(const engine::Handle<engine::Button>& button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}
}  // namespace

// With four seats, 0 to 3 pass, while -1 and 4 are warned about and refused. The sign is tested
// before the cast, which would turn a negative number into a huge one.
bool GameCoreSeasonItem::SeatInRange() const {
  if (CoreSortID >= 0 && static_cast<std::size_t>(CoreSortID) < BaseData::SetGameCoreList.size()) return true;
  engine::Log::Warningf("GameCoreSeasonItem: seat {} is not one of the {} seats", CoreSortID,
                        BaseData::SetGameCoreList.size());
  return false;
}

void GameCoreSeasonItem::InitCoreInfo() {
  const CoreEffectEnum seated =
      SeatInRange() ? BaseData::SetGameCoreList[static_cast<std::size_t>(CoreSortID)] : CoreEffectEnum::none;
  // A seat out of range, a free seat and a seated kind with no owned copy all end as null here and
  // show the same "none" text.
  const GameCoreEffectInst* first = seated == CoreEffectEnum::none ? nullptr : core_rows::FirstCopy(seated);
  core_rows::SetText(NowEffectDes, first ? first->EffDes() : "");
  core_rows::SetText(NowEffectMinName, first ? first->CoreMinName : _GameUtilTools::GetLanguage("run_core_none"));
  core_rows::SetShown(NewEffBox, false);
  ShowButton(SureChooseNew, false);
  ShowButton(CancelChooseNew, false);
  ShowButton(GetNewBtn, true);
  // The draw button can be pressed from 3 upwards; at 2 it is greyed.
  if (GetNewBtn) GetNewBtn->SetInteractable(BaseData::GameEneryNowNum > 2);
  ChooseCore = CoreEffectEnum::none;
}

// Both early returns come before any widget or ChooseCore changes, so a draw that yields nothing
// usable leaves the row as it was.
void GameCoreSeasonItem::GetNewCoreDo() {
  const CoreEffectEnum kind = CoreRules::GetNewCore();
  if (kind == CoreEffectEnum::none) return;  // nothing drawable: no replacement to offer
  const GameCoreEffectBaseItem* row = core_rows::TableRow(kind, "GameCoreSeasonItem");
  if (!row) return;
  core_rows::SetShown(NewEffBox, true);
  core_rows::SetText(NewEffectDes, row->EffDes());
  core_rows::SetText(NewEffectMinName, row->CoreMinName);
  ChooseCore = kind;
  ShowButton(GetNewBtn, false);
  ShowButton(SureChooseNew, true);
  ShowButton(CancelChooseNew, true);
}

void GameCoreSeasonItem::GetNewCoreSure() {
  if (ChooseCore == CoreEffectEnum::none || !SeatInRange()) return;
  const GameCoreEffectBaseItem* row = core_rows::TableRow(ChooseCore, "GameCoreSeasonItem");
  if (!row) return;
  auto& seat = BaseData::SetGameCoreList[static_cast<std::size_t>(CoreSortID)];
  // Taken by value because seat is a reference into the list, and the writes below would change
  // what it reads.
  const CoreEffectEnum replaced = seat;
  CoreRules::GetNewCoreInst(*row, -1);
  if (replaced != CoreEffectEnum::none && replaced != ChooseCore) {
    // The outgoing core's effect is removed and its seat number set to -1. This is skipped when
    // the same kind was drawn again, since that kind keeps the seat.
    if (GameCoreEffectInst* old = core_rows::FirstCopy(replaced)) {
      old->RemoveCore();
      old->SitSeason = -1;
    }
  }
  // A drawn kind already seated elsewhere moves here: one seat per kind.
  for (auto& other : BaseData::SetGameCoreList)
    if (other == ChooseCore) other = CoreEffectEnum::none;
  // Must follow the clearing loop. If seat 3 held the drawn kind and this is seat 1, the loop
  // frees 3 and this line fills 1; if this seat already held it, the loop freed this seat too and
  // the line puts it back.
  seat = ChooseCore;
  if (GameCoreEffectInst* first = core_rows::FirstCopy(ChooseCore)) first->SitSeason = CoreSortID;
  core_rows::SetShown(NewEffBox, false);
  if (CoreCtl) CoreCtl->InitCorePage();
}

void GameCoreSeasonItem::GetNewCoreCancel() {
  core_rows::SetShown(NewEffBox, false);
  if (CoreCtl) CoreCtl->InitCorePage();
}

void GameCoreSeasonItem::Bind(engine::Binder<GameCoreSeasonItem>& b) {
  using S = GameCoreSeasonItem;
  b.Field("CoreCtl", &S::CoreCtl)
      .Field("CoreSortID", &S::CoreSortID)
      .Field("NowEffBox", &S::NowEffBox)
      .Field("NowEffectDes", &S::NowEffectDes)
      .Field("NowEffectMinName", &S::NowEffectMinName)
      .Field("NewEffBox", &S::NewEffBox)
      .Field("NewEffectDes", &S::NewEffectDes)
      .Field("NewEffectMinName", &S::NewEffectMinName)
      .Field("GetNewBtn", &S::GetNewBtn)
      .Field("SureChooseNew", &S::SureChooseNew)
      .Field("CancelChooseNew", &S::CancelChooseNew)
      .Method("InitCoreInfo", &S::InitCoreInfo)
      .Method("GetNewCoreDo", &S::GetNewCoreDo)
      .Method("GetNewCoreSure", &S::GetNewCoreSure)
      .Method("GetNewCoreCancel", &S::GetNewCoreCancel);
}
