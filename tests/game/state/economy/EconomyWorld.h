#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/state/BaseData.h"
#include "game/state/Enums.h"
#include "game/state/records/CapableItem.h"
#include "game/state/records/EffectSkillItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/WarrBaseInfo.h"
#include "support/StateFixture.h"

// Rows, cards, cores and upgrades built in code for the heart, ticket, tea, opera and unlock tests.
namespace economy_world {

// Owns `copies` copies of a core kind whose first copy carries `numbers`. Later copies carry other
// numbers of their own, which must not count.
inline void OwnCore(CoreEffectEnum kind, std::vector<int> numbers, int copies = 1) {
  auto& owned = BaseData::GameCoreHaveDic[kind];
  owned.clear();
  for (int i = 0; i < copies; ++i) {
    auto copy = std::make_shared<GameCoreEffectInst>();
    copy->CoreID = kind;
    copy->Level = 1;
    copy->EffectNum = numbers;
    if (i > 0)
      for (int& n : copy->EffectNum) n += 1000;
    owned.push_back(copy);
  }
}

inline void AddSkillRow(WarriorSkillEnum skill, std::vector<int> min, std::vector<int> up = {}) {
  auto row = std::make_shared<EffectSkillItem>();
  row->uniqueID = EnumToString(skill);
  row->EffectID = skill;
  row->EffectMinNumList = std::move(min);
  row->EffectUPNumList = up.empty() ? std::vector<int>(row->EffectMinNumList.size(), 0) : std::move(up);
  BaseData::GameEffectSkillDic.Set(skill, row);
}

// A run's card, also registered as owned (WarrCardBaseDic).
inline CardRef MakeCard(const std::string& id, std::vector<WarriorSkillEnum> skills = {}, int level = 0,
                        GameBaseOpearEnum opera = GameBaseOpearEnum::none) {
  auto card = std::make_shared<WarrBaseInfo>();
  card->uniqueID = id;
  card->SkinModelID = id + "-skin";
  card->WarrSkillTypeList = std::move(skills);
  card->SkillLevelNum = level;
  card->WarrOpearName = opera;
  BaseData::WarrCardBaseDic.Set(id, card);
  return card;
}

// A tea-shop upgrade in the catalogue, bought at `level` (0 = first purchase) unless level < 0.
inline void AddUpgrade(CapableItemEnum c, std::vector<int> min, std::vector<int> up, int level) {
  auto row = std::make_shared<CapableItem>();
  row->uniqueID = EnumToString(c);
  row->CapableID = c;
  row->EffectMinNumList = std::move(min);
  row->EffectUPNumList = std::move(up);
  BaseData::CapableItemDic.Set(c, row);
  if (level >= 0) BaseData::CapableActiveDic.Set(c, level);
}

}  // namespace economy_world

class EconomyTest : public StateTest {
 protected:
  // Back to the initial state with nothing owned (for tables of cases in one test).
  void ResetWorld() { BaseDataState::ResetToInitialValues(); }
};
