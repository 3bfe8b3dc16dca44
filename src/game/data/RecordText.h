#pragma once

// Reading and writing the text of the settings and save records.

#include <memory>
#include <string>

#include "game/data/TableReading.h"

namespace record_text {

// Characters (code points) of a file's text: a text under 4 counts as no file at all.
std::size_t CharacterCount(const std::string& text);
inline constexpr std::size_t kShortestRecordText = 4;

// A file's text for one log line: control characters and bytes that are not UTF-8 escaped, and only
// the first kLoggedTextBytes of a longer text, followed by the file's size.
inline constexpr std::size_t kLoggedTextBytes = 4096;
std::string LogLineOf(const std::string& text);

// The record mapped from a JSON object text; DataFileError naming the file (and line or key).
template <class R>
std::shared_ptr<R> ParseRecord(const std::string& location, const std::string& text) {
  const ordered_json json = table_reading::ParseDataText(location, text);
  if (!json.is_object()) throw DataFileError(location + ": expected an object, found " + json.type_name());
  auto record = std::make_shared<R>();
  try {
    ReadRecord(json, *record);
  } catch (const JsonMappingError& e) {
    throw DataFileError(location + ": " + e.what());
  }
  return record;
}

// Compact JSON, keys in field order; a text that is not UTF-8 is written with replacement characters.
template <class R>
std::string RecordText(const R& record) {
  return WriteRecord(record).dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace record_text
