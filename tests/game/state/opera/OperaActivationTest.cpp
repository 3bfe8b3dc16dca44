/*
 * Checks when an opera counts as complete and what happens when it becomes the run's active one.
 * SetUp fills the opera table and seats BAO as lead; the tests then seat further cards in the team
 * slots of BaseData. CheckOpearActive answers for one opera, while CheckNewOperaActive looks for a
 * complete one, activates it and returns it, or returns none. Activation changes the lead's skin
 * and NowGameIsActiveOpear, which blocks further activations until it is set back to none.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/state/opera/OperaWorld.h"

namespace {

using namespace economy_world;
using namespace opera_world;

// Two operas of one principal, each with its own cast.
class OperaActivationTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // BAO's two operas are added in this order, zhameian before limao, and the table-order test
    // depends on it.
    AddOpera(GameWarrOpearEnum::zhameian, "BAO", {"BAO", "ZHAN", "WANG"}, "bao-zhameian");
    AddOpera(GameWarrOpearEnum::limao, "BAO", {"KOU"}, "bao-limao");
    AddOpera(GameWarrOpearEnum::nezhanaohai, "NEZHA", {"NEZHA", "TAIYI"}, "nezha-opera");
    tableRow = MakeCard("BAO");
    BaseData::WarrModelBaseDic.Set("BAO", tableRow);
    // The clone matters because activation writes SkinModelID on the lead; a shared pointer would
    // change the table's row too.
    BaseData::GameDpsWarrInfo = tableRow->Clone();  // the run's own copy
  }
  CardRef tableRow;
};

TEST_F(OperaActivationTest, SlotsAreSearchedForTheCardId) {
  EXPECT_TRUE(BaseData::CheckWarrInPos("BAO"));
  EXPECT_FALSE(BaseData::CheckWarrInPos("ZHAN"));
  // TeamSlots yields pointers to the slots themselves, so a card can be put into each one in turn.
  // The lead's slot is skipped to keep BAO seated.
  for (CardRef* slot : BaseData::TeamSlots()) {
    if (slot == &BaseData::GameDpsWarrInfo) continue;
    *slot = MakeCard("ZHAN");
    EXPECT_TRUE(BaseData::CheckWarrInPos("ZHAN"));
    *slot = nullptr;
    EXPECT_FALSE(BaseData::CheckWarrInPos("ZHAN"));
  }
  // An empty slot must not be taken for a card with an empty id.
  EXPECT_FALSE(BaseData::CheckWarrInPos(""));
}

TEST_F(OperaActivationTest, OperaIsCompleteWithItsPrincipalLeadingAndItsWholeCastSeated) {
  EXPECT_FALSE(BaseData::CheckOpearActive(GameWarrOpearEnum::zhameian));
  BaseData::GameHelperWarrInfo1 = MakeCard("ZHAN");
  // ZHAN alone is not enough: WANG is still missing from the cast of BAO, ZHAN and WANG.
  EXPECT_FALSE(BaseData::CheckOpearActive(GameWarrOpearEnum::zhameian));
  BaseData::GameTankerWarrInfo2 = MakeCard("WANG");
  EXPECT_TRUE(BaseData::CheckOpearActive(GameWarrOpearEnum::zhameian));
  // Another principal leads: the cast alone is not enough.
  BaseData::GameHelperWarrInfo2 = MakeCard("NEZHA");
  BaseData::GameHelperWarrInfo3 = MakeCard("TAIYI");
  EXPECT_FALSE(BaseData::CheckOpearActive(GameWarrOpearEnum::nezhanaohai));
  // No lead set: only the cast counts.
  BaseData::GameDpsWarrInfo = nullptr;
  // NEZHA and TAIYI sit in helper slots, which is enough once no lead can contradict the
  // principal. Clearing the lead also unseated BAO, so zhameian loses a cast member.
  EXPECT_TRUE(BaseData::CheckOpearActive(GameWarrOpearEnum::nezhanaohai));
  EXPECT_FALSE(BaseData::CheckOpearActive(GameWarrOpearEnum::zhameian)) << "BAO is its cast too";
  EXPECT_FALSE(BaseData::CheckOpearActive(GameWarrOpearEnum::wushu)) << "no row";
}

TEST_F(OperaActivationTest, EmptyCastIsCompleteForItsPrincipal) {
  AddOpera(GameWarrOpearEnum::duanqiao, "BAO", {}, "x");
  // BAO leads from SetUp, so with no cast to look for, the principal is the one condition left.
  EXPECT_TRUE(BaseData::CheckOpearActive(GameWarrOpearEnum::duanqiao));
}

TEST_F(OperaActivationTest, ActivationDressesTheRunsLeadOnceAndLogs) {
  // The capture has to exist before the activation, whose log line is counted below.
  engine::LogCapture log;
  BaseData::GameHelperWarrInfo1 = MakeCard("ZHAN");
  BaseData::GameHelperWarrInfo2 = MakeCard("WANG");
  EXPECT_EQ(BaseData::CheckNewOperaActive(), GameWarrOpearEnum::zhameian);
  EXPECT_EQ(BaseData::NowGameIsActiveOpear, GameWarrOpearEnum::zhameian);
  EXPECT_EQ(BaseData::GameDpsWarrInfo->SkinModelID, "bao-zhameian");
  EXPECT_EQ(tableRow->SkinModelID, "BAO-skin") << "the table's row keeps its skin";
  EXPECT_EQ(log.Count("激活剧目OneOperaIsActive==zhameian"), 1);

  // A second complete opera later in the run activates nothing.
  BaseData::GameHelperWarrInfo3 = MakeCard("KOU");
  // This makes sure limao really is complete, so the none that follows can come only from the
  // opera already active.
  ASSERT_TRUE(BaseData::CheckOpearActive(GameWarrOpearEnum::limao));
  EXPECT_EQ(BaseData::CheckNewOperaActive(), GameWarrOpearEnum::none);
  // The direct call is refused as well, so the guard does not depend on the search in
  // CheckNewOperaActive.
  BaseData::OneOperaIsActive(GameWarrOpearEnum::limao);
  EXPECT_EQ(BaseData::NowGameIsActiveOpear, GameWarrOpearEnum::zhameian);
  EXPECT_EQ(BaseData::GameDpsWarrInfo->SkinModelID, "bao-zhameian");
  EXPECT_EQ(log.Count("激活剧目OneOperaIsActive=="), 1);
}

TEST_F(OperaActivationTest, FirstCompleteOperaInTableOrderWins) {
  BaseData::GameHelperWarrInfo1 = MakeCard("ZHAN");
  BaseData::GameHelperWarrInfo2 = MakeCard("WANG");
  // Now both of BAO's operas are complete, and the one added first is chosen.
  BaseData::GameHelperWarrInfo3 = MakeCard("KOU");
  EXPECT_EQ(BaseData::CheckNewOperaActive(), GameWarrOpearEnum::zhameian);
}

TEST_F(OperaActivationTest, AnotherPrincipalsCompleteOperaIsNotActivated) {
  BaseData::GameDpsWarrInfo = MakeCard("NEZHA");
  BaseData::GameHelperWarrInfo1 = MakeCard("KOU");  // limao's cast, BAO's opera
  // Completeness alone would not do here: KOU fills limao's cast, but NEZHA leads and limao
  // belongs to BAO.
  EXPECT_EQ(BaseData::CheckNewOperaActive(), GameWarrOpearEnum::none);
  BaseData::GameHelperWarrInfo2 = MakeCard("TAIYI");
  EXPECT_EQ(BaseData::CheckNewOperaActive(), GameWarrOpearEnum::nezhanaohai);
  EXPECT_EQ(BaseData::GameDpsWarrInfo->SkinModelID, "nezha-opera");
}

TEST_F(OperaActivationTest, UndoneOperaMayBeActivatedAgain) {
  BaseData::GameHelperWarrInfo1 = MakeCard("KOU");
  ASSERT_EQ(BaseData::CheckNewOperaActive(), GameWarrOpearEnum::limao);
  // Resetting this one field is enough to lift the block; the cast is still seated, so the same
  // opera is found again.
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::none;  // what the undo does
  EXPECT_EQ(BaseData::CheckNewOperaActive(), GameWarrOpearEnum::limao);
}

TEST_F(OperaActivationTest, OperaWithoutARowIsNotActivated) {
  engine::LogCapture log;
  // SetUp adds no row for fengyiting, so the call must leave the active opera, the skin and the
  // log untouched.
  BaseData::OneOperaIsActive(GameWarrOpearEnum::fengyiting);
  EXPECT_EQ(BaseData::NowGameIsActiveOpear, GameWarrOpearEnum::none);
  EXPECT_EQ(BaseData::GameDpsWarrInfo->SkinModelID, "BAO-skin");
  EXPECT_FALSE(log.Contains("激活剧目"));
}

TEST_F(OperaActivationTest, LeadOperaInPositionLooksAtTheLeadOnlyWhenAsked) {
  BaseData::GameDpsWarrInfo->WarrOpearName = GameBaseOpearEnum::zhameian;
  // The second argument decides whether the lead's slot is searched. With false, a match on the
  // lead does not count, but one in a tanker slot does.
  EXPECT_FALSE(BaseData::CheckOpearInPosNum(GameBaseOpearEnum::zhameian, false));
  EXPECT_TRUE(BaseData::CheckOpearInPosNum(GameBaseOpearEnum::zhameian, true));
  BaseData::GameTankerWarrInfo1 = MakeCard("T", {}, 0, GameBaseOpearEnum::zhameian);
  EXPECT_TRUE(BaseData::CheckOpearInPosNum(GameBaseOpearEnum::zhameian, false));
  EXPECT_FALSE(BaseData::CheckOpearInPosNum(GameBaseOpearEnum::lianhuanji, true));
}

}  // namespace
