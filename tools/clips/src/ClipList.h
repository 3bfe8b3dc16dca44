#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Compose.h"

namespace clips {

struct MusicClip {
  std::string name;
  PieceStyle style;
};

struct EffectClip {
  std::string name;
  std::string recipe;
  std::uint64_t seed = 1;
};

struct ClipList {
  std::vector<MusicClip> music;
  std::vector<EffectClip> effects;
  std::vector<std::string> notes;  // where names came from, for the build log
};

// The clips to make: the fixed pieces and effects of the config file, one piece per song of the song
// table and one effect per big-attack effect the warrior and monster tables name (each table read
// from the data folder when it is there, else the config's stand-in list). Throws std::runtime_error
// naming the file, key and value on bad input, and when a clip name repeats.
ClipList ReadClipList(const std::filesystem::path& configFile, const std::filesystem::path& dataFolder);

// A clip name is one archive entry: letters, digits, '_', '-' and '.', not starting with '.'.
bool IsClipName(const std::string& name);

}  // namespace clips
