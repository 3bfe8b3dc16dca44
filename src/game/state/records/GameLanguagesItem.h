#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "game/state/JsonRecord.h"

// One row of the language table, keyed by uniqueID. A column absent from the row is none; the
// language code is the column's name.
struct GameLanguagesItem {
  std::string uniqueID;
  std::optional<std::string> cn;
  std::optional<std::string> en;
  std::optional<std::string> kor;  // no language code selects it
  std::optional<std::string> jp;
  std::optional<std::string> trcn;

  // The column named `name`: none when the row lacks it or no column has that name.
  std::optional<std::string> getMyValue(std::string_view name) const;

  static auto JsonFields() {
    using R = GameLanguagesItem;
    return std::make_tuple(JsonKey("uniqueID", &R::uniqueID), JsonKey("cn", &R::cn), JsonKey("en", &R::en),
                           JsonKey("kor", &R::kor), JsonKey("jp", &R::jp), JsonKey("trcn", &R::trcn));
  }
};
