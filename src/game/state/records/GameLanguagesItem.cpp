/*
 * Finds a row's text by language code through a table of member pointers.
 */
#include "game/state/records/GameLanguagesItem.h"

#include <utility>

std::optional<std::string> GameLanguagesItem::getMyValue(std::string_view name) const {
  using Column = std::optional<std::string> GameLanguagesItem::*;
  // The text columns only: the row's id is no language.
  static constexpr std::pair<std::string_view, Column> columns[] = {
      {"cn", &GameLanguagesItem::cn},   {"en", &GameLanguagesItem::en},     {"kor", &GameLanguagesItem::kor},
      {"jp", &GameLanguagesItem::jp},   {"trcn", &GameLanguagesItem::trcn},
  };
  // A known column absent from this row also gives nullopt, so callers cannot tell it from an
  // unknown name.
  for (const auto& [columnName, member] : columns)
    if (columnName == name) return this->*member;
  return std::nullopt;
}
