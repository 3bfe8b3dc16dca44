/*
 * Draws, gains, buys and seats the run's cores, all on the shared state in BaseData. Operations
 * that can refuse do so before they call NotifyRunChanged, which comes last so that listeners see
 * the finished change. A seat in SetGameCoreList and the SitSeason of that kind's first copy tell
 * the same fact from two sides, so the two must change together.
 */
#include "game/run/choices/CoreChoices.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/run/choices/ChoiceRecordWriting.h"
#include "game/run/choices/RunChanged.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"

namespace run_choices {
namespace {

// Gives null for none, for an unknown kind and for an empty entry, so callers need one test.
const GameCoreEffectBaseItem* Row(CoreEffectEnum kind) {
  if (kind == CoreEffectEnum::none) return nullptr;
  const auto* row = BaseData::GameCoreEffectBaseDic.Find(kind);
  return row && *row ? row->get() : nullptr;
}

bool GainCopy(CoreEffectEnum kind) {
  const GameCoreEffectBaseItem* row = Row(kind);
  if (!row) {
    engine::Log::Warning("no core row for " + EnumToString(kind) + "; nothing gained");
    return false;
  }
  // The second argument is the seat; -1 means the new copy is not seated.
  BaseData::GetNewCoreInst(*row, -1);
  return true;
}

// The first copy stands for its kind: it alone has its seat number updated here.
GameCoreEffectInst* FirstCopy(CoreEffectEnum kind) {
  auto* copies = BaseData::GameCoreHaveDic.Find(kind);
  return copies && !copies->empty() ? copies->front().get() : nullptr;
}

}  // namespace

std::vector<CoreEffectEnum> DrawCoreOffers(std::size_t count) {
  const std::size_t drawable = BaseData::DrawableCoreKinds().size();
  std::vector<CoreEffectEnum> offers;
  // A repeated kind is dropped and drawn again, so the target is capped by the number of drawable
  // kinds: asking for 3 when 2 exist gives 2. Without the cap the loop could not reach its target.
  while (offers.size() < std::min(count, drawable)) {
    const CoreEffectEnum kind = BaseData::GetNewCore();
    if (kind == CoreEffectEnum::none) break;
    if (std::find(offers.begin(), offers.end(), kind) == offers.end()) offers.push_back(kind);
  }
  return offers;
}

// Unlike TakeCore, writes nothing to the choice record.
bool TakeStartCore(CoreEffectEnum kind) {
  if (!GainCopy(kind)) return false;
  NotifyRunChanged();
  return true;
}

bool TakeCore(CoreEffectEnum kind) {
  if (!GainCopy(kind)) return false;
  RecordChoice(GamePlayerChooseEnum::getcore, EnumToString(kind));
  NotifyRunChanged();
  return true;
}

int DeclineCore() {
  // Read once, so that the tickets paid out, the recorded text and the returned number agree.
  const int tickets = BaseData::TurnGetTicketNum();
  BaseData::UpTicket(tickets);
  RecordChoice(GamePlayerChooseEnum::getticket, std::to_string(tickets));
  NotifyRunChanged();
  return tickets;
}

bool BuyShopCore(CoreEffectEnum kind) {
  const GameCoreEffectBaseItem* row = Row(kind);
  // Row and price are both checked before anything is paid; holding exactly the price is enough.
  if (!row || BaseData::GameTicketNowNum < row->CorePrice) return false;
  BaseData::DownTicket(row->CorePrice);
  BaseData::GetNewCoreInst(*row, -1);
  RecordChoice(GamePlayerChooseEnum::getcoreshop, EnumToString(kind));
  NotifyRunChanged();
  return true;
}

bool SpendReRoll() {
  if (BaseData::TurnReRollCoreNum <= 0) return false;
  BaseData::TurnReRollCoreNum -= 1;
  BaseData::ThisLevelTurnReRollNum += 1;
  NotifyRunChanged();
  return true;
}

bool SeatCore(CoreEffectEnum kind) {
  GameCoreEffectInst* first = FirstCopy(kind);
  auto& seats = BaseData::SetGameCoreList;
  // A kind may hold one seat only, however many copies are owned.
  if (!first || std::find(seats.begin(), seats.end(), kind) != seats.end()) return false;
  // The lowest free seat is taken; with none free the state is unchanged.
  for (std::size_t i = 0; i < seats.size(); ++i) {
    if (seats[i] != CoreEffectEnum::none) continue;
    seats[i] = kind;
    first->SitSeason = static_cast<int>(i);
    NotifyRunChanged();
    return true;
  }
  return false;
}

bool UnseatCore(CoreEffectEnum kind) {
  auto& seats = BaseData::SetGameCoreList;
  auto seat = std::find(seats.begin(), seats.end(), kind);
  // Empty seats hold none, so a search for it would succeed; it has to be refused separately.
  if (kind == CoreEffectEnum::none || seat == seats.end()) return false;
  *seat = CoreEffectEnum::none;
  if (GameCoreEffectInst* first = FirstCopy(kind)) first->SitSeason = -1;
  NotifyRunChanged();
  return true;
}

// Frees seats whose kind is no longer owned or already sits further forward, and returns how many.
// Seats that stay have their SitSeason rewritten, even when nothing is freed and no notice goes
// out.
int TidyCoreSeats() {
  int freed = 0;
  auto& seats = BaseData::SetGameCoreList;
  for (std::size_t i = 0; i < seats.size(); ++i) {
    if (seats[i] == CoreEffectEnum::none) continue;
    GameCoreEffectInst* first = FirstCopy(seats[i]);
    // Looks at the seats before i only, so the first of a repeated kind stays: A, B, A becomes A,
    // B, none and counts 1.
    const bool seenBefore = std::find(seats.begin(), seats.begin() + static_cast<std::ptrdiff_t>(i), seats[i]) !=
                            seats.begin() + static_cast<std::ptrdiff_t>(i);
    if (!first || seenBefore) {
      seats[i] = CoreEffectEnum::none;
      ++freed;
    } else {
      first->SitSeason = static_cast<int>(i);
    }
  }
  if (freed > 0) NotifyRunChanged();
  return freed;
}

// Pays for the box and returns three draws without gaining any of them. Repeats are not filtered
// out, unlike in DrawCoreOffers; an empty result means nothing was paid.
std::vector<CoreEffectEnum> BuyCoreOffers() {
  if (BaseData::GameTicketNowNum < kCoreBoxPrice || BaseData::DrawableCoreKinds().empty()) return {};
  BaseData::DownTicket(kCoreBoxPrice);
  std::vector<CoreEffectEnum> offers;
  for (int i = 0; i < 3; ++i) offers.push_back(BaseData::GetNewCore());
  NotifyRunChanged();
  return offers;
}

// Gains drawn and puts it in the seat of replaced, or in seat 0 when replaced is none or not
// seated. With seats A, B, C, replacing A by C leaves C, B, none.
bool ReplaceSeatedCore(CoreEffectEnum replaced, CoreEffectEnum drawn) {
  const GameCoreEffectBaseItem* row = Row(drawn);
  auto& seats = BaseData::SetGameCoreList;
  if (!row || seats.empty()) return false;
  const auto held = std::find(seats.begin(), seats.end(), replaced);
  const std::size_t target =
      replaced == CoreEffectEnum::none || held == seats.end() ? 0 : static_cast<std::size_t>(held - seats.begin());
  BaseData::GetNewCoreInst(*row, static_cast<int>(target));
  const CoreEffectEnum left = seats[target];
  // The kind that leaves loses its seat number, unless it is the drawn kind, which stays.
  if (left != drawn && left != CoreEffectEnum::none)
    if (GameCoreEffectInst* first = FirstCopy(left)) first->SitSeason = -1;
  // Clears any seat drawn already had before the target is written; the other order would wipe the
  // new seat too.
  for (CoreEffectEnum& seat : seats)
    if (seat == drawn) seat = CoreEffectEnum::none;
  seats[target] = drawn;
  if (GameCoreEffectInst* first = FirstCopy(drawn)) first->SitSeason = static_cast<int>(target);
  NotifyRunChanged();
  return true;
}

bool TakeBoxCore(CoreEffectEnum kind) { return TakeStartCore(kind); }

CoreEffectEnum DrawOneCore() {
  if (BaseData::GameTicketNowNum < kSingleDrawPrice || BaseData::DrawableCoreKinds().empty())
    return CoreEffectEnum::none;
  const CoreEffectEnum kind = BaseData::GetNewCore();
  // Tested before payment, so a draw without a row costs nothing and the GainCopy below finds its
  // row.
  if (!Row(kind)) return CoreEffectEnum::none;
  BaseData::DownTicket(kSingleDrawPrice);
  GainCopy(kind);
  NotifyRunChanged();
  return kind;
}

}  // namespace run_choices
