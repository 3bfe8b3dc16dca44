#pragma once

#include <string>
#include <tuple>

#include "game/state/JsonRecord.h"

// One song of the song player, keyed by uniqueID (also the clip's name in the music archive).
struct GameSongItem {
  std::string uniqueID;
  std::string SongName;
  std::string SongSubName;

  static auto JsonFields() {
    using R = GameSongItem;
    return std::make_tuple(JsonKey("uniqueID", &R::uniqueID), JsonKey("SongName", &R::SongName),
                           JsonKey("SongSubName", &R::SongSubName));
  }
};
