#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "game/state/JsonRecord.h"
#include "game/state/records/RandomIdString.h"

// The settings file: machine-level choices kept between runs of the app. All values are texts except
// the unlock list; the keys are written in field order.
struct GameDataSet {
  std::string GameUniqueID = NewPlayerId();
  std::optional<std::string> VideoQuality;  // unused; written as null
  std::string ResolutionWidth = "1920";
  std::string ResolutionHeight = "1080";
  std::string Windows = "false";  // window mode
  std::string Languages = "cn";   // "cn", "en", "trcn" or "jp"
  std::string Voice = "0.5";      // effect volume, 0 to 1
  std::string Music = "0.5";      // music volume, 0 to 1
  std::vector<std::string> UnLockInfo{"1", "0", "0", "0", "0"};  // one unlock code per older level

  static auto JsonFields() {
    using R = GameDataSet;
    return std::make_tuple(JsonKey("GameUniqueID", &R::GameUniqueID), JsonKey("VideoQuality", &R::VideoQuality),
                           JsonKey("ResolutionWidth", &R::ResolutionWidth),
                           JsonKey("ResolutionHeight", &R::ResolutionHeight), JsonKey("Windows", &R::Windows),
                           JsonKey("Languages", &R::Languages), JsonKey("Voice", &R::Voice),
                           JsonKey("Music", &R::Music), JsonKey("UnLockInfo", &R::UnLockInfo));
  }
};
