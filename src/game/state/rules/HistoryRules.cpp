/*
 * Keeps the choice records as a stack and reverses the newest one. OpenChoiceRecord pushes an
 * empty record, which OpenRecord makes reachable for filling; BackBeforeTurn walks its keys in a
 * fixed order, hands each non-empty list to the matching Undo helper and then pops it. The helpers
 * change BaseData directly, and an entry they cannot use is logged and skipped so the rest is
 * still undone. Both core helpers go through RemoveOldestCoreCopy, which keeps the seat list in
 * step with the owned copies.
 */
#include "game/state/rules/HistoryRules.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/ExactNumbers.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

// Both the creation and the undo of a record loop over this list, and its order matters. Upgrades
// come before new warriors, so a card that joined and was upgraded in the same record is still
// found. Shop refunds come before the ticket deduction, which stops at 0: with 5 tickets, a refund
// of 30 and 20 to take back, this order leaves 15, the reverse 30.
constexpr GamePlayerChooseEnum kRecordKeys[] = {GamePlayerChooseEnum::getcore,    GamePlayerChooseEnum::upwarr,
                                                GamePlayerChooseEnum::getwarr,    GamePlayerChooseEnum::getcoreshop,
                                                GamePlayerChooseEnum::getticket,  GamePlayerChooseEnum::gettea,
                                                GamePlayerChooseEnum::activeopera};

// Records are written by our own pages, but a text that does not parse must not stop the rest of
// the undo: it is logged and skipped.
std::optional<int> Amount(const std::string& text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing text such as "12a", which from_chars would otherwise read as
  // 12. A value too large for int comes back as an error in ec.
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Warning("BackBeforeTurn: \"" + text + "\" is not an amount; skipped");
    return std::nullopt;
  }
  return value;
}

std::optional<CoreEffectEnum> CoreKind(const std::string& text) {
  auto kind = TryParseEnum<CoreEffectEnum>(text);
  // The text "none" may parse as a member, but it names no core to remove, so it is treated like
  // bad text.
  if (!kind || *kind == CoreEffectEnum::none) {
    engine::Log::Warning("BackBeforeTurn: \"" + text + "\" is not a core; skipped");
    return std::nullopt;
  }
  return kind;
}

void UndoCore(const std::string& text) {
  // The kind test comes first, so a text CoreKind has already warned about gets no second warning.
  if (auto kind = CoreKind(text); kind && !BaseData::RemoveOldestCoreCopy(*kind))
    engine::Log::Warning("BackBeforeTurn: core " + text + " is not owned; skipped");
}

void UndoShopCore(const std::string& text) {
  auto kind = CoreKind(text);
  if (!kind) return;
  if (!BaseData::RemoveOldestCoreCopy(*kind)) {
    // Nothing was taken back, so nothing is refunded.
    engine::Log::Warning("BackBeforeTurn: core " + text + " is not owned; no refund");
    return;
  }
  // The record holds only the core's name, so the refund is the price in the core's table row.
  if (const auto* row = BaseData::GameCoreEffectBaseDic.Find(*kind); row && *row) BaseData::UpTicket((*row)->CorePrice);
  else engine::Log::Warning("BackBeforeTurn: core " + text + " has no row; no refund");
}

void UndoUpgrade(const std::string& id) {
  CardRef* card = BaseData::WarrCardBaseDic.Find(id);
  if (!card || !*card) {
    engine::Log::Warning("BackBeforeTurn: card " + id + " is not in the run; skipped");
    return;
  }
  // Level 0 is the floor; a card already there stays unchanged.
  if ((*card)->SkillLevelNum > 0) (*card)->SkillLevelNum -= 1;
}

// A seat holds its own handle to the card, so removing the card from the dictionaries alone would
// leave it in the team. The lead slot is not searched.
void UndoNewWarrior(const std::string& id) {
  // Any supporting seat: the player may have moved the card to a tank seat since.
  for (CardRef* seat : {&BaseData::GameTankerWarrInfo1, &BaseData::GameTankerWarrInfo2, &BaseData::GameHelperWarrInfo1,
                        &BaseData::GameHelperWarrInfo2, &BaseData::GameHelperWarrInfo3})
    if (*seat && (*seat)->uniqueID == id) *seat = nullptr;
  BaseData::WarrHaveCardDic.Remove(id);
  BaseData::WarrCardBaseDic.Remove(id);
  // Recounted rather than decremented, so an id that was already absent cannot throw the count
  // off.
  BaseData::GameCardNowNum = static_cast<int>(BaseData::WarrHaveCardDic.size());
}

void UndoTickets(const std::vector<std::string>& entries) {
  // Summed first so the floor at 0 applies once. With 20 tickets and entries 30 and -10, the total
  // of 20 leaves 0; taken one by one they would leave 10.
  std::int64_t total = 0;
  for (const std::string& text : entries)
    if (auto n = Amount(text)) total += *n;
  BaseData::DownTicket(exact::ClampToInt(total));
}

void UndoTea(const std::vector<std::string>& entries) {
  // front() needs a non-empty list, which BackBeforeTurn ensures by skipping empty ones.
  if (auto n = Amount(entries.front())) BaseData::GameGold = exact::Sum(BaseData::GameGold, -std::int64_t{*n});
}

}  // namespace

// The reference points into the history itself, so it must not be used once BackBeforeTurn has
// popped the record.
ChoiceRecord& HistoryRules::OpenChoiceRecord() {
  ChoiceRecord record;
  for (GamePlayerChooseEnum key : kRecordKeys) record.Add(key, {});
  BaseData::GamePlayerChooseHistoryList.push_back(std::move(record));
  return BaseData::GamePlayerChooseHistoryList.back();
}

ChoiceRecord* HistoryRules::OpenRecord() {
  auto& history = BaseData::GamePlayerChooseHistoryList;
  return history.empty() ? nullptr : &history.back();
}

bool HistoryRules::RemoveOldestCoreCopy(CoreEffectEnum kind) {
  auto* copies = BaseData::GameCoreHaveDic.Find(kind);
  if (!copies || copies->empty()) return false;
  copies->erase(copies->begin());
  if (!copies->empty()) {
    // The seat is carried by the first copy, so the next one takes it over.
    const auto& seats = BaseData::SetGameCoreList;
    // The position in the seat list is the seat number: a kind found in the second place gives 1,
    // and one that is not seated gives -1.
    const auto seat = std::find(seats.begin(), seats.end(), kind);
    if (copies->front()) copies->front()->SitSeason = seat == seats.end() ? -1 : static_cast<int>(seat - seats.begin());
    return true;
  }
  // With the last copy gone the key goes too, so no empty list stays behind, and every seat naming
  // this kind is cleared.
  BaseData::GameCoreHaveDic.Remove(kind);
  for (CoreEffectEnum& s : BaseData::SetGameCoreList)
    if (s == kind) s = CoreEffectEnum::none;
  return true;
}

bool HistoryRules::BackBeforeTurn() {
  auto& history = BaseData::GamePlayerChooseHistoryList;
  if (history.empty()) {
    engine::Log::Warning("BackBeforeTurn: the history is empty; nothing undone");
    return false;
  }
  // A copy, so the texts passed to the helpers do not depend on the history list while the undo
  // runs.
  const ChoiceRecord record = history.back();
  for (GamePlayerChooseEnum key : kRecordKeys) {
    const auto* list = record.Find(key);
    if (!list || list->empty()) continue;
    switch (key) {
      case GamePlayerChooseEnum::getcore:
        for (const std::string& t : *list) UndoCore(t);
        break;
      case GamePlayerChooseEnum::upwarr:
        for (const std::string& id : *list) UndoUpgrade(id);
        break;
      case GamePlayerChooseEnum::getwarr:
        for (const std::string& id : *list) UndoNewWarrior(id);
        break;
      case GamePlayerChooseEnum::getcoreshop:
        for (const std::string& t : *list) UndoShopCore(t);
        break;
      case GamePlayerChooseEnum::getticket: UndoTickets(*list); break;
      case GamePlayerChooseEnum::gettea: UndoTea(*list); break;
      case GamePlayerChooseEnum::activeopera:
        // The lead keeps the opera's skin.
        BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::none;
        break;
      default: break;
    }
  }
  history.pop_back();
  // Re-rolls come back even when all the lists were empty: 3 left and 2 spent make 5. The spent
  // count is then zeroed, or the next undo would give the same ones back again.
  BaseData::TurnReRollCoreNum = exact::Sum(BaseData::TurnReRollCoreNum, BaseData::ThisLevelTurnReRollNum);
  BaseData::ThisLevelTurnReRollNum = 0;
  return true;
}
