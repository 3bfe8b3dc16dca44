/*
 * Turns a released click on a board box into an action chosen by what the controller holds: a
 * chosen core, a warrior to move, or a card. A core is seated at once, while warriors arrive
 * through delayed calls that end in StartMove, which takes the warrior from the controller's
 * ChooseMoveWarr. Each action clears the choice it used once it has succeeded. The seat list in
 * BaseData and the SitSeason of the core copies describe the same seating, so they must change
 * together.
 */
#include "game/battle/older/GroudGridBoxItem.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/older/OlderBoardLinks.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {
constexpr const char* kWho = "GroudGridBoxItem";
}

void GroudGridBoxItem::OnPointerUp(const engine::PointerEvent&) {
  if (!BaseData::_TimeIsPause) return;
  BallGroudBaseControll* ctl = older_links::Controller(GroudCtl, kWho);
  if (!ctl) return;
  // The order sets the priority: a chosen core wins on row 0, then a warrior being moved, then a
  // waiting card. CanSet limits only the card's entry.
  if (GroudLineNum == 0 && ctl->ChooseCoreItem != CoreEffectEnum::none) {
    SeatChosenCore(*ctl);
  } else if (ctl->ChooseMoveWarr) {
    WarrChooseThisBox();
  } else if (ctl->ChooseWarrBaseInfo && CanSet) {
    Invoke("WarrIntoMap", 0.15f);
  }
}

void GroudGridBoxItem::SeatChosenCore(BallGroudBaseControll& ctl) {
  const CoreEffectEnum chosen = ctl.ChooseCoreItem;
  // Both checks come before the first change, so a refused seating leaves the seats, the copies
  // and the player's choice as they were.
  if (!older_links::SeatInRange(GroudSortID, kWho)) return;
  // Only an owned core can be seated: its first copy carries the seat.
  GameCoreEffectInst* chosenCopy = older_links::FirstCopy(chosen, kWho);
  if (!chosenCopy) return;
  auto& seats = BaseData::SetGameCoreList;
  const std::string seat = std::to_string(GroudSortID);
  const CoreEffectEnum old = seats[static_cast<std::size_t>(GroudSortID)];
  // The core that loses this seat is marked unseated with -1. If it is the chosen core itself, the
  // mark is overwritten below and the seating ends as it began.
  if (old != CoreEffectEnum::none)
    if (GameCoreEffectInst* oldCopy = older_links::FirstCopy(old, kWho)) oldCopy->SitSeason = -1;
  // A kind seated elsewhere moves here: one seat per kind, as its copy holds only one.
  for (auto& other : seats)
    if (other == chosen) other = CoreEffectEnum::none;
  // Written after the loop, which would otherwise clear this seat as well. For example, moving a
  // core from seat 1 to seat 3 empties seat 1, puts the core in seat 3 and sets its SitSeason to
  // 3.
  seats[static_cast<std::size_t>(GroudSortID)] = chosen;
  chosenCopy->SitSeason = GroudSortID;
  if (old != CoreEffectEnum::none)
    engine::Log::Info("change core sit=" + seat + ",old" + EnumToString(old) + ",core" + EnumToString(chosen));
  else engine::Log::Info("set new core sit=" + seat + ",core" + EnumToString(chosen));
  ctl.ChooseCoreItem = CoreEffectEnum::none;
}

void GroudGridBoxItem::WarrChooseThisBox() {
  engine::Log::Info("WarrChooseThisBox");
  Invoke("StartMove", 0.2f);
}

void GroudGridBoxItem::BackGameCore() {
  engine::Log::Info("BackGameCore");
  ReleaseCoreSeat();
}

void GroudGridBoxItem::ReleaseCoreSeat() { older_links::FreeSeat(GroudSortID, kWho); }

// Neither SeatChosenCore nor ReleaseCoreSeat calls this, so the icon follows a change of seat only
// when this is run again.
void GroudGridBoxItem::ShowCoreInfo() {
  const CoreEffectEnum sitting = older_links::SeatedCore(GroudSortID, kWho);
  if (CoreItem) CoreItem->SetActive(sitting != CoreEffectEnum::none);
  if (sitting == CoreEffectEnum::none) return;
  if (const GameCoreEffectInst* copy = older_links::FirstCopy(sitting, kWho))
    if (CoreNameMin) CoreNameMin->SetText(copy->CoreMinName);
}

WarriorGroudControll* GroudGridBoxItem::WarrIntoMap() {
  BallGroudBaseControll* ctl = older_links::Controller(GroudCtl, kWho);
  if (!ctl) return nullptr;
  // The call comes 0.15 seconds after the click, so the battle state and the card are checked here
  // again.
  if (BaseData::GroudState != GroudGameState::WarrEnter && BaseData::GroudState != GroudGameState::WarrMove)
    return nullptr;
  const std::shared_ptr<WarrBaseInfo> card = ctl->ChooseWarrBaseInfo;
  if (!card) {
    engine::Log::Warning("WarrIntoMap: no card is waiting to enter");
    return nullptr;
  }
  engine::Log::Info(card->WarrName + "WarrIntoMap角色进场");
  WarriorGroudControll* warr = ctl->BornWarrToMapDo(card);
  // A failed birth returns before the cooldown is stamped and the card cleared, so the card stays
  // chosen.
  if (!warr) return nullptr;
  const GameTimeController* clock = GameTimeController::Instance();
  BaseData::WarrCardColdTimeDic.Set(card->uniqueID, clock ? clock->NowTime : 0);
  ctl->ChooseWarrBaseInfo = nullptr;
  // StartMove finds its warrior only through this field, so it has to be set before the call.
  ctl->ChooseMoveWarr = warr;
  StartMove();
  warr->WarrCheck();
  return warr;
}

void GroudGridBoxItem::StartMove() {
  BallGroudBaseControll* ctl = older_links::Controller(GroudCtl, kWho);
  if (!ctl) return;
  WarriorGroudControll* warr = ctl->ChooseMoveWarr.Get();
  if (!warr) {
    engine::Log::Warning("StartMove: no warrior is being seated");
    return;
  }
  if (warr->WarrInfo) {
    warr->WarrInfo->SitGroundNum = GroudLineNum;
    warr->WarrInfo->SitGroundSortID = GroudSortID;
    warr->WarrInfo->SitGroundAreaID = GroudAreaID;
    warr->WarrInfo->WarrMoveState = GroudWarrMoveState::MoveDone;
  }
  // The parent is set first because the local position is measured from it; zero then puts the
  // warrior on the box's origin.
  warr->GetNode().SetParent(&GetNode(), false);
  warr->GetNode().SetLocalPosition({0, 0, 0});
  SeatState = GroudBoxSeatState::Warrior;
  SitItemID = warr->WarrInfo ? warr->WarrInfo->uniqueID : std::string();
  warr->WarrBornDone();
  // Clearing the choice ends the move: if two boxes are clicked within the 0.2 second delay, the
  // first StartMove takes the warrior and the second finds none.
  ctl->ChooseMoveWarr = nullptr;
}

void GroudGridBoxItem::Bind(engine::Binder<GroudGridBoxItem>& b) {
  using B = GroudGridBoxItem;
  b.Field("BoxImage", &B::BoxImage)
      .Field("GroudLineNum", &B::GroudLineNum)
      .Field("GroudSortID", &B::GroudSortID)
      .Field("GroudAreaID", &B::GroudAreaID)
      .Field("CanSet", &B::CanSet)
      .Field("GroudCtl", &B::GroudCtl)
      .Field("SitItemID", &B::SitItemID)
      .Field("PosBG", &B::PosBG)
      .Field("CoreItem", &B::CoreItem)
      .Field("CoreNameMin", &B::CoreNameMin)
      .Field("GuardItem", &B::GuardItem)
      .Field("IsDps", &B::IsDps)
      .Field("DpsItem", &B::DpsItem)
      .Method("WarrChooseThisBox", &B::WarrChooseThisBox)
      .Method("BackGameCore", &B::BackGameCore)
      .Method("ShowCoreInfo", &B::ShowCoreInfo)
      .Method("WarrIntoMap", &B::WarrIntoMap)
      .Method("StartMove", &B::StartMove);
}
