/*
 * Checks how GetNewCore picks a kind from GetNewCoreRandList. It draws a random index, rejects
 * kinds that list themselves, need another opera or have no row, and tries again up to a bound.
 * Tests build the table and the list through AddRow or overwrite the list directly, then seed the
 * generator and compare the draws. DrawableCoreKinds reports the kinds that can pass, and when
 * there are none the draw gives C::none and logs a warning.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/state/cores/CoreWorld.h"

using namespace cores_test;
using C = CoreEffectEnum;
using O = GameBaseOpearEnum;

namespace {

class CoreDraw : public StateTest {
 protected:
  // Counts how often each kind comes up. A kind that was never drawn has no entry at all, which
  // the callers rely on when they test for absence.
  std::map<C, int> Draw(int times) {
    std::map<C, int> seen;
    for (int i = 0; i < times; ++i) ++seen[BaseData::GetNewCore()];
    return seen;
  }
};

TEST_F(CoreDraw, ExcludedKindsAreNeverDrawnAndTheOthersAre) {
  AddRow(RowSpec(C::UPCoreHP1).Nums({50}));
  AddRow(RowSpec(C::UPCoreHP2).Nums({50}).Same({C::UPCoreHP2}));  // lists itself
  AddRow(RowSpec(C::UPCoreHP3).Nums({50}).Same({C::UPCoreHP1}));  // lists another kind only
  AddRow(RowSpec(C::DodgeUP1).Nums({5}).Need(O::zhameian));
  AddRow(RowSpec(C::DodgeUP2).Nums({5}).Type(2));  // in the table, not in the draw list

  for (O lead : {O::none, O::nezhanaohai, O::zhameian}) {
    BaseData::NowGameBaseOpear = lead;
    // Seeding again for each lead gives a repeatable sequence, so the checks on what was drawn
    // cannot fail by chance from one run to the next.
    engine::Random::Seed(7);
    std::map<C, int> seen = Draw(3000);
    // Absence is tested with count() because operator[] would insert the kind with a zero.
    EXPECT_EQ(seen.count(C::UPCoreHP2), 0u);
    EXPECT_EQ(seen.count(C::DodgeUP2), 0u);
    EXPECT_EQ(seen.count(C::none), 0u);
    EXPECT_GT(seen[C::UPCoreHP1], 0);
    EXPECT_GT(seen[C::UPCoreHP3], 0);
    EXPECT_EQ(seen.count(C::DodgeUP1) != 0, lead == O::zhameian) << EnumToString(lead);
  }
}

TEST_F(CoreDraw, OwnedKindsCanComeAgain) {
  AddRow(RowSpec(C::UPCoreHP1).Nums({50}));
  // Own finds the row added above and gains a copy of it. As this is the sole kind in the list, a
  // rule that skipped owned kinds would have to return none.
  Own(C::UPCoreHP1, {50});
  EXPECT_EQ(BaseData::GetNewCore(), C::UPCoreHP1);
}

TEST_F(CoreDraw, TheSeededDrawRepeats) {
  for (C kind : {C::UPCoreHP1, C::UPCoreHP2, C::UPCoreHP3, C::DodgeUP1, C::DodgeUP2}) AddRow(RowSpec(kind).Nums({1}));
  engine::Random::Seed(99);
  std::vector<C> first;
  for (int i = 0; i < 20; ++i) first.push_back(BaseData::GetNewCore());
  // The same seed repeats the draws only because the table, the list and the lead are unchanged;
  // the copies of a draw are not gained here.
  engine::Random::Seed(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(BaseData::GetNewCore(), first[static_cast<std::size_t>(i)]);
}

TEST_F(CoreDraw, EachTryDrawsOneListIndexAndRejectsUntilAKindPasses) {
  // Rejected entries at the front and the back, and a repeated entry that weighs twice: every try is
  // one uniform index over the whole list, so the sequence and the generator afterwards are exactly
  // those of drawing indices by hand.
  AddRow(RowSpec(C::UPCoreHP2).Nums({1}).Same({C::UPCoreHP2}));
  AddRow(RowSpec(C::UPCoreHP1).Nums({1}));
  AddRow(RowSpec(C::DodgeUP1).Nums({1}).Need(O::zhameian));
  AddRow(RowSpec(C::UPCoreHP3).Nums({1}));
  // Replaces the list that AddRow built, while the rows stay in the table for the exclusion rules.
  BaseData::GetNewCoreRandList = {C::UPCoreHP2, C::UPCoreHP1, C::DodgeUP1, C::UPCoreHP1, C::UPCoreHP3, C::UPCoreHP2};
  const std::vector<C> list = BaseData::GetNewCoreRandList;
  const int size = static_cast<int>(list.size());
  for (O lead : {O::none, O::zhameian}) {
    BaseData::NowGameBaseOpear = lead;
    engine::Random::Seed(2024);
    std::vector<C> drawn;
    for (int i = 0; i < 200; ++i) drawn.push_back(BaseData::GetNewCore());
    // One further number acts as a fingerprint of the generator: it matches below only if both
    // sides used up equally many random numbers.
    const int after = engine::Random::Range(0, 1000000);

    engine::Random::Seed(2024);
    std::map<C, int> counts;
    for (int i = 0; i < 200; ++i) {
      C kind = C::none;
      // Repeats the draw by hand: UPCoreHP2 lists itself and is always rejected, while DodgeUP1
      // passes for zhameian only. Rejected indices use up a number too. With lead none three
      // entries can pass, two of them UPCoreHP1, so it comes up in about two thirds of the draws.
      do {
        kind = list[static_cast<std::size_t>(engine::Random::Range(0, size))];
      } while (kind == C::UPCoreHP2 || (kind == C::DodgeUP1 && lead != O::zhameian));
      // Stops at the first difference, since later draws would no longer be comparable.
      ASSERT_EQ(drawn[static_cast<std::size_t>(i)], kind) << "draw " << i << " lead " << EnumToString(lead);
      ++counts[kind];
    }
    EXPECT_EQ(engine::Random::Range(0, 1000000), after) << "a different number of tries";
    EXPECT_GT(counts[C::UPCoreHP1], counts[C::UPCoreHP3]);  // two entries against one
  }
}

TEST_F(CoreDraw, NothingDrawableGivesNoneAndAWarningWithoutHanging) {
  // A named way to leave nothing drawable. The lambdas capture nothing, so they convert to plain
  // function pointers.
  struct World {
    const char* name;
    void (*build)();
  };
  const World worlds[] = {
      {"empty list", [] {}},
      {"kinds without rows", [] { BaseData::GetNewCoreRandList = {C::UPCoreHP1, C::DodgeUP1}; }},
      {"none in the list", [] { BaseData::GetNewCoreRandList = {C::none}; }},
      {"every kind lists itself",
       [] {
         AddRow(RowSpec(C::UPCoreHP1).Nums({1}).Same({C::UPCoreHP1}));
         AddRow(RowSpec(C::UPCoreHP2).Nums({1}).Same({C::UPCoreHP1, C::UPCoreHP2}));
       }},
      {"every kind for another opera",
       [] {
         BaseData::NowGameBaseOpear = O::nezhanaohai;
         AddRow(RowSpec(C::UPCoreHP1).Nums({1}).Need(O::zhameian));
       }},
  };
  for (const World& w : worlds) {
    BaseDataState::ResetToInitialValues();
    // Builds after the reset, which would otherwise wipe the world, and before the log capture, so
    // that the captured text comes from the draw.
    w.build();
    engine::LogCapture log;
    EXPECT_EQ(BaseData::GetNewCore(), C::none) << w.name;
    EXPECT_TRUE(log.Contains("GetNewCore: no core can be drawn")) << w.name;
    EXPECT_TRUE(BaseData::DrawableCoreKinds().empty()) << w.name;
  }
}

TEST_F(CoreDraw, ARareDrawableEntryIsStillFoundWithinTheBound) {
  // One drawable entry among many excluded ones: the bounded loop hands over to a direct pick.
  AddRow(RowSpec(C::UPCoreHP2).Nums({1}).Same({C::UPCoreHP2}));
  // assign replaces the whole list, so the drawable kind has to be added afterwards. It then
  // stands last, and a single try finds it with a chance of 1 in 200001.
  BaseData::GetNewCoreRandList.assign(200000, C::UPCoreHP2);
  AddRow(RowSpec(C::UPCoreHP1).Nums({1}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(BaseData::GetNewCore(), C::UPCoreHP1);
}

TEST_F(CoreDraw, DrawableKindsAreDistinctInListOrder) {
  AddRow(RowSpec(C::DodgeUP1).Nums({1}));
  AddRow(RowSpec(C::UPCoreHP2).Nums({1}).Same({C::UPCoreHP2}));
  AddRow(RowSpec(C::UPCoreHP1).Nums({1}));
  // Makes the list DodgeUP1, UPCoreHP2, UPCoreHP1, DodgeUP1. The repeat is dropped in favour of
  // its first place, and UPCoreHP2 is left out because it lists itself.
  BaseData::GetNewCoreRandList.push_back(C::DodgeUP1);
  EXPECT_EQ(BaseData::DrawableCoreKinds(), (std::vector<C>{C::DodgeUP1, C::UPCoreHP1}));
}

}  // namespace
