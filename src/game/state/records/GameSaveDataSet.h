#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/OrderedDict.h"
#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"
#include "game/state/records/RandomIdString.h"

// The save file: progress kept between runs. Level, experience and tea are decimal texts; the keys
// are written in field order.
struct GameSaveDataSet {
  // Bought tea-shop upgrades by CapableItemEnum member name: 0 after the first purchase.
  using TeaItemLevels = engine::OrderedDict<std::string, int>;
  using CapableLevels = engine::OrderedDict<CapableItemEnum, int>;

  static constexpr int LeadSlotCount = 10;

  std::string GameUniqueID = NewPlayerId();
  std::string GameLevel = "1";
  std::string GameExp = "0";
  std::string GameGold = "0";  // tea
  int SaveVersion = 1;         // a new record is upgraded to the current version at its next load
  int FinishGameNum = 0;       // finished runs
  std::vector<int> FinishDifficultyList = std::vector<int>(LeadSlotCount, -1);  // per lead slot, -1 none
  TeaItemLevels BuyTeaItemList;

  // The bought levels by member, in the list's order. A name that is no upgrade is skipped with a
  // warning, so one bad entry never costs the player the others.
  CapableLevels ToCapableActiveDic() const;
  // Replaces the list with the given levels, by member name, in their order.
  void FromCapableActiveDic(const CapableLevels& levels);

  static auto JsonFields() {
    using R = GameSaveDataSet;
    return std::make_tuple(JsonKey("GameUniqueID", &R::GameUniqueID), JsonKey("GameLevel", &R::GameLevel),
                           JsonKey("GameExp", &R::GameExp), JsonKey("GameGold", &R::GameGold),
                           JsonKey("SaveVersion", &R::SaveVersion), JsonKey("FinishGameNum", &R::FinishGameNum),
                           JsonKey("FinishDifficultyList", &R::FinishDifficultyList),
                           JsonKey("BuyTeaItemList", &R::BuyTeaItemList));
  }
};
