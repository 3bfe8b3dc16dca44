/*
 * Guards the lookups older board code makes: the battle controller, the core seats in BaseData and
 * the owned copies of a core. SeatedCore and FreeSeat pass SeatInRange before they index the seat
 * list, and FreeSeat also asks FirstCopy for the record whose SitSeason must follow the seat. A
 * failed lookup logs a warning under the caller's name and ends in null, false, none or no change.
 */
#include "game/battle/older/OlderBoardLinks.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectInst.h"

namespace older_links {

BallGroudBaseControll* Controller(engine::Handle<BallGroudBaseControll>& held, const char* who) {
  if (held) return held.Get();
  // The search runs only while held is empty, so a controller found once is reused and a failed
  // search is tried again on the next call.
  if (engine::World::HasCurrent())
    if (engine::Node* main = engine::World::Current().Find("MainControll"))
      held = main->GetComponent<BallGroudBaseControll>();
  if (!held) engine::Log::Warningf("{}: no battle controller (\"MainControll\"); nothing done", who);
  return held.Get();
}

GameCoreEffectInst* FirstCopy(CoreEffectEnum kind, const char* who) {
  auto* copies = BaseData::GameCoreHaveDic.Find(kind);
  if (copies && !copies->empty() && copies->front()) return copies->front().get();
  engine::Log::Warningf("{}: core {} has no owned copy; its seat mark is left alone", who, EnumToString(kind));
  return nullptr;
}

bool SeatInRange(int seat, const char* who) {
  if (seat >= 0 && seat < static_cast<int>(BaseData::SetGameCoreList.size())) return true;
  engine::Log::Warningf("{}: seat {} is outside the {} core seats; ignored", who, seat,
                        BaseData::SetGameCoreList.size());
  return false;
}

CoreEffectEnum SeatedCore(int seat, const char* who) {
  if (!SeatInRange(seat, who)) return CoreEffectEnum::none;
  return BaseData::SetGameCoreList[static_cast<std::size_t>(seat)];
}

void FreeSeat(int seat, const char* who) {
  if (!SeatInRange(seat, who)) return;
  CoreEffectEnum& sitting = BaseData::SetGameCoreList[static_cast<std::size_t>(seat)];
  if (sitting != CoreEffectEnum::none)
    if (GameCoreEffectInst* copy = FirstCopy(sitting, who)) copy->SitSeason = -1;
  // Runs even when FirstCopy found nothing: the seat is emptied all the same, and only the
  // SitSeason mark is skipped.
  sitting = CoreEffectEnum::none;
}

}  // namespace older_links
