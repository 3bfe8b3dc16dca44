#pragma once

#include "engine/core/Handle.h"
#include "game/state/Enums.h"

class BallGroudBaseControll;
struct GameCoreEffectInst;

// What the older board shares: the battle controller it works for and the four core seats with
// their owned copies, each guarded so that a board laid out wrongly logs and carries on.
namespace older_links {

// The held controller, or the one on "MainControll" (kept in held); null with a warning naming who.
BallGroudBaseControll* Controller(engine::Handle<BallGroudBaseControll>& held, const char* who);

// The first owned copy of a kind; null with a warning naming who when the kind has none.
GameCoreEffectInst* FirstCopy(CoreEffectEnum kind, const char* who);

// True for a seat of SetGameCoreList; false with a warning naming who otherwise.
bool SeatInRange(int seat, const char* who);

// The core in a seat, none for an empty seat or (with a warning) a seat outside the list.
CoreEffectEnum SeatedCore(int seat, const char* who);

// Frees a seat: a core sitting there goes back to no seat (its first copy's SitSeason -1).
void FreeSeat(int seat, const char* who);

}  // namespace older_links
