#pragma once

#include <string>
#include <vector>

// The data checker: loads every table through the game's own loaders and reports, by file, row and
// key, anything the rules would trip over. Needs a mounted file system (engine::FileSystem).

struct DataProblem {
  std::string file;  // "cn/corePart.json", relative to the data folder
  std::string row;   // the row's key, empty for the whole file
  std::string key;   // the JSON key, empty for the whole row
  std::string message;

  // file: row "X": key "Y": message
  std::string Text() const;
};

struct DataCheckReport {
  std::string language;
  std::vector<DataProblem> problems;

  bool Ok() const { return problems.empty(); }
  // One problem a line, each prefixed with the language.
  std::string Text() const;
  // True when some problem's text holds every given piece.
  bool Has(const std::vector<std::string>& pieces) const;
};

// Checks the data set with the overlays of language ("cn", "en", "trcn" or "jp"). The game state's
// tables are replaced by the loaded ones; the current language is restored afterwards.
DataCheckReport CheckGameData(const std::string& language);

// The four languages, base first.
const std::vector<std::string>& CheckedLanguages();
