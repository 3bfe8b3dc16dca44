#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "game/state/Enums.h"
#include "game/state/JsonRecord.h"

// One row of the core table, keyed by CoreID. Rows with CoreBaseType 1 can be drawn as offers.
struct GameCoreEffectBaseItem {
  std::string uniqueID;
  CoreEffectEnum CoreID = CoreEffectEnum::none;  // parsed from uniqueID
  std::string NeedOpearString;
  GameBaseOpearEnum NeedOpear = GameBaseOpearEnum::none;  // parsed; none: any lead may get the core
  std::string CoreDes;
  std::string CoreMinName;
  std::string EffectMoreAtti;  // copied into each owned core, read by nothing
  int CoreBaseType = 0;
  int CoreRare = 0;
  int CorePrice = 0;
  std::vector<int> EffectNum;    // the numbers at level 1
  std::vector<int> EffectUpNum;  // added to each number per level
  std::vector<std::string> SameCoreListStr;
  std::vector<CoreEffectEnum> SameCoreList;  // parsed; naming the row's own kind keeps it out of draws

  static constexpr int DrawableBaseType = 1;

  // Parses uniqueID, NeedOpearString and SameCoreListStr; throws std::invalid_argument naming the
  // column and value.
  void InitData();

  // CoreDes with the first-level numbers.
  std::string EffDes() const;

  // CoreDes with [num1], [num2], [num3] replaced by the numbers given, in plain decimal. A placeholder
  // without a number stays in the text.
  static std::string FillCoreDes(std::string des, const std::vector<int>& numbers);

  static auto JsonFields() {
    using R = GameCoreEffectBaseItem;
    return std::make_tuple(JsonKey("uniqueID", &R::uniqueID), JsonKey("NeedOpearString", &R::NeedOpearString),
                           JsonKey("CoreDes", &R::CoreDes), JsonKey("CoreMinName", &R::CoreMinName),
                           JsonKey("EffectMoreAtti", &R::EffectMoreAtti), JsonKey("CoreBaseType", &R::CoreBaseType),
                           JsonKey("CoreRare", &R::CoreRare), JsonKey("CorePrice", &R::CorePrice),
                           JsonKey("EffectNum", &R::EffectNum), JsonKey("EffectUpNum", &R::EffectUpNum),
                           JsonKey("SameCoreListStr", &R::SameCoreListStr));
  }
};
