/*
 * Parses a core row's text columns into enums and fills the numbers into core texts. FillCoreDes
 * is static and takes both text and numbers, so owned copies in GameCoreEffectInst share it.
 */
#include "game/state/records/GameCoreEffectBaseItem.h"

#include <cstddef>
#include <string>
#include <utility>

#include "game/state/TextFormat.h"
#include "game/state/records/TableColumnParse.h"

void GameCoreEffectBaseItem::InitData() {
  CoreID = ParseEnumColumn<CoreEffectEnum>("uniqueID", uniqueID);
  NeedOpear = ParseEnumColumn<GameBaseOpearEnum>("NeedOpearString", NeedOpearString);
  // Built aside and moved in last: a name that throws leaves SameCoreList unchanged, and a
  // repeated call replaces the list instead of appending to it.
  std::vector<CoreEffectEnum> same;
  same.reserve(SameCoreListStr.size());
  for (const std::string& name : SameCoreListStr) same.push_back(ParseEnumColumn<CoreEffectEnum>("SameCoreListStr", name));
  SameCoreList = std::move(same);
}

std::string GameCoreEffectBaseItem::EffDes() const { return FillCoreDes(CoreDes, EffectNum); }

std::string GameCoreEffectBaseItem::FillCoreDes(std::string des, const std::vector<int>& numbers) {
  static constexpr const char* placeholders[] = {"[num1]", "[num2]", "[num3]"};
  for (std::size_t i = 0; i < numbers.size() && i < std::size(placeholders); ++i)
    des = ReplaceAll(std::move(des), placeholders[i], std::to_string(numbers[i]));
  return des;
}
