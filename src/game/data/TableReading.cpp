/*
 * Turns data files into JSON for the table loaders and reports failures as DataFileError with the
 * file's location. Base and overlay reads take the same path: ReadDataFile, the read status, a
 * blank check, then ParseDataText. They differ in what absence means: a missing or blank base file
 * throws, while a missing or blank overlay is logged and gives no result.
 */
#include "game/data/TableReading.h"

#include <algorithm>
#include <cctype>

#include "game/data/JsonTextFault.h"

namespace table_reading {

namespace {

bool IsBlank(const std::string& text) {
  // Empty text counts as blank too, because all_of is true over an empty range. The character is
  // taken as unsigned because isspace is undefined for negative values, which bytes of UTF-8 text
  // can be.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

ordered_json ParseDataText(const std::string& file, const std::string& text) {
  JsonTextFault fault;
  std::optional<ordered_json> json = TryParseJsonText(text, &fault);
  if (!json) throw DataFileError(file + ": " + fault.Text());
  return std::move(*json);
}

BaseFile ReadBaseFile(const std::string& name) {
  DataFileText read = _GameUtilTools::ReadDataFile(name);
  switch (read.status) {
    case engine::ReadStatus::Ok: break;
    case engine::ReadStatus::Missing: throw DataFileError(read.location + ": the table file is missing");
    case engine::ReadStatus::Unreadable:
    case engine::ReadStatus::Refused: throw DataFileError(read.location + " cannot be read: " + read.error);
  }
  // Tested before parsing, so that a blank file gets this plain message and not a parser fault.
  if (IsBlank(read.text)) throw DataFileError(read.location + ": the table file is empty");
  return {read.location, ParseDataText(read.location, read.text)};
}

std::optional<BaseFile> ReadOverlayFile(const std::string& nameInLanguageFolder) {
  const std::optional<std::string> language = _GameUtilTools::OverlayLanguage();
  // Without an overlay language nothing is read or logged.
  if (!language) return std::nullopt;
  DataFileText read = _GameUtilTools::ReadDataFile(*language + "/" + nameInLanguageFolder);
  switch (read.status) {
    case engine::ReadStatus::Ok: break;
    case engine::ReadStatus::Missing:
      engine::Log::Info(read.location + ": no overlay, the table keeps its base texts");
      return std::nullopt;
    case engine::ReadStatus::Unreadable:
    case engine::ReadStatus::Refused: throw DataFileError(read.location + " cannot be read: " + read.error);
  }
  if (IsBlank(read.text)) {
    engine::Log::Info(read.location + ": empty overlay, the table keeps its base texts");
    return std::nullopt;
  }
  return BaseFile{read.location, ParseDataText(read.location, read.text)};
}

std::string RowLabel(const ordered_json& row) {
  if (!row.is_object()) return {};
  auto id = row.find("uniqueID");
  if (id == row.end() || !id->is_string()) return {};
  return " (uniqueID \"" + id->get<std::string>() + "\")";
}

// The index counts from 0 and the message from 1, so index 0 is reported as row 1.
void FailRow(const std::string& file, std::size_t index, const ordered_json& row, const std::string& why) {
  throw DataFileError(file + ": row " + std::to_string(index + 1) + RowLabel(row) + ": " + why);
}

}  // namespace table_reading
