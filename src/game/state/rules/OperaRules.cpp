/*
 * Decides which operas, equipment rows and formation rows are open to the current team, and
 * computes the values of bought tea-shop upgrades. The two recompute methods pass their rows to
 * RecomputeUnlocks, where RuleIsMet judges each one; an opera rule leads on to CheckOpearActive,
 * which looks for the cast through CheckWarrInPos. The unlock lists are snapshots: they must be
 * recomputed after the gold, kills, finished runs or team change, because the IsRowUnlocked pair
 * only reads them. CheckNewOperaActive searches for a complete opera and leaves the switch itself
 * to OneOperaIsActive.
 */
#include "game/state/rules/OperaRules.h"

#include <cstdint>
#include <optional>

#include "engine/core/Log.h"
#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/records/CapableItem.h"
#include "game/state/records/ChorusBlockingItem.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/GameSaveDataSet.h"
#include "game/state/records/WarrBaseInfo.h"

namespace {

// Without a loaded save no run counts as finished, so a finishGame row asking for 1 or more stays
// locked.
int FinishedRuns() { return BaseData::_GameSaveDataOne ? BaseData::_GameSaveDataOne->FinishGameNum : 0; }

// Where a row's unlock value came from, for the warning about a bad opera name.
struct UnlockSource {
  const char* table;
  const char* valueColumn;
};

// Each rule uses one form of the unlock value: opera reads valueText, the counting rules read
// value, and none reads neither.
bool RuleIsMet(WarrGameElementsUnlockEnum rule, int value, const std::string& valueText, const UnlockSource& source,
               const std::string& rowID) {
  switch (rule) {
    case WarrGameElementsUnlockEnum::none:
      return true;
    case WarrGameElementsUnlockEnum::opera: {
      // A value that names no opera keeps the row locked; say which row, so the table can be mended.
      auto opera = TryParseEnum<GameWarrOpearEnum>(valueText);
      if (!opera) {
        engine::Log::Warning(std::string(source.table) + " row " + rowID + ": " + source.valueColumn + " \"" +
                             valueText + "\" names no opera; the row stays locked");
        return false;
      }
      // Asks whether the team could play the opera now, not whether it is the active one, so
      // changing the team can lock the row again at the next recompute.
      return BaseData::CheckOpearActive(*opera);
    }
    case WarrGameElementsUnlockEnum::money:
      return BaseData::GameGold >= value;  // nothing is spent
    case WarrGameElementsUnlockEnum::finishTurn:
      return BaseData::MonsterKillNum >= value;
    case WarrGameElementsUnlockEnum::finishGame:
      return FinishedRuns() >= value;
  }
  // Reached only by a rule value outside the cases above; such a row stays locked.
  return false;
}

// Entry i of the unlock list belongs to row i; rows past the list's fixed size have no unlock state
// and are left alone rather than written out of range.
template <class Row, class ValueText>
void RecomputeUnlocks(const std::vector<Ref<Row>>& rows, std::vector<bool>& unlock, ValueText valueText,
                      const UnlockSource& source, bool logRows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (logRows) engine::Log::Info("i=" + std::to_string(i));
    if (i >= unlock.size()) continue;
    // Cleared before the row is looked at, so a null row ends up locked instead of keeping its
    // earlier state.
    unlock[i] = false;
    const Row* row = rows[i].get();
    if (!row) continue;
    unlock[i] = RuleIsMet(row->UnlockType, row->UnlockValue, valueText(*row), source, row->uniqueID);
  }
}

bool HoldsCard(const CardRef& slot, const std::string& id) { return slot && slot->uniqueID == id; }

// The bought level and the row of an upgrade; nothing when it is not bought or has no row.
struct BoughtUpgrade {
  int level;
  // A reference into the catalogue, so the result is meant for immediate use and must not outlive
  // the row in CapableItemDic.
  const CapableItem& row;

  int Value(std::size_t i) const {
    // Held in 64 bits so that step times level cannot overflow an int. A minimum of 10 with a step
    // of 5 gives 10 at level 0 and 20 at level 2.
    const std::int64_t step = exact::NumberAt(row.EffectUPNumList, i);
    return exact::Sum(exact::NumberAt(row.EffectMinNumList, i), step * level);
  }
};

std::optional<BoughtUpgrade> FindBought(CapableItemEnum c) {
  const int* level = BaseData::CapableActiveDic.Find(c);
  const Ref<CapableItem>* row = BaseData::CapableItemDic.Find(c);
  // Tests the pointer and not the level, because level 0 already means bought.
  if (!level || !row || !*row) return std::nullopt;
  return BoughtUpgrade{*level, **row};
}

}  // namespace

// True even when the catalogue has no row for c, so it does not promise that the value getters
// return anything.
bool OperaRules::CheckGameCapableActive(CapableItemEnum c) { return BaseData::CapableActiveDic.contains(c); }

std::vector<int> OperaRules::GetGameCapableActiveEffect(CapableItemEnum c) {
  const auto bought = FindBought(c);
  if (!bought) return {};
  // The minimum list sets the length; extra entries in the step list are ignored.
  std::vector<int> values(bought->row.EffectMinNumList.size());
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = bought->Value(i);
  return values;
}

std::optional<int> OperaRules::GameCapableActiveValue(CapableItemEnum c, std::size_t i) {
  const auto bought = FindBought(c);
  if (!bought) return std::nullopt;
  // An index past the end gives 0, which callers can tell apart from the empty result for an
  // upgrade that is not bought.
  return i < bought->row.EffectMinNumList.size() ? bought->Value(i) : 0;
}

// Searches all six slots, the lead's included, so a cast member is found wherever the card sits.
bool OperaRules::CheckWarrInPos(const std::string& WarrID) {
  for (const CardRef* slot : {&BaseData::GameTankerWarrInfo1, &BaseData::GameTankerWarrInfo2,
                              &BaseData::GameHelperWarrInfo1, &BaseData::GameHelperWarrInfo2,
                              &BaseData::GameHelperWarrInfo3, &BaseData::GameDpsWarrInfo})
    if (HoldsCard(*slot, WarrID)) return true;
  return false;
}

bool OperaRules::CheckOpearActive(GameWarrOpearEnum OpearID) {
  const Ref<GameOperaItem>* found = BaseData::GameOperaDic.Find(OpearID);
  if (!found || !*found) return false;
  const GameOperaItem& row = **found;
  // A lead who is not the principal fails the opera even when the whole cast is seated. The cast
  // loop below then stops at the first missing id.
  if (BaseData::GameDpsWarrInfo && BaseData::GameDpsWarrInfo->uniqueID != row.OpearCoreWarrID) return false;
  for (const std::string& id : row.OpearWarrList)
    if (!CheckWarrInPos(id)) return false;
  return true;
}

void OperaRules::OneOperaIsActive(GameWarrOpearEnum opearname) {
  // Undoing a record with an activeopera entry sets this back to none, and only then can another
  // opera be activated here.
  if (BaseData::NowGameIsActiveOpear != GameWarrOpearEnum::none) return;
  const Ref<GameOperaItem>* found = BaseData::GameOperaDic.Find(opearname);
  // The row is checked before any state is written, so a failed call leaves the run free to
  // activate another opera.
  if (opearname == GameWarrOpearEnum::none || !found || !*found) {
    engine::Log::Warning("OneOperaIsActive: no opera row for " + EnumToString(opearname));
    return;
  }
  BaseData::NowGameIsActiveOpear = opearname;
  // Without a lead the opera still becomes active; only the costume change is left out.
  if (BaseData::GameDpsWarrInfo) BaseData::GameDpsWarrInfo->SkinModelID = (*found)->OperaSkinModelID;
  engine::Log::Info("激活剧目OneOperaIsActive==" + EnumToString(opearname));
}

GameWarrOpearEnum OperaRules::CheckNewOperaActive() {
  // The lead test also protects the loop, which reads the lead's id for each row.
  if (BaseData::NowGameIsActiveOpear != GameWarrOpearEnum::none || !BaseData::GameDpsWarrInfo)
    return GameWarrOpearEnum::none;
  for (const auto& [opera, row] : BaseData::GameOperaDic) {
    // Compares the principal first, so the slot searches run only for operas this lead can head.
    if (!row || row->OpearCoreWarrID != BaseData::GameDpsWarrInfo->uniqueID) continue;
    if (!CheckOpearActive(opera)) continue;
    OneOperaIsActive(opera);
    // Returns the state OneOperaIsActive has set and ends the search, since a second opera could
    // not be activated anyway.
    return BaseData::NowGameIsActiveOpear;
  }
  return GameWarrOpearEnum::none;
}

// Compares the opera name stored on each card, not card ids or the active opera, and stops at the
// first match.
bool OperaRules::CheckOpearInPosNum(GameBaseOpearEnum opearName, bool CheckDps) {
  for (const CardRef* slot : {&BaseData::GameTankerWarrInfo1, &BaseData::GameTankerWarrInfo2,
                              &BaseData::GameHelperWarrInfo1, &BaseData::GameHelperWarrInfo2,
                              &BaseData::GameHelperWarrInfo3})
    if (*slot && (*slot)->WarrOpearName == opearName) return true;
  return CheckDps && BaseData::GameDpsWarrInfo && BaseData::GameDpsWarrInfo->WarrOpearName == opearName;
}

void OperaRules::CheckNeZhaActiveState() {
  RecomputeUnlocks(
      BaseData::GameNeEquieItemList, BaseData::NeUnlockList,
      [](const GameNeEquieItem& row) -> const std::string& { return row.UnlockValueString; },
      UnlockSource{"NeItem.json", "UnlockValueString"}, false);
}

void OperaRules::CheckBaoActiveState() {
  // Same pass as for the equipment rows, but with the formation's own text column and with each
  // row index written to the log.
  RecomputeUnlocks(
      BaseData::ChorusBlockingItemList, BaseData::BaoUnlockList,
      [](const ChorusBlockingItem& row) -> const std::string& { return row.ChorusBlockingUnlockValueString; },
      UnlockSource{"ChorusBlockingItem.json", "ChorusBlockingUnlockValueString"}, true);
}

// Rows past the list's size are skipped by RecomputeUnlocks, so the bounds test here reports them
// as locked instead of reading out of range.
bool OperaRules::IsNeRowUnlocked(std::size_t i) { return i < BaseData::NeUnlockList.size() && BaseData::NeUnlockList[i]; }

bool OperaRules::IsBaoRowUnlocked(std::size_t i) {
  return i < BaseData::BaoUnlockList.size() && BaseData::BaoUnlockList[i];
}
