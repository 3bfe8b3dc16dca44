#pragma once

#include <string>
#include <tuple>

#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"

// One encyclopedia row, keyed by uniqueID (an opera name, a card id or a monster id by section).
struct GameBaikeItem {
  std::string uniqueID;
  std::string BaiKeName;
  std::string BaikeTypeString;
  std::string BaikeDes1;
  std::string BaikeDes2;
  GameBaikeTypeEnum BaikeType = GameBaikeTypeEnum::none;  // parsed from BaikeTypeString by InitData

  // Parses BaikeTypeString; throws std::invalid_argument naming the column and value.
  void InitData();

  static auto JsonFields() {
    using R = GameBaikeItem;
    return std::make_tuple(JsonKey("uniqueID", &R::uniqueID), JsonKey("BaiKeName", &R::BaiKeName),
                           JsonKey("BaikeTypeString", &R::BaikeTypeString), JsonKey("BaikeDes1", &R::BaikeDes1),
                           JsonKey("BaikeDes2", &R::BaikeDes2));
  }
};
