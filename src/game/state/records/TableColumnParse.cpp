/*
 * Converts text cells of table rows into numbers and unlock rules, throwing on text that does not
 * fit.
 */
#include "game/state/records/TableColumnParse.h"

#include <charconv>

int ParseIntColumn(std::string_view column, std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // "12a" yields 12 but stops short of the end, and 2147483648 sets ec; both are refused.
  if (text.empty() || ec != std::errc{} || ptr != end)
    throw std::invalid_argument("column \"" + std::string(column) + "\": \"" + std::string(text) +
                                "\" is not a 32-bit integer");
  return value;
}

UnlockRule ParseUnlockRule(std::string_view typeColumn, std::string_view typeText, std::string_view valueColumn,
                           std::string_view valueText) {
  UnlockRule rule;
  rule.type = ParseEnumColumn<WarrGameElementsUnlockEnum>(typeColumn, typeText);
  switch (rule.type) {
    case WarrGameElementsUnlockEnum::money:
    case WarrGameElementsUnlockEnum::finishTurn:
    case WarrGameElementsUnlockEnum::finishGame:
      rule.value = ParseIntColumn(valueColumn, valueText);
      break;
    // The value text is not parsed here, so an opera name in that column raises no error.
    default:
      rule.value = 0;
      break;
  }
  return rule;
}
