/*
 * Builds the list of music pieces and sound effects from a JSON config and the game's data tables.
 * ReadClipList gathers the music, one piece per song, the fixed effects and the big-attack
 * effects, in that order, since the later steps check against names taken earlier. A table missing
 * from the data folder is replaced by a list in the config, and a note records which was used. Bad
 * input ends the whole read with a runtime_error that tells where the trouble is; no partial list
 * comes back.
 */
#include "ClipList.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace clips {
namespace {

using nlohmann::json;

// Mixes the name in byte by byte, with an xor and a multiplication that wraps at 64 bits. The same
// name gives the same seed on any machine, which std::hash does not promise. Reading the bytes as
// unsigned keeps the result independent of whether char is signed. Changing either constant
// changes the seeds of the clips.
std::uint64_t SeedOf(const std::string& name) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : name) h = (h ^ c) * 1099511628211ull;
  return h;
}

json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  try {
    return json::parse(in);
  } catch (const json::exception& e) {
    // The parser's own message does not know the file, so it is wrapped with the path in front.
    throw std::runtime_error(file.string() + ": not JSON: " + e.what());
  }
}

[[noreturn]] void Bad(const std::filesystem::path& file, const std::string& where, const std::string& why) {
  throw std::runtime_error(file.string() + ": " + where + ": " + why);
}

// find gives end() on a value that is not an object, so a number in place of a music entry also
// ends in this message.
std::string Text(const std::filesystem::path& file, const json& object, const std::string& key, const std::string& where) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_string()) Bad(file, where, "key \"" + key + "\" must be a text");
  return it->get<std::string>();
}

std::string ClipNameAt(const std::filesystem::path& file, const json& object, const std::string& key,
                       const std::string& where) {
  const std::string name = Text(file, object, key, where);
  if (!IsClipName(name)) Bad(file, where, "key \"" + key + "\": \"" + name + "\" is not a clip name");
  return name;
}

// Only an absent key takes the fallback; a key with a text or null is an error.
double Number(const std::filesystem::path& file, const json& object, const std::string& key, double fallback,
              const std::string& where) {
  auto it = object.find(key);
  if (it == object.end()) return fallback;
  if (!it->is_number()) Bad(file, where, "key \"" + key + "\" must be a number, not " + it->dump());
  return it->get<double>();
}

// Reads a style over the defaults of PieceStyle, then checks the ranges, so the defaults have to
// pass too. The limits themselves are allowed: a bpm of 30 or 240 is accepted.
PieceStyle StyleOf(const std::filesystem::path& file, const json& object, const std::string& name,
                   const std::string& where) {
  PieceStyle style;
  style.bpm = Number(file, object, "bpm", style.bpm, where);
  style.baseFreq = Number(file, object, "baseFreq", style.baseFreq, where);
  // The cast drops a fraction before the range check: 2.5 becomes 2.
  style.tonic = static_cast<int>(Number(file, object, "tonic", style.tonic, where));
  style.energy = Number(file, object, "energy", style.energy, where);
  style.minSeconds = Number(file, object, "minSeconds", 30, where);
  // The seed comes from the clip's name, so two songs that share a style still get different
  // seeds.
  style.seed = SeedOf(name);
  if (style.bpm < 30 || style.bpm > 240) Bad(file, where, "key \"bpm\": " + std::to_string(style.bpm) + " is outside 30..240");
  if (style.baseFreq < 80 || style.baseFreq > 1000) Bad(file, where, "key \"baseFreq\" is outside 80..1000");
  if (style.tonic < 0 || style.tonic > 4) Bad(file, where, "key \"tonic\" must be 0 to 4");
  if (style.minSeconds < 30) Bad(file, where, "key \"minSeconds\": a piece lasts at least 30 s");
  return style;
}

// The reference points into the object passed in, which must outlive it; a temporary must not be
// passed.
const json& ArrayAt(const std::filesystem::path& file, const json& object, const std::string& key) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_array()) Bad(file, "top level", "key \"" + key + "\" must be a list");
  return *it;
}

// The rows of a data table (a list of objects), or none when the table is not in the data folder.
std::optional<json> TableRows(const std::filesystem::path& file) {
  std::error_code ec;
  // Only an absent file, or one whose presence cannot be found out, counts as no table. A file
  // that is there but cannot be read or parsed is an error, not a reason to fall back.
  if (!std::filesystem::exists(file, ec)) return std::nullopt;
  json rows = ReadJson(file);
  if (!rows.is_array()) Bad(file, "top level", "a table is a list of rows");
  return rows;
}

}  // namespace

// Takes 1 to 64 ASCII letters, digits, "_", "-" and ".", with no dot in front: "drum-2.a" passes,
// "../drum" and ".drum" do not. Plain range tests keep the answer the same in any locale.
bool IsClipName(const std::string& name) {
  if (name.empty() || name.size() > 64 || name.front() == '.') return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '-' || c == '.';
    if (!ok) return false;
  }
  return true;
}

ClipList ReadClipList(const std::filesystem::path& configFile, const std::filesystem::path& dataFolder) {
  const json config = ReadJson(configFile);
  if (!config.is_object()) Bad(configFile, "top level", "must be an object");
  ClipList list;
  std::map<std::string, std::string> origin;  // clip name -> where it was named, to report repeats
  // Music, songs and effects share this one map, so a name may be used once across all of them.
  // The message gives both places.
  auto claim = [&](const std::string& name, const std::string& where) {
    auto [it, added] = origin.emplace(name, where);
    if (!added) throw std::runtime_error("clip name \"" + name + "\" repeats: " + it->second + " and " + where);
  };

  const json& music = ArrayAt(configFile, config, "music");
  for (std::size_t i = 0; i < music.size(); ++i) {
    const std::string where = "music[" + std::to_string(i) + "]";
    const std::string name = ClipNameAt(configFile, music[i], "name", where);
    claim(name, configFile.string() + " " + where);
    list.music.push_back({name, StyleOf(configFile, music[i], name, where)});
  }

  // One piece per song, in a style of the config's song styles picked by the song's place.
  const json& songStyles = ArrayAt(configFile, config, "songStyles");
  if (songStyles.empty()) Bad(configFile, "songStyles", "needs at least one style");
  const std::filesystem::path songFile = dataFolder / "cn" / "song.json";
  std::vector<std::pair<std::string, std::string>> songs;  // name, where
  if (auto rows = TableRows(songFile)) {
    for (std::size_t i = 0; i < rows->size(); ++i) {
      // Table rows are counted from 1 in messages, config entries from 0.
      const std::string where = "row " + std::to_string(i + 1);
      songs.emplace_back(ClipNameAt(songFile, (*rows)[i], "uniqueID", where), songFile.string() + " " + where);
    }
    list.notes.push_back("songs from " + songFile.string());
  } else {
    // Read only when the table is absent, so a config used with a full data folder can do without
    // this key.
    const json& fallback = ArrayAt(configFile, config, "songsWithoutTable");
    for (std::size_t i = 0; i < fallback.size(); ++i) {
      const std::string where = "songsWithoutTable[" + std::to_string(i) + "]";
      if (!fallback[i].is_string() || !IsClipName(fallback[i].get<std::string>()))
        Bad(configFile, where, fallback[i].dump() + " is not a clip name");
      songs.emplace_back(fallback[i].get<std::string>(), configFile.string() + " " + where);
    }
    list.notes.push_back("songs from the config (no " + songFile.string() + ")");
  }
  for (std::size_t i = 0; i < songs.size(); ++i) {
    claim(songs[i].first, songs[i].second);
    // Styles go round in turn: with three styles, songs 0 to 4 get 0, 1, 2, 0, 1. A song inserted
    // in the middle shifts the style of those after it but not their seeds.
    const std::string where = "songStyles[" + std::to_string(i % songStyles.size()) + "]";
    list.music.push_back({songs[i].first, StyleOf(configFile, songStyles[i % songStyles.size()], songs[i].first, where)});
  }

  const json& effects = ArrayAt(configFile, config, "effects");
  for (std::size_t i = 0; i < effects.size(); ++i) {
    const std::string where = "effects[" + std::to_string(i) + "]";
    const std::string name = ClipNameAt(configFile, effects[i], "name", where);
    claim(name, configFile.string() + " " + where);
    // The recipe is taken as any text; whether it exists is not checked here.
    list.effects.push_back({name, Text(configFile, effects[i], "recipe", where), SeedOf(name)});
  }

  // Big-attack effects: several warriors or monsters may share one, or use a fixed effect; a blank
  // cell names none. Only a name that is also music is a repeat.
  std::set<std::string> effectNames;
  // Starting with the fixed effects lets a table name one of them without adding it again or
  // counting as a repeat.
  for (const EffectClip& e : list.effects) effectNames.insert(e.name);
  struct Column {
    const char* file;
    const char* key;
    const char* fallbackKey;
  };
  // The two tables are looked up separately, so one can come from the data folder and the other
  // from the config.
  for (const Column& column : {Column{"warr2.json", "BigSfx", "warriorBigSfxWithoutTable"},
                               Column{"RoundMonster3.json", "MonBigSfx", "monsterBigSfxWithoutTable"}}) {
    const std::filesystem::path file = dataFolder / "cn" / column.file;
    std::vector<std::pair<std::string, std::string>> named;
    if (auto rows = TableRows(file)) {
      for (std::size_t i = 0; i < rows->size(); ++i) {
        const std::string where = "row " + std::to_string(i + 1);
        // contains is false for a value that is no object, so without this check such a row would
        // be skipped silently.
        if (!(*rows)[i].is_object()) Bad(file, where, "a row is an object");
        // contains has to come first: on this non-const row, [] would insert a missing key.
        if (!(*rows)[i].contains(column.key) || (*rows)[i][column.key] == "") continue;
        named.emplace_back(ClipNameAt(file, (*rows)[i], column.key, where), file.string() + " " + where);
      }
      list.notes.push_back(std::string(column.key) + " from " + file.string());
    } else {
      const json& fallback = ArrayAt(configFile, config, column.fallbackKey);
      for (std::size_t i = 0; i < fallback.size(); ++i) {
        const std::string where = std::string(column.fallbackKey) + "[" + std::to_string(i) + "]";
        if (!fallback[i].is_string() || !IsClipName(fallback[i].get<std::string>()))
          Bad(configFile, where, fallback[i].dump() + " is not a clip name");
        named.emplace_back(fallback[i].get<std::string>(), configFile.string() + " " + where);
      }
      list.notes.push_back(std::string(column.key) + " from the config (no " + file.string() + ")");
    }
    for (const auto& [name, where] : named) {
      // When two warriors name "roar", the first adds the clip and the second stops here. If
      // "roar" is also music, the insert succeeds and claim then throws.
      if (!effectNames.insert(name).second) continue;
      claim(name, where);
      list.effects.push_back({name, "bigattack", SeedOf(name)});
    }
  }
  return list;
}

}  // namespace clips
