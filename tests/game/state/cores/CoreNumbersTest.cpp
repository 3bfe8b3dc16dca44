/*
 * Follows a core copy from gaining through levelling to removal and checks the numbers it lends to
 * the rules. GetNewCoreInst copies a table row into a new instance and files it in GameCoreHaveDic
 * under its kind. Effects then read the first copy's numbers times the number of copies, so the
 * first copy's level counts and a later one's does not. UpCoreLevel and RemoveCore work on the
 * single copy.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/state/GameTimeController.h"
#include "game/state/cores/CoreWorld.h"

using namespace cores_test;
using C = CoreEffectEnum;

namespace {

class CoreNumbers : public StateTest {};

TEST_F(CoreNumbers, AKindNotOwnedHasNoNumbers) {
  EXPECT_FALSE(BaseData::CheckCoreEffectActive(C::UPCoreHP1));
  EXPECT_TRUE(BaseData::GetCoreEffectNum(C::UPCoreHP1).empty());
  EXPECT_FALSE(BaseData::OwnedCoreNum(C::UPCoreHP1).has_value());
  // An emptied list (nothing left in it) owns nothing either.
  BaseData::GameCoreHaveDic[C::UPCoreHP1];
  EXPECT_FALSE(BaseData::CheckCoreEffectActive(C::UPCoreHP1));
}

TEST_F(CoreNumbers, TheFirstCopysNumbersCountOncePerCopy) {
  struct Case {
    int copies;
    std::vector<int> expected;
  };
  for (const Case& c : {Case{1, {50, 7}}, Case{2, {100, 14}}, Case{3, {150, 21}}}) {
    BaseDataState::ResetToInitialValues();
    // Own returns the very objects held in GameCoreHaveDic, so changing them here changes what the
    // rules read.
    auto copies = Own(C::TimeReduceCoreHP, {50, 7}, c.copies);
    // Later copies carry numbers of their own, which must not count.
    for (std::size_t i = 1; i < copies.size(); ++i) copies[i]->EffectNum = {999, 999};
    EXPECT_TRUE(BaseData::CheckCoreEffectActive(C::TimeReduceCoreHP));
    EXPECT_EQ(BaseData::GetCoreEffectNum(C::TimeReduceCoreHP), c.expected) << c.copies;
    EXPECT_EQ(BaseData::OwnedCoreNum(C::TimeReduceCoreHP, 1), c.expected[1]);
    // An index past the numbers gives 0 as long as the kind is owned; for a kind not owned the
    // result is empty.
    EXPECT_EQ(BaseData::OwnedCoreNum(C::TimeReduceCoreHP, 5), 0);  // past the list: 0
  }
}

TEST_F(CoreNumbers, TwoHeartCoresRaiseTheHeartByTheFirstCopysLevelledNumberTwice) {
  // Taken before the cores are gained, because the total already includes what they add.
  const int base = BaseData::MidHeartTotalMaxNum();
  auto copies = Own(C::UPCoreHP1, {50}, 2);
  EXPECT_EQ(BaseData::MidHeartTotalMaxNum(), base + 100);
  // Own's rows have zero steps, so each copy gets its step by hand before it is levelled.
  copies[0]->EffectUpNum = {10};
  copies[1]->EffectUpNum = {30};
  copies[0]->UpCoreLevel();  // 60
  copies[1]->UpCoreLevel();  // 80: a later copy's level changes no effect
  EXPECT_EQ(copies[1]->EffectNum, std::vector<int>{80});
  // 2 x 60 = 120. Summing the copies' own numbers would give 60 + 80 = 140.
  EXPECT_EQ(BaseData::MidHeartTotalMaxNum(), base + 120);
}

TEST_F(CoreNumbers, AGainedCopyHasItsOwnListsLevelOneAndLogsItsKind) {
  auto row = AddRow(RowSpec(C::UPCoreHP1).Nums({50, 2}).Ups({5, 1}).Des("心+[num1]"));
  row->CoreMinName = "护心";
  row->EffectMoreAtti = "more";
  engine::LogCapture log;
  auto copy = BaseData::GetNewCoreInst(*row, -1);
  ASSERT_TRUE(copy);
  EXPECT_TRUE(log.Contains("add core=UPCoreHP1护心"));
  EXPECT_EQ(copy->CoreID, C::UPCoreHP1);
  EXPECT_EQ(copy->CoreDes, "心+[num1]");
  EXPECT_EQ(copy->CoreMinName, "护心");
  EXPECT_EQ(copy->EffectMoreAtti, "more");
  EXPECT_EQ(copy->Level, 1);
  EXPECT_EQ(copy->SitSeason, -1);
  EXPECT_EQ(copy->LastRunTime, 0);
  ASSERT_EQ(BaseData::GameCoreHaveDic.at(C::UPCoreHP1).size(), 1u);
  // The returned pointer and the stored one are the same object, so levelling the copy is seen by
  // the rules.
  EXPECT_EQ(BaseData::GameCoreHaveDic.at(C::UPCoreHP1)[0], copy);

  copy->UpCoreLevel();
  EXPECT_EQ(copy->EffectNum, (std::vector<int>{55, 3}));
  EXPECT_EQ(row->EffectNum, (std::vector<int>{50, 2}));  // the row is untouched
  // The other direction: a later change to the row must not reach copies already gained.
  row->EffectUpNum[0] = 100;
  EXPECT_EQ(copy->EffectUpNum[0], 5);
}

TEST_F(CoreNumbers, ASeatedGainStampsTheGameTimeAndAnUnseatedOneDoesNot) {
  GameTimeController clock;
  // The gain reads its time from the registered controller, so registration has to succeed before
  // the first gain.
  ASSERT_TRUE(clock.RegisterInstance());
  clock.NowTime = 1234;
  auto row = AddRow(RowSpec(C::DodgeUP1).Nums({5}));
  auto seated = BaseData::GetNewCoreInst(*row, 2);
  auto loose = BaseData::GetNewCoreInst(*row, -1);
  EXPECT_EQ(seated->SitSeason, 2);
  EXPECT_EQ(seated->LastRunTime, 1234);
  EXPECT_EQ(loose->LastRunTime, 0);
  // Seated and unseated copies of a kind share one list and count alike.
  EXPECT_EQ(BaseData::GameCoreHaveDic.at(C::DodgeUP1).size(), 2u);
}

TEST_F(CoreNumbers, ARowWithoutAKindIsNeverOwned) {
  GameCoreEffectBaseItem row;  // never parsed: CoreID none
  row.uniqueID = "none";
  engine::LogCapture log;
  // A refused gain returns null, makes no entry in the dictionary and writes no log line, so
  // callers must check the pointer.
  EXPECT_EQ(BaseData::GetNewCoreInst(row, -1), nullptr);
  EXPECT_TRUE(BaseData::GameCoreHaveDic.empty());
  EXPECT_FALSE(log.Contains("add core="));
}

TEST_F(CoreNumbers, LevellingUpAddsEachStepAndTreatsMissingStepsAsZero) {
  struct Case {
    std::vector<int> numbers, ups, expected;
  };
  // Numbers and steps are paired by position. Negative steps lower a number, 20 - 2 = 18, and
  // steps beyond the last number are ignored, so the count of numbers stays the same.
  for (const Case& c : {Case{{10, 20, 30}, {5, -2, 1}, {15, 18, 31}}, Case{{10, 20, 30}, {5}, {15, 20, 30}},
                        Case{{10, 20, 30}, {}, {10, 20, 30}}, Case{{10}, {1, 2, 3}, {11}}, Case{{}, {4}, {}}}) {
    GameCoreEffectInst copy;
    // Set by hand because this copy is not gained through GetNewCoreInst, which would start it at
    // level 1.
    copy.Level = 1;
    copy.EffectNum = c.numbers;
    copy.EffectUpNum = c.ups;
    copy.UpCoreLevel();
    EXPECT_EQ(copy.Level, 2);
    EXPECT_EQ(copy.EffectNum, c.expected);
    EXPECT_EQ(copy.EffectUpNum, c.ups);
  }
}

TEST_F(CoreNumbers, RemovingACopyGivesBackItsLevelAsEnergyAndKeepsItOwned) {
  auto copy = Own(C::DodgeUP2, {5})[0];
  BaseData::GameEneryNowNum = 2;
  copy->RemoveCore();
  // Level 1 gives 1 energy: 2 + 1 = 3. Removing leaves the level as it is, so two level-ups make
  // it 3 and the next removal gives 3 + 3 = 6.
  EXPECT_EQ(BaseData::GameEneryNowNum, 3);
  copy->UpCoreLevel();
  copy->UpCoreLevel();
  copy->RemoveCore();
  EXPECT_EQ(BaseData::GameEneryNowNum, 6);
  EXPECT_TRUE(BaseData::CheckCoreEffectActive(C::DodgeUP2));
}

}  // namespace
