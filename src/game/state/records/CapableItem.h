#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"

// One tea-shop upgrade row, keyed by CapableID. Bought levels live in BaseData::CapableActiveDic.
struct CapableItem {
  std::string uniqueID;
  CapableItemEnum CapableID = CapableItemEnum::none;  // parsed from uniqueID by InitData
  int effectRare = 0;
  std::string CapableName;
  std::string CapableDes;
  int CapablePrice = 0;   // base price in tea
  int CapableActive = 0;  // 1: listed in the tea shop
  std::vector<int> EffectMinNumList;
  std::vector<int> EffectMaxNumList;
  std::vector<int> EffectUPNumList;
  std::string EffectBuffIDString;
  GameMonsterBuffEnum EffectBuffID = GameMonsterBuffEnum::none;  // parsed from EffectBuffIDString

  // Parses EffectBuffIDString and uniqueID; throws std::invalid_argument naming the column and value.
  void InitData();

  // CapableDes with the current and next-level values ("current->next") of the bought level.
  // A placeholder whose numbers the row lacks stays in the text.
  std::string GetCapableDes() const;

  static auto JsonFields() {
    using R = CapableItem;
    return std::make_tuple(JsonKey("uniqueID", &R::uniqueID), JsonKey("effectRare", &R::effectRare),
                           JsonKey("CapableName", &R::CapableName), JsonKey("CapableDes", &R::CapableDes),
                           JsonKey("CapablePrice", &R::CapablePrice), JsonKey("CapableActive", &R::CapableActive),
                           JsonKey("EffectMinNumList", &R::EffectMinNumList),
                           JsonKey("EffectMaxNumList", &R::EffectMaxNumList),
                           JsonKey("EffectUPNumList", &R::EffectUPNumList),
                           JsonKey("EffectBuffIDString", &R::EffectBuffIDString));
  }
};
