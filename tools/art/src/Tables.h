#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// The game's tables as far as the pictures need them: ids, model names and Chinese names.
namespace art {

struct Tables {
  nlohmann::json warriors, operas, monsters, cores, buffs, capables, equipment, formations;
  std::vector<std::filesystem::path> read;  // every file read, for the build's dependency list

  // Reads "<dataDir>/cn/*.json"; throws std::runtime_error naming the file (and key) on bad input.
  static Tables Load(const std::filesystem::path& dataDir);
};

// A text field of a row; throws naming the table, the row and the key when it is missing.
std::string Text(const nlohmann::json& row, const char* key, const char* table);
int Int(const nlohmann::json& row, const char* key, const char* table);

}  // namespace art
