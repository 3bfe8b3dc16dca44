// TEMPORARY stand-in for the core rules while they are being written: owned cores are kept in a
// table of this test program. Remove this file once CoreRules.cpp and GameCoreEffectInst land, and
// make OwnCore fill BaseData::GameCoreHaveDic instead. Weak, so the real rules win at link time.
#include <utility>

#include "engine/core/OrderedDict.h"
#include "game/state/economy/EconomyWorld.h"

namespace {
struct Owned {
  std::vector<int> numbers;
  int copies = 0;
};
engine::OrderedDict<CoreEffectEnum, Owned> fakeCores;
}  // namespace

__attribute__((weak)) bool CoreRules::CheckCoreEffectActive(CoreEffectEnum eff) { return fakeCores.contains(eff); }

__attribute__((weak)) std::vector<int> CoreRules::GetCoreEffectNum(CoreEffectEnum eff) {
  const Owned* owned = fakeCores.Find(eff);
  if (!owned) return {};
  std::vector<int> n = owned->numbers;
  for (int& v : n) v *= owned->copies;
  return n;
}

void economy_world::OwnCore(CoreEffectEnum kind, std::vector<int> numbers, int copies) {
  fakeCores.Set(kind, Owned{std::move(numbers), copies});
}

void EconomyTest::SetUp() {
  StateTest::SetUp();
  fakeCores.Clear();
}

void EconomyTest::ResetWorld() {
  BaseDataState::ResetToInitialValues();
  fakeCores.Clear();
}

void EconomyTest::TearDown() {
  fakeCores.Clear();
  StateTest::TearDown();
}
