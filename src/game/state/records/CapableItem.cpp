/*
 * Parses a row's text ids into enums and fills its description with level values. InitData has to
 * run before GetCapableDes, because the bought level is looked up by CapableID, which stays none
 * until parsed.
 */
#include "game/state/records/CapableItem.h"

#include <cstdint>
#include <optional>

#include "game/state/BaseData.h"
#include "game/state/TextFormat.h"
#include "game/state/records/TableColumnParse.h"

void CapableItem::InitData() {
  EffectBuffID = ParseEnumColumn<GameMonsterBuffEnum>("EffectBuffIDString", EffectBuffIDString);
  CapableID = ParseEnumColumn<CapableItemEnum>("uniqueID", uniqueID);
}

namespace {

// "current->next" of number i, red then green; nothing when the row lacks the numbers it needs.
std::optional<std::string> CurrentToNext(const CapableItem& row, std::size_t i, const int* boughtLevel) {
  if (i >= row.EffectMinNumList.size()) return std::nullopt;
  std::int64_t min = row.EffectMinNumList[i];
  std::string current = "0";
  std::int64_t next = min;
  // A null level means not bought, which differs from level 0. With minimum 10 and step 5, null
  // gives 0->10, level 0 gives 10->15 and level 2 gives 20->25. The step list is needed only once
  // a level exists.
  if (boughtLevel) {
    if (i >= row.EffectUPNumList.size()) return std::nullopt;
    std::int64_t up = row.EffectUPNumList[i];
    current = std::to_string(min + up * *boughtLevel);
    next = min + up * (static_cast<std::int64_t>(*boughtLevel) + 1);
  }
  return "<color=#EF1818>" + current + "-></color><color=#AAC770>" + std::to_string(next) + "</color>";
}

}  // namespace

std::string CapableItem::GetCapableDes() const {
  const int* level = BaseData::CapableActiveDic.Find(CapableID);
  std::string des = CapableDes;
  if (auto v = CurrentToNext(*this, 0, level)) des = ReplaceAll(std::move(des), "[num1]", *v);
  if (auto v = CurrentToNext(*this, 1, level)) des = ReplaceAll(std::move(des), "[num2]", *v);
  return des;
}
