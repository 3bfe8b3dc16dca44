#pragma once

#include <string>

#include "game/state/Enums.h"

// Display texts of a few enums, through the language table. A value without a text id gives the
// member's own name (or its number when it names no member).
struct EnumExtensions {
  EnumExtensions() = delete;

  static std::string ToChinese(GameWarrOpearEnum value);
  static std::string OpearToChinese(GameBaseOpearEnum value);
  static std::string ToChinese(DamageTypeEnum value);
  static std::string ToChinese(WarrOneInfoTypeEnum value);
};
