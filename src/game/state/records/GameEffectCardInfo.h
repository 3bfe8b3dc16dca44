#pragma once

#include <string>
#include <tuple>

#include "game/state/JsonRecord.h"

// An effect card of the older card box; its dictionary is never filled.
struct GameEffectCardInfo {
  std::string CardID;
  std::string CardName;
  std::string EffectToID;
  int EffectNum = 0;

  static auto JsonFields() {
    using R = GameEffectCardInfo;
    return std::make_tuple(JsonKey("CardID", &R::CardID), JsonKey("CardName", &R::CardName),
                           JsonKey("EffectToID", &R::EffectToID), JsonKey("EffectNum", &R::EffectNum));
  }
};
