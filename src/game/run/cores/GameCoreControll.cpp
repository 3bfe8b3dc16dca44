/*
 * Draws the core page from the run's global state and passes the player's actions on to
 * run_choices. The seats in SetGameCoreList and the copies in GameCoreHaveDic are the only truth:
 * an action changes them first, then InitCorePage throws the rows away and builds them again. The
 * offer box is a small sequence of its own: ShowGetNewCoreBox buys and shows the offers,
 * SetNewCoreItem records a choice in ChooseNewCore, and CloseGetNewCoreBox takes it. Calls that
 * carry an enum name are parsed first and dropped with a warning when the name is unknown.
 */
#include "game/run/cores/GameCoreControll.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/run/choices/CoreChoices.h"
#include "game/run/cores/CoreIsSetItem.h"
#include "game/run/cores/CoreNewInfoItem.h"
#include "game/run/cores/CoreRowText.h"
#include "game/run/info/GameWarrCoreControll.h"
#include "game/run/shared/CoreReadyHaveItem.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"

namespace {

// The info page, wherever the scene keeps it (shown or hidden).
GameWarrCoreControll* FindInfoPage(const engine::World& world) {
  // Roots are searched in order and the first page found wins. Passing true lets the search reach
  // inactive nodes, which matters because CloseThis only deactivates the info page.
  for (engine::Node* root : world.RootNodes())
    if (auto* page = root->GetComponentInChildren<GameWarrCoreControll>(true)) return page;
  return nullptr;
}

// The where text is the bound method's name, so the warning tells which call carried the bad name.
std::optional<CoreEffectEnum> KindNamed(const std::string& name, const char* where) {
  auto kind = TryParseEnum<CoreEffectEnum>(name);
  if (!kind) engine::Log::Warningf("{}: \"{}\" names no core kind; nothing done", where, name);
  return kind;
}

}  // namespace

// The seat list keeps its length and marks a free seat with none, so the count is the seats minus
// the free ones: with one none among four seats the text reads "3/4".
void GameCoreControll::RefreshPoint() {
  core_rows::SetText(TicketumText, std::to_string(BaseData::GameTicketNowNum));
  const auto& seats = BaseData::SetGameCoreList;
  const auto empty = std::count(seats.begin(), seats.end(), CoreEffectEnum::none);
  core_rows::SetText(CoreNumText, std::to_string(run_choices::kCoreSeats - empty) + "/4");
}

// Every row under both lists is replaced here, so a row pointer kept from before the call must not
// be used after it.
void GameCoreControll::InitCorePage() {
  // Seats may name kinds no longer owned (an undo, an edited save): free them so count and rows agree.
  run_choices::TidyCoreSeats();
  RefreshPoint();
  if (SetCoreList) SetCoreList->DestroyChildren();
  if (HaveCoreList) HaveCoreList->DestroyChildren();
  const auto& seats = BaseData::SetGameCoreList;
  // Rows come from the owned kinds and not from the seats, so each kind gets one row at most,
  // however many copies it has. A kind whose copy list is empty gets none.
  for (const CoreEffectEnum kind : BaseData::GameCoreHaveDic.Keys()) {
    if (!core_rows::FirstCopy(kind)) continue;
    const bool seated = std::find(seats.begin(), seats.end(), kind) != seats.end();
    const std::string name = "core-" + EnumToString(kind);
    if (seated) {
      engine::Node* row = SetCoreItemPre.Instantiate(SetCoreList.Get(), name);
      auto* item = row ? row->GetComponent<CoreIsSetItem>() : nullptr;
      if (!item) continue;
      // The row gets its page and kind before InitData, so both are in place when it fills itself.
      item->CoreCtl = this;
      item->CoreItem = kind;
      item->InitData(kind, true);
    } else {
      engine::Node* row = HaveCoreItemPre.Instantiate(HaveCoreList.Get(), name);
      auto* item = row ? row->GetComponent<CoreReadyHaveItem>() : nullptr;
      if (!item) continue;
      item->CoreCtl = this;
      item->CoreItem = kind;
      item->InitData(kind);
    }
  }
  RefreshPoint();
  // The test is the same as "at least the price": at a price of 3, 3 tickets pass (3 > 2) and 2 do
  // not.
  if (GetNewCoreBtn) GetNewCoreBtn->SetInteractable(BaseData::GameTicketNowNum > run_choices::kCoreBoxPrice - 1);
}

// The page is rebuilt whether or not the core was seated, so it shows the seats as they now are.
void GameCoreControll::SetCoreItemUP(CoreEffectEnum core) {
  run_choices::SeatCore(core);
  InitCorePage();
}

void GameCoreControll::BackCoreItem(CoreEffectEnum core) {
  run_choices::UnseatCore(core);
  InitCorePage();
}

// An empty result returns before the box is touched, leaving the page as it was. Otherwise the box
// takes the place of ShowCoreBox until CloseGetNewCoreBox swaps them back.
void GameCoreControll::ShowGetNewCoreBox() {
  const std::vector<CoreEffectEnum> offers = run_choices::BuyCoreOffers();
  if (offers.empty()) return;
  core_rows::SetShown(GetNewCoreBox, true);
  core_rows::SetShown(ShowCoreBox, false);
  for (std::size_t i = 0; i < NewCoreItemList.size(); ++i) {
    CoreNewInfoItem* offer = NewCoreItemList[i].Get();
    if (!offer) continue;
    core_rows::SetShown(offer->ChooseThis, false);
    // Slots beyond the offers count as none and are hidden: with 2 offers and 3 slots, slot 2
    // disappears. This also keeps offers[i] within its bounds.
    const CoreEffectEnum kind = i < offers.size() ? offers[i] : CoreEffectEnum::none;
    // A draw that found nothing is no offer.
    offer->GetNode().SetActive(kind != CoreEffectEnum::none);
    offer->CoreCtl = this;
    offer->InitData(kind);
  }
  // The exit button stays hidden until SetNewCoreItem has a choice, and the old choice is cleared,
  // so an earlier box's pick cannot be taken again.
  if (ExitNewCoreBoxBtn) ExitNewCoreBoxBtn->GetNode().SetActive(false);
  ChooseNewCore = CoreEffectEnum::none;
}

// Each offer's mark is set by comparing kinds, so a second choice moves the mark by itself. Two
// offers of the same kind would both be marked. The name none can arrive through the bound call
// and is ignored.
void GameCoreControll::SetNewCoreItem(CoreEffectEnum core) {
  if (core == CoreEffectEnum::none) return;
  for (const auto& handle : NewCoreItemList)
    if (CoreNewInfoItem* offer = handle.Get()) core_rows::SetShown(offer->ChooseThis, offer->CoreItem == core);
  ChooseNewCore = core;
  if (ExitNewCoreBoxBtn) ExitNewCoreBoxBtn->GetNode().SetActive(true);
}

// Without a choice the box stays open. With one, the core is taken before InitCorePage runs, so
// the rebuilt rows and ticket count include it.
void GameCoreControll::CloseGetNewCoreBox() {
  if (ChooseNewCore == CoreEffectEnum::none) return;
  run_choices::TakeBoxCore(ChooseNewCore);
  core_rows::SetShown(GetNewCoreBox, false);
  core_rows::SetShown(ShowCoreBox, true);
  InitCorePage();
}

void GameCoreControll::GetNewCoreFn() {
  // No ticket or nothing drawable: refused, nothing spent.
  run_choices::DrawOneCore();
  InitCorePage();
}

// Hiding needs the round controller and its UI, but rebuilding the info page does not, so that
// step runs even when RoundCtl is empty.
void GameCoreControll::ClosePage() {
  BallGroudModeControll* controller = RoundCtl.Get();
  if (controller && controller->GameUICtl)
    controller->GameUICtl->HideUIPage(GUIManager::ViewCategory::GamePlay, GUIManager::VieName::UPCoreVIew);
  // Whichever page opened this one: the info page is rebuilt, from copies, even mid-fight.
  if (GameWarrCoreControll* info = FindInfoPage(GetWorld())) info->InitGameInfo();
  else engine::Log::Warning("ClosePage: the scene has no info page to rebuild");
}

void GameCoreControll::SetCoreItemUPByName(const std::string& core) {
  if (auto kind = KindNamed(core, "SetCoreItemUP")) SetCoreItemUP(*kind);
}

void GameCoreControll::BackCoreItemByName(const std::string& core) {
  if (auto kind = KindNamed(core, "BackCoreItem")) BackCoreItem(*kind);
}

void GameCoreControll::SetNewCoreItemByName(const std::string& core) {
  if (auto kind = KindNamed(core, "SetNewCoreItem")) SetNewCoreItem(*kind);
}

// The three methods that take a kind are bound to their ByName forms under the plain name, since
// callers pass the enum name as text. ChooseNewCore is left out because it is working state, not
// scene data.
void GameCoreControll::Bind(engine::Binder<GameCoreControll>& b) {
  using G = GameCoreControll;
  b.Field("TicketumText", &G::TicketumText)
      .Field("CoreNumText", &G::CoreNumText)
      .Field("RoundCtl", &G::RoundCtl)
      .Field("SetCoreList", &G::SetCoreList)
      .Field("SetCoreItemPre", &G::SetCoreItemPre)
      .Field("HaveCoreList", &G::HaveCoreList)
      .Field("HaveCoreItemPre", &G::HaveCoreItemPre)
      .Field("GetNewCoreBtn", &G::GetNewCoreBtn)
      .Field("GetNewCoreBox", &G::GetNewCoreBox)
      .Field("ShowCoreBox", &G::ShowCoreBox)
      .Field("NewCoreItemList", &G::NewCoreItemList)
      .Field("ExitNewCoreBoxBtn", &G::ExitNewCoreBoxBtn)
      .Method("InitCorePage", &G::InitCorePage)
      .Method("RefreshPoint", &G::RefreshPoint)
      .Method("SetCoreItemUP", &G::SetCoreItemUPByName)
      .Method("BackCoreItem", &G::BackCoreItemByName)
      .Method("ShowGetNewCoreBox", &G::ShowGetNewCoreBox)
      .Method("SetNewCoreItem", &G::SetNewCoreItemByName)
      .Method("CloseGetNewCoreBox", &G::CloseGetNewCoreBox)
      .Method("GetNewCoreFn", &G::GetNewCoreFn)
      .Method("ClosePage", &G::ClosePage);
}
