#pragma once

// Where and why a data file's text is not JSON the game can use: the parser's line and column,
// and the row and key a second pass over the text can tell.

#include <cstddef>
#include <optional>
#include <string>

#include "game/state/JsonRecord.h"

struct JsonTextFault {
  std::size_t line = 0;                 // 1-based
  std::size_t column = 0;               // 1-based, in bytes
  std::optional<std::size_t> rowIndex;  // 0-based element of a top-level list
  std::string rowId;                    // that row's uniqueID when it came before the fault
  std::string key;                      // "Music", "UnLockInfo[1]"; empty at the top level
  std::string message;                  // the parser's, without its exception id

  // "line 3, column 20: row 2 (uniqueID "X"): key "K": message"
  std::string Text() const;
};

// The parsed text, or none with *fault filled. Every parser failure counts, a syntax error as much as
// a number too large for a double.
std::optional<ordered_json> TryParseJsonText(const std::string& text, JsonTextFault* fault);
