/*
 * Describes one board level as plain data and maps it to JSON keys, with no parsing step after
 * loading. The fields are those of LevelInfo plus GamePoint.
 */
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/state/JsonRecord.h"

// One board level, keyed by LevelNum. The run's monsters follow fixed keys, not MonsterList.
struct GroudLevelInfo {
  std::string LevelID;
  std::string LevelName;
  int LevelNum = 0;
  int MonNextTime = 0;
  int MonsterTotalNum = 0;
  int GamePoint = 0;
  std::string BossID;
  std::vector<std::string> MonsterList;

  static auto JsonFields() {
    using R = GroudLevelInfo;
    // Each key is tied to its member by hand, so a field added above is not mapped until it is
    // listed here.
    return std::make_tuple(JsonKey("LevelID", &R::LevelID), JsonKey("LevelName", &R::LevelName),
                           JsonKey("LevelNum", &R::LevelNum), JsonKey("MonNextTime", &R::MonNextTime),
                           JsonKey("MonsterTotalNum", &R::MonsterTotalNum), JsonKey("GamePoint", &R::GamePoint),
                           JsonKey("BossID", &R::BossID), JsonKey("MonsterList", &R::MonsterList));
  }
};
