/*
 * Describes and levels up an owned core and returns its level as energy. UPEffDes previews the
 * same NextLevelNumbers that UpCoreLevel stores, so the two agree.
 */
#include "game/state/records/GameCoreEffectInst.h"

#include <cstddef>
#include <cstdint>

#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/records/GameCoreEffectBaseItem.h"

std::string GameCoreEffectInst::EffDes() const { return GameCoreEffectBaseItem::FillCoreDes(CoreDes, EffectNum); }

std::string GameCoreEffectInst::UPEffDes() const {
  return GameCoreEffectBaseItem::FillCoreDes(CoreDes, NextLevelNumbers());
}

std::vector<int> GameCoreEffectInst::NextLevelNumbers() const {
  // Numbers {10, 3} with additions {5} become {15, 3}.
  std::vector<int> next = EffectNum;
  for (std::size_t i = 0; i < next.size() && i < EffectUpNum.size(); ++i)
    next[i] = exact::Sum(next[i], EffectUpNum[i]);
  return next;
}

void GameCoreEffectInst::UpCoreLevel() {
  Level = exact::Sum(Level, 1);
  EffectNum = NextLevelNumbers();
}

void GameCoreEffectInst::RemoveCore() {
  // Level itself is not reset here, so each call adds it again.
  BaseData::GameEneryNowNum = exact::Sum(BaseData::GameEneryNowNum, Level);
}
