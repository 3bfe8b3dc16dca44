/*
 * Loads the JSON tables into memory and gives checked access to single fields of their rows. Load
 * runs each file through ReadTable, which throws unless it holds a JSON array, so callers can
 * iterate the tables directly. Text and Int then check one field at the moment it is used.
 */
#include "Tables.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {
namespace {

nlohmann::json ReadTable(const std::filesystem::path& file, std::vector<std::filesystem::path>& read) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // Recorded as soon as the file is open, in the order Load asks for them.
  read.push_back(file);
  // With exceptions off, a syntax error comes back as a discarded value, which lets the message
  // name the file.
  nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
  if (json.is_discarded()) throw std::runtime_error(file.string() + ": not valid JSON");
  if (!json.is_array()) throw std::runtime_error(file.string() + ": expected an array of rows");
  return json;
}

}  // namespace

Tables Tables::Load(const std::filesystem::path& dataDir) {
  Tables t;
  const std::filesystem::path cn = dataDir / "cn";
  t.warriors = ReadTable(cn / "warr2.json", t.read);
  t.operas = ReadTable(cn / "operalist.json", t.read);
  t.monsters = ReadTable(cn / "RoundMonster3.json", t.read);
  t.cores = ReadTable(cn / "corePart.json", t.read);
  t.buffs = ReadTable(cn / "gamebuff.json", t.read);
  t.capables = ReadTable(cn / "GameCapable.json", t.read);
  t.equipment = ReadTable(cn / "NeItem.json", t.read);
  t.formations = ReadTable(cn / "ChorusBlockingItem.json", t.read);
  return t;
}

std::string Text(const nlohmann::json& row, const char* key, const char* table) {
  auto it = row.find(key);
  if (it == row.end() || !it->is_string()) {
    // The id only serves the message, so a row without a text uniqueID is reported as "?" instead
    // of raising a second error.
    const std::string id =
        row.contains("uniqueID") && row["uniqueID"].is_string() ? row["uniqueID"].get<std::string>() : "?";
    throw std::runtime_error(std::string(table) + ": row \"" + id + "\" has no text \"" + key + "\"");
  }
  return it->get<std::string>();
}

// Accepts only numbers stored as integers: 3 passes, while 3.0 and "3" throw.
int Int(const nlohmann::json& row, const char* key, const char* table) {
  auto it = row.find(key);
  if (it == row.end() || !it->is_number_integer()) {
    const std::string id =
        row.contains("uniqueID") && row["uniqueID"].is_string() ? row["uniqueID"].get<std::string>() : "?";
    throw std::runtime_error(std::string(table) + ": row \"" + id + "\" has no whole number \"" + key + "\"");
  }
  return it->get<int>();
}

}  // namespace art
