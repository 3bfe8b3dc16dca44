/*
 * Checks which equipment and formation rows are unlocked by the run's state: tea, kills, finished
 * runs or a seated opera cast. Recompute builds both lists from the same rules, runs the two
 * checks and reads the results back row by row. The unlock flags live in BaseData lists of fixed
 * length, 9 for equipment and 10 for formations, and rows beyond them stay locked.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "game/state/opera/OperaWorld.h"

namespace {

using namespace economy_world;
using namespace opera_world;

using U = WarrGameElementsUnlockEnum;

class UnlockRulesTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    AddOpera(GameWarrOpearEnum::nezhanaohai, "NEZHA", {"TAIYI"}, "n");
    // NEZHA leads both operas, so in these tests the seated cast decides which one is complete.
    AddOpera(GameWarrOpearEnum::antianhui, "NEZHA", {"LI"}, "a");
    BaseData::GameDpsWarrInfo = MakeCard("NEZHA");
  }
  // Both lists recomputed, equipment and formations built from the same rules.
  std::vector<bool> Recompute(const std::vector<Rule>& rules) {
    // Both lists are emptied first, so row ids start again at Ne1 and Bao1 and a test may call
    // this repeatedly.
    BaseData::GameNeEquieItemList.clear();
    BaseData::ChorusBlockingItemList.clear();
    for (const Rule& r : rules) {
      AddEquipmentRow(r);
      AddFormationRow(r);
    }
    BaseData::CheckNeZhaActiveState();
    BaseData::CheckBaoActiveState();
    std::vector<bool> ne, bao;
    for (std::size_t i = 0; i < rules.size(); ++i) {
      ne.push_back(BaseData::IsNeRowUnlocked(i));
      bao.push_back(BaseData::IsBaoRowUnlocked(i));
    }
    // The lists differ in length: with ten rows the last has a formation flag but no equipment
    // flag, so the results are compared only while every row fits both.
    if (rules.size() <= BaseData::NeUnlockList.size()) {
      EXPECT_EQ(ne, bao) << "equipment and formations share their rules";
    }
    return ne;
  }
};

TEST_F(UnlockRulesTest, EachRuleReadsItsOwnCounter) {
  BaseData::GameGold = 500;
  BaseData::MonsterKillNum = 8;
  BaseData::_GameSaveDataOne = std::make_shared<GameSaveDataSet>();
  BaseData::_GameSaveDataOne->FinishGameNum = 2;
  // Each counter is tried at its exact value and one above it. The limit is inclusive: 500 tea
  // opens a rule of 500 but not one of 501.
  const std::vector<Rule> rules = {
      {U::none, ""},          {U::money, "500"},     {U::money, "501"},     {U::finishTurn, "8"},
      {U::finishTurn, "9"},   {U::finishGame, "2"},  {U::finishGame, "3"},
  };
  EXPECT_EQ(Recompute(rules), (std::vector<bool>{true, true, false, true, false, true, false}));
  EXPECT_EQ(BaseData::GameGold, 500) << "unlocking by tea spends none";
  BaseData::GameGold = 499;
  // Unlocks are worked out anew on each check and not remembered, so 499 tea closes the 500 rule
  // again.
  EXPECT_EQ(Recompute(rules)[1], false) << "locked again when the tea falls";
}

TEST_F(UnlockRulesTest, FinishedRunsCountAsZeroWithoutASaveRecord) {
  // With the count taken as 0, a rule asking for 0 is met and one asking for 1 is not.
  EXPECT_EQ(Recompute({{U::finishGame, "0"}, {U::finishGame, "1"}}), (std::vector<bool>{true, false}));
}

TEST_F(UnlockRulesTest, OperaRuleFollowsTheCastEvenWhenAnotherOperaIsActive) {
  const std::vector<Rule> rules = {{U::opera, "nezhanaohai"}, {U::opera, "antianhui"}, {U::opera, "NoSuchOpera"}};
  EXPECT_EQ(Recompute(rules), (std::vector<bool>{false, false, false}));
  BaseData::GameHelperWarrInfo1 = MakeCard("TAIYI");
  // Marking antianhui as active does not open its rule, because its cast member LI is not seated;
  // nezhanaohai opens although it is not the active opera.
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::antianhui;
  EXPECT_EQ(Recompute(rules), (std::vector<bool>{true, false, false}));
}

TEST_F(UnlockRulesTest, OperaRuleNamingNoOperaStaysLockedAndSaysWhichRow) {
  engine::LogCapture log;
  EXPECT_EQ(Recompute({{U::none, ""}, {U::opera, "NoSuchOpera"}}), (std::vector<bool>{true, false}));
  // The bad rule is the second one, hence Ne2 and Bao2. Each list reports its own file and column
  // name.
  EXPECT_TRUE(log.Contains("NeItem.json row Ne2: UnlockValueString \"NoSuchOpera\" names no opera"));
  EXPECT_TRUE(log.Contains("ChorusBlockingItem.json row Bao2: ChorusBlockingUnlockValueString \"NoSuchOpera\""));
  EXPECT_FALSE(log.Contains("row Ne1")) << "only the bad row is named";
}

TEST_F(UnlockRulesTest, RowsPastTheUnlockListsStayLockedAndNothingIsWrittenOutOfRange) {
  // Twelve open rules exceed both lists, so indexes 9 to 11 have no equipment flag and 10 to 11 no
  // formation flag.
  std::vector<Rule> rules(12, Rule{U::none, ""});
  Recompute(rules);
  EXPECT_EQ(BaseData::NeUnlockList.size(), 9u);
  EXPECT_EQ(BaseData::BaoUnlockList.size(), 10u);
  for (std::size_t i = 0; i < rules.size(); ++i) {
    EXPECT_EQ(BaseData::IsNeRowUnlocked(i), i < 9) << i;
    EXPECT_EQ(BaseData::IsBaoRowUnlocked(i), i < 10) << i;
  }
}

TEST_F(UnlockRulesTest, FewerRowsThanEntriesLeaveTheRestAsTheyWere) {
  BaseData::NeUnlockList = {true, true, true, false, false, false, false, false, false};
  AddEquipmentRow({U::money, "100"});
  BaseData::CheckNeZhaActiveState();
  // The single row writes index 0 alone, turning it off for lack of tea, while the old flags at 1
  // and 2 survive.
  EXPECT_EQ(BaseData::NeUnlockList, (std::vector<bool>{false, true, true, false, false, false, false, false, false}));
}

TEST_F(UnlockRulesTest, FormationCheckLogsEveryRow) {
  engine::LogCapture log;
  Recompute({{U::none, ""}, {U::money, "5"}, {U::none, ""}});
  // Counting one match per index also shows that the formation check ran once per row.
  for (const char* line : {"i=0", "i=1", "i=2"}) EXPECT_EQ(log.Count(line), 1) << line;
  EXPECT_FALSE(log.Contains("i=3"));
}

}  // namespace
