/*
 * Fills BaseData's static tables for the core tests. A RowSpec gathers the columns of a row,
 * AddRow turns it into a registered table row, and Own gains copies from the row of a kind,
 * calling AddRow when there is none. What they add stays in BaseData until the state is reset, so
 * calls within a test build on each other.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/state/BaseData.h"
#include "game/state/EnumTable.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "support/StateFixture.h"

// Builders for the core tests: table rows registered as the loader would, and owned copies gained
// through the real GetNewCoreInst.
namespace cores_test {

// A row to add: RowSpec(kind).Nums({50}).Same({kind}).Need(opera).Type(2).Des("...").
struct RowSpec {
  explicit RowSpec(CoreEffectEnum k) : kind(k) {}
  // Each setter returns the object itself, so a chain can start from a temporary and go straight
  // into AddRow, which copies what it needs before the temporary ends.
  RowSpec& Nums(std::vector<int> v) { numbers = std::move(v); return *this; }
  RowSpec& Ups(std::vector<int> v) { ups = std::move(v); return *this; }
  RowSpec& Need(GameBaseOpearEnum o) { needOpear = o; return *this; }
  RowSpec& Same(std::vector<CoreEffectEnum> v) { same = std::move(v); return *this; }
  RowSpec& Type(int t) { baseType = t; return *this; }
  RowSpec& Des(std::string d) { des = std::move(d); return *this; }

  CoreEffectEnum kind;
  std::vector<int> numbers;
  std::vector<int> ups;
  GameBaseOpearEnum needOpear = GameBaseOpearEnum::none;
  std::vector<CoreEffectEnum> same;
  int baseType = GameCoreEffectBaseItem::DrawableBaseType;
  std::string des;
};

// Names are written as text and parsed by InitData, the same step that rows read from JSON go
// through. CoreID is set there, so registering the row has to come after it.
inline std::shared_ptr<GameCoreEffectBaseItem> AddRow(const RowSpec& spec) {
  auto row = std::make_shared<GameCoreEffectBaseItem>();
  row->uniqueID = EnumToString(spec.kind);
  row->NeedOpearString = EnumToString(spec.needOpear);
  for (CoreEffectEnum s : spec.same) row->SameCoreListStr.push_back(EnumToString(s));
  row->CoreDes = spec.des;
  row->CoreMinName = "min-" + row->uniqueID;
  row->CoreBaseType = spec.baseType;
  row->EffectNum = spec.numbers;
  // Without given steps each number gets a zero step, so levelling a copy leaves its numbers
  // alone.
  row->EffectUpNum = spec.ups.empty() ? std::vector<int>(spec.numbers.size(), 0) : spec.ups;
  row->InitData();
  BaseData::GameCoreEffectBaseDic.Set(row->CoreID, row);
  // Adding a drawable kind twice puts it in the list twice, which doubles its weight in a draw.
  if (row->CoreBaseType == GameCoreEffectBaseItem::DrawableBaseType) BaseData::GetNewCoreRandList.push_back(row->CoreID);
  return row;
}

// Gains `copies` copies of a kind with the given first-level numbers (adding its row when missing).
inline std::vector<std::shared_ptr<GameCoreEffectInst>> Own(CoreEffectEnum kind, std::vector<int> numbers,
                                                            int copies = 1) {
  // An existing row wins: the numbers passed in are then ignored, so a test that wants other
  // numbers for the same kind must reset the state first.
  auto* found = BaseData::GameCoreEffectBaseDic.Find(kind);
  std::shared_ptr<GameCoreEffectBaseItem> row =
      found ? *found : AddRow(RowSpec(kind).Nums(std::move(numbers)).Type(0));
  std::vector<std::shared_ptr<GameCoreEffectInst>> gained;
  // Seat -1 leaves LastRunTime at 0, so no GameTimeController has to be registered. The copies
  // share the row but have lists of their own.
  for (int i = 0; i < copies; ++i) gained.push_back(BaseData::GetNewCoreInst(*row, -1));
  return gained;
}

}  // namespace cores_test
