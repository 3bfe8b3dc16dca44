#pragma once

// How one table file becomes a table of BaseData, and how a language's copy lays its texts over it.
// Used by the loaders only.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OrderedDict.h"
#include "game/data/GameUtilTools.h"
#include "game/state/EnumTable.h"
#include "game/state/JsonRecord.h"

namespace table_reading {

// Parses a data file's text; any parser failure is a DataFileError naming the file, the line and
// column, and the row and key where they can be told.
ordered_json ParseDataText(const std::string& file, const std::string& text);

// The parsed base file: missing, unreadable, empty or malformed is a DataFileError naming it.
struct BaseFile {
  std::string location;
  ordered_json json;
};
BaseFile ReadBaseFile(const std::string& name);

// " (uniqueID "X")" when the row object carries one, for error lines.
std::string RowLabel(const ordered_json& row);
[[noreturn]] void FailRow(const std::string& file, std::size_t index, const ordered_json& row, const std::string& why);

template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_enum_v<K>) {
    return EnumToString(key);
  } else if constexpr (std::is_arithmetic_v<K>) {
    return std::to_string(key);
  } else {
    return std::string(key);
  }
}

template <class Row>
std::vector<std::shared_ptr<Row>> MapRows(const BaseFile& file) {
  if (!file.json.is_array())
    throw DataFileError(file.location + ": expected a list of rows, found " + file.json.type_name());
  std::vector<std::shared_ptr<Row>> rows;
  rows.reserve(file.json.size());
  for (std::size_t i = 0; i < file.json.size(); ++i) {
    const ordered_json& element = file.json[i];
    auto row = std::make_shared<Row>();
    try {
      ReadRecord(element, *row);
    } catch (const JsonMappingError& e) {
      FailRow(file.location, i, element, e.what());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

template <class Row, class Key>
struct TableRules {
  std::string file{};                      // relative to the data folder
  std::function<void(Row&)> prepare{};     // the per-row step; empty for none
  bool prepareAfterAdd = false;            // the warrior table adds a row, then prepares it
  std::function<Key(const Row&)> keyOf{};  // key of a prepared row
  std::function<void()> resetSideList{};   // a new empty side list beside the new table
  std::function<void(const std::shared_ptr<Row>&)> beforeAdd{};
  std::function<void(const std::shared_ptr<Row>&)> afterAdd{};
};

// Reads the base file, then puts a new empty table in place and fills it in file order. A failing
// row stops the load; the table keeps the rows added before it.
template <class Row, class Key, engine::DictOrder O>
void LoadTable(const TableRules<Row, Key>& rules, engine::OrderedDict<Key, std::shared_ptr<Row>, O>& table) {
  const BaseFile file = ReadBaseFile(rules.file);
  std::vector<std::shared_ptr<Row>> rows = MapRows<Row>(file);
  table = {};
  if (rules.resetSideList) rules.resetSideList();
  auto prepare = [&](std::size_t i, Row& row) {
    if (!rules.prepare) return;
    try {
      rules.prepare(row);
    } catch (const std::exception& e) {
      FailRow(file.location, i, file.json[i], e.what());
    }
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::shared_ptr<Row>& row = rows[i];
    if (!rules.prepareAfterAdd) prepare(i, *row);
    const Key key = rules.keyOf(*row);
    if (rules.beforeAdd) rules.beforeAdd(row);
    if (table.ContainsKey(key))
      throw DataFileError(file.location + ": row " + std::to_string(i + 1) + ": a second row with the key \"" +
                          KeyText(key) + "\"");
    table.Add(key, row);
    if (rules.prepareAfterAdd) prepare(i, *row);
    if (rules.afterAdd) rules.afterAdd(row);
  }
}

// The overlay of the current language, when there is one to read: its location and rows. A missing
// or blank file means no overlay.
std::optional<BaseFile> ReadOverlayFile(const std::string& nameInLanguageFolder);

template <class K>
std::optional<K> KeyFromId(const std::string& id) {
  if constexpr (std::is_enum_v<K>) {
    return TryParseEnum<K>(id);
  } else {
    return id;
  }
}

// Lays the overlay over the table: for each overlay row whose uniqueID names a row of the table, the
// listed fields that the overlay row carries replace the table row's (lists whole). Nothing else of
// the table changes; unknown ids are skipped.
template <class Row, class Key, engine::DictOrder O, class... Fields>
void ApplyOverlay(const std::string& fileInFolder, engine::OrderedDict<Key, std::shared_ptr<Row>, O>& table,
                  std::tuple<Fields...> fields) {
  std::optional<BaseFile> overlay = ReadOverlayFile(fileInFolder);
  if (!overlay) return;
  if (!overlay->json.is_array())
    throw DataFileError(overlay->location + ": expected a list of rows, found " + overlay->json.type_name());
  for (std::size_t i = 0; i < overlay->json.size(); ++i) {
    const ordered_json& element = overlay->json[i];
    if (!element.is_object()) FailRow(overlay->location, i, element, "expected an object");
    auto id = element.find("uniqueID");
    if (id == element.end() || !id->is_string()) continue;
    const std::optional<Key> key = KeyFromId<Key>(id->template get<std::string>());
    if (!key) continue;
    std::shared_ptr<Row>* target = table.Find(*key);
    if (!target || !*target) continue;
    Row staged = **target;  // all fields or none
    try {
      std::apply(
          [&](const auto&... field) {
            (
                [&] {
                  auto it = element.find(field.key);
                  if (it != element.end()) ReadValue(*it, staged.*(field.member), field.key);
                }(),
                ...);
          },
          fields);
    } catch (const JsonMappingError& e) {
      FailRow(overlay->location, i, element, e.what());
    }
    **target = std::move(staged);
  }
}

}  // namespace table_reading
