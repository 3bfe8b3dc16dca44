#pragma once

#include <cstddef>
#include <vector>

#include "game/state/Enums.h"

// Cores: the offers, taking, declining and buying them, the core page's seats and its paid draws.
namespace run_choices {

// Up to count distinct kinds drawn with GetNewCore; fewer when fewer kinds can be drawn, none when
// none can.
std::vector<CoreEffectEnum> DrawCoreOffers(std::size_t count);

// The run-start core: an owned copy, unseated; enters no record. False for none or a kind without a row.
bool TakeStartCore(CoreEffectEnum kind);
// The win's core choice: an owned copy, unseated, recorded under getcore.
bool TakeCore(CoreEffectEnum kind);
// Declines the win's core choice: pays TurnGetTicketNum, added to the record's getticket list so the
// undo takes it back. Returns the tickets paid.
int DeclineCore();
// A shop purchase at the row's CorePrice, recorded under getcoreshop; false (nothing spent) with too
// few tickets or no row.
bool BuyShopCore(CoreEffectEnum kind);
// Spends one of the run's re-rolls for a reward page; false when none is left.
bool SpendReRoll();

// The core page: seat an owned, unseated kind in the first empty seat; free the seat of a kind.
bool SeatCore(CoreEffectEnum kind);
bool UnseatCore(CoreEffectEnum kind);
// Frees seats naming kinds no longer owned and keeps each seated kind's first copy on its seat;
// returns how many seats were freed.
int TidyCoreSeats();
// The core page's three-offer box for 3 tickets: returns the offers (independent draws, repeats
// allowed); empty, nothing spent, with too few tickets or nothing drawable.
std::vector<CoreEffectEnum> BuyCoreOffers();
// Takes a kind from that box (or the older card box's plain draw): an owned copy, unseated; enters
// no record.
bool TakeBoxCore(CoreEffectEnum kind);
// The core page's single draw for 1 ticket: the kind gained; none, nothing spent, with no ticket or
// nothing drawable.
CoreEffectEnum DrawOneCore();

// The older card box's replacement: a new owned copy of the drawn kind takes the first seat that
// holds `replaced` (seat 0 when none does); the kind that left the seat stays owned and unseated, and
// a drawn kind seated elsewhere leaves that seat (one seat per kind). Enters no record. False for
// none, a kind without a row, or no seats.
bool ReplaceSeatedCore(CoreEffectEnum replaced, CoreEffectEnum drawn);

constexpr int kCoreBoxPrice = 3;
constexpr int kSingleDrawPrice = 1;
constexpr int kCoreSeats = 4;

}  // namespace run_choices
