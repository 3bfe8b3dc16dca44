/*
 * Builds table rows straight in BaseData for the opera and unlock tests, without reading any JSON.
 * AddOpera fills the opera table, and a Rule can be turned into an equipment row, a formation row
 * or both, so that the two lists can be tested against the same conditions. The rows go into
 * global state, so a test must reset or clear it before building another set.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/state/economy/EconomyWorld.h"
#include "game/state/records/ChorusBlockingItem.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/GameOperaItem.h"
#include "game/state/records/GameSaveDataSet.h"

namespace opera_world {

inline void AddOpera(GameWarrOpearEnum opera, const std::string& principal, std::vector<std::string> cast,
                     const std::string& skin) {
  auto row = std::make_shared<GameOperaItem>();
  // The enum's own name serves as the id, while the table is keyed by the enum value.
  row->uniqueID = EnumToString(opera);
  row->OperaID = opera;
  row->OpearCoreWarrID = principal;
  row->OpearWarrList = std::move(cast);
  row->OperaSkinModelID = skin;
  BaseData::GameOperaDic.Set(opera, row);
}

struct Rule {
  WarrGameElementsUnlockEnum type;
  std::string value;  // as in the table: an opera name or a number
};

inline int CountingValue(const Rule& r) {
  switch (r.type) {
    case WarrGameElementsUnlockEnum::money:
    case WarrGameElementsUnlockEnum::finishTurn:
    case WarrGameElementsUnlockEnum::finishGame:
      // Throws when the text is not a number, so a counting rule needs a numeric value.
      return std::stoi(r.value);
    default:
      // Rules of other types, such as an opera name, carry no number and must not reach stoi.
      return 0;
  }
}

inline void AddEquipmentRow(const Rule& r) {
  auto row = std::make_shared<GameNeEquieItem>();
  // The number comes from the list's size before the push, so ids start at Ne1 and follow the row
  // order.
  row->uniqueID = "Ne" + std::to_string(BaseData::GameNeEquieItemList.size() + 1);
  row->UnlockType = r.type;
  // Type and value are stored both as table text and in parsed form, because no parsing step runs
  // on rows built here.
  row->UnlockTypeString = EnumToString(r.type);
  row->UnlockValueString = r.value;
  row->UnlockValue = CountingValue(r);
  BaseData::GameNeEquieItemList.push_back(row);
}

inline void AddFormationRow(const Rule& r) {
  auto row = std::make_shared<ChorusBlockingItem>();
  row->uniqueID = "Bao" + std::to_string(BaseData::ChorusBlockingItemList.size() + 1);
  row->UnlockType = r.type;
  row->ChorusBlockingUnlockTypeString = EnumToString(r.type);
  row->ChorusBlockingUnlockValueString = r.value;
  row->UnlockValue = CountingValue(r);
  BaseData::ChorusBlockingItemList.push_back(row);
}

}  // namespace opera_world
