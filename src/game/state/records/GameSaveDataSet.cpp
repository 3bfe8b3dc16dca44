#include "game/state/records/GameSaveDataSet.h"

#include "engine/core/Log.h"

GameSaveDataSet::CapableLevels GameSaveDataSet::ToCapableActiveDic() const {
  CapableLevels levels;
  for (const auto& [name, level] : BuyTeaItemList) {
    if (auto item = TryParseEnum<CapableItemEnum>(name)) {
      // The first purchase is level 0; a level below it comes from an edited save and would price at 0.
      if (level < 0) {
        engine::Log::Warningf("BuyTeaItemList: \"{}\" has level {}, below 0; dropped", name, level);
        continue;
      }
      levels.Set(*item, level);
    } else {
      engine::Log::Warningf("BuyTeaItemList: \"{}\" names no tea-shop upgrade, skipped", name);
    }
  }
  return levels;
}

void GameSaveDataSet::FromCapableActiveDic(const CapableLevels& levels) {
  BuyTeaItemList.Clear();
  for (const auto& [item, level] : levels) BuyTeaItemList.Set(EnumToString(item), level);
}
