#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "game/state/EnumTable.h"
#include "game/state/Enums.h"

// Parsing of the text columns of table rows. Every error names the column and the value; the
// loader adds the file and the row.

template <class E>
E ParseEnumColumn(std::string_view column, std::string_view text) {
  if (auto value = TryParseEnum<E>(text)) return *value;
  throw std::invalid_argument("column \"" + std::string(column) + "\": \"" + std::string(text) +
                              "\" is not a member of " + std::string(EnumTable<E>::typeName));
}

// A decimal 32-bit integer, the whole text (an optional leading "-", then digits only).
int ParseIntColumn(std::string_view column, std::string_view text);

// The unlock rule of an equipment or formation row: the value is a number for the rules that count
// something (money, finished fights, finished runs) and 0 for the others, whose value text names an
// opera instead.
struct UnlockRule {
  WarrGameElementsUnlockEnum type = WarrGameElementsUnlockEnum::none;
  int value = 0;
};

UnlockRule ParseUnlockRule(std::string_view typeColumn, std::string_view typeText, std::string_view valueColumn,
                           std::string_view valueText);
