#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/state/JsonRecord.h"

// One row of the older level list, keyed by LevelNum.
struct LevelInfo {
  std::string LevelID;
  std::string LevelName;  // shown on the older level buttons
  int LevelNum = 0;
  int MonNextTime = 0;
  int MonsterTotalNum = 0;
  std::string BossID;
  std::vector<std::string> MonsterList;

  static auto JsonFields() {
    using R = LevelInfo;
    return std::make_tuple(JsonKey("LevelID", &R::LevelID), JsonKey("LevelName", &R::LevelName),
                           JsonKey("LevelNum", &R::LevelNum), JsonKey("MonNextTime", &R::MonNextTime),
                           JsonKey("MonsterTotalNum", &R::MonsterTotalNum), JsonKey("BossID", &R::BossID),
                           JsonKey("MonsterList", &R::MonsterList));
  }
};
