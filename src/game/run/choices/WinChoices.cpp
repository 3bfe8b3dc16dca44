/*
 * Pays a won fight, takes a win back and moves the difficulty. PayWin picks the rewards from the
 * kill count, opens a choice record and writes the tickets and tea into it; UndoLastWin later
 * relies on that record. The caller owns the paid flag, which keeps a page shown twice from paying
 * twice.
 */
#include "game/run/choices/WinChoices.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GameUtilTools.h"
#include "game/run/choices/RunChanged.h"
#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/records/GameSaveDataSet.h"

namespace run_choices {
namespace {

// The finished-difficulty slot of a lead's opera; only the first two operas keep one.
int FinishSlot(GameBaseOpearEnum opera) {
  if (opera == GameBaseOpearEnum::nezhanaohai) return 0;
  if (opera == GameBaseOpearEnum::zhameian) return 1;
  return -1;
}

// Without a loaded save this only logs, and PayWin still goes on to pay the win.
void RecordFinishedRun() {
  if (!BaseData::_GameSaveDataOne) {
    engine::Log::Error("PayWin: the save has not been loaded; the finished run is not recorded");
    return;
  }
  GameSaveDataSet& save = *BaseData::_GameSaveDataOne;
  const int slot = FinishSlot(BaseData::NowGameBaseOpear);
  if (slot >= 0) {
    // Missing slots are filled with -1: finishing with slot 1 on an empty list gives -1 in slot 0
    // and the difficulty in slot 1.
    if (save.FinishDifficultyList.size() <= static_cast<std::size_t>(slot))
      save.FinishDifficultyList.resize(static_cast<std::size_t>(slot) + 1, -1);
    save.FinishDifficultyList[static_cast<std::size_t>(slot)] = BaseData::ChooseGameDifficulty;
  }
  save.FinishGameNum += 1;
  _GameUtilTools::SaveGameSaveDateOne();
}

}  // namespace

WinRewards RewardsForWin(int kills) {
  WinRewards r;
  // Tested before the cycle, since 14 % 4 is 2 and would otherwise offer a new warrior.
  if (kills == 14) {
    r.skillUpgrade = true;
    return r;
  }
  // The second modulo keeps a negative count in 0 to 3: -1 gives 3. Win 5 gives 1, a core choice.
  switch (((kills % 4) + 4) % 4) {
    case 1: r.coreChoice = true; break;
    case 2: r.newWarrior = true; break;
    case 3: r.coreShop = true; break;
    default: r.skillUpgrade = r.coreChoice = r.tea = true; break;
  }
  return r;
}

std::optional<WinPayment> PayWin(bool& paidFlag) {
  if (paidFlag) return std::nullopt;
  const int k = BaseData::MonsterKillNum;
  WinPayment pay;
  pay.rewards = RewardsForWin(k);
  // Re-rolls of this win start counting only now, so a re-display of a paid win loses none.
  BaseData::ThisLevelTurnReRollNum = 0;
  if (k >= kRunLength) {
    RecordFinishedRun();
    pay.finishedRun = true;
  }
  // Must be opened before the payments, which are written into it.
  ChoiceRecord& record = BaseData::OpenChoiceRecord();
  pay.tickets = BaseData::TurnGetTicketNum();
  BaseData::UpTicket(pay.tickets);
  record.at(GamePlayerChooseEnum::getticket) = {std::to_string(pay.tickets)};
  paidFlag = true;
  if (pay.rewards.tea) {
    pay.tea = BaseData::GetTeaNum();
    BaseData::GameGold = exact::Sum(BaseData::GameGold, pay.tea);
    _GameUtilTools::SaveGameSaveDateOne();
    record.at(GamePlayerChooseEnum::gettea) = {std::to_string(pay.tea)};
  }
  NotifyRunChanged();
  return pay;
}

bool UndoOffered() { return BaseData::MonsterKillNum > 1 && BaseData::OpenRecord() != nullptr; }

bool UndoLastWin() {
  if (!UndoOffered()) return false;
  // The tea entry is read before BackBeforeTurn, because that call takes back the win the record
  // describes.
  const ChoiceRecord* last = BaseData::OpenRecord();
  const bool teaBack =
      last && last->Find(GamePlayerChooseEnum::gettea) && !last->at(GamePlayerChooseEnum::gettea).empty();
  if (!BaseData::BackBeforeTurn()) return false;
  if (teaBack) _GameUtilTools::SaveGameSaveDateOne();
  NotifyRunChanged();
  return true;
}

// Also repairs values outside the range: 12 becomes 10 and returns false, -3 becomes 0 and returns
// true. Pages are told only when it returns true.
bool RaiseDifficulty() {
  if (BaseData::ChooseGameDifficulty >= kMaxDifficulty) {
    BaseData::ChooseGameDifficulty = kMaxDifficulty;
    return false;
  }
  BaseData::ChooseGameDifficulty = std::max(0, BaseData::ChooseGameDifficulty + 1);
  NotifyRunChanged();
  return true;
}

bool LowerDifficulty() {
  if (BaseData::ChooseGameDifficulty <= 0) {
    BaseData::ChooseGameDifficulty = 0;
    return false;
  }
  BaseData::ChooseGameDifficulty = std::min(kMaxDifficulty, BaseData::ChooseGameDifficulty - 1);
  NotifyRunChanged();
  return true;
}

}  // namespace run_choices
