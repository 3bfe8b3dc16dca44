#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/state/EnumTable.h"

// Parses an enum column of a monster, ability or debuff row; the error names the column and value.
template <class E>
E ParseMonsterColumn(std::string_view column, std::string_view text) {
  if (auto value = TryParseEnum<E>(text)) return *value;
  throw std::invalid_argument("column \"" + std::string(column) + "\": \"" + std::string(text) +
                              "\" is not a member of " + std::string(EnumTable<E>::typeName));
}
