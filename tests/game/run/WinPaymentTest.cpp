/*
 * Checks what a won fight pays, which pages it opens and how the difficulty is bounded.
 * MonsterKillNum tells PayWin which win it is, so it is set before the call. PayWin then adds
 * tickets and tea, opens a history record and sets the caller's paid flag, which turns a second
 * call for the same win into a no-op. The sixteenth win also enters the finished run in the save.
 */
#include <string>
#include <vector>

#include "RunWorld.h"

namespace {

using namespace run_world;
namespace rc = run_choices;

class WinPaymentTest : public RunTest {};

TEST(RewardSchedule, EveryWinOfTheRunOffersItsPages) {
  // core, warrior, shop, upgrade, tea
  const std::vector<std::vector<bool>> expected = {
      {1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {1, 0, 0, 1, 1},  // 1-4
      {1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {1, 0, 0, 1, 1},  // 5-8
      {1, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 1, 0, 0}, {1, 0, 0, 1, 1},  // 9-12
      {1, 0, 0, 0, 0}, {0, 0, 0, 1, 0}, {0, 0, 1, 0, 0}, {1, 0, 0, 1, 1},  // 13-16: 14 upgrade only
  };
  // Wins count from 1 and rows from 0, so win 14 is compared with row 13. It is the one break in
  // the cycle of four: wins 2, 6 and 10 offer a warrior instead.
  for (int k = 1; k <= 16; ++k) {
    const auto r = rc::RewardsForWin(k);
    // The flags must stand in the column order of the table above.
    EXPECT_EQ((std::vector<bool>{r.coreChoice, r.newWarrior, r.coreShop, r.skillUpgrade, r.tea}),
              expected[static_cast<std::size_t>(k - 1)])
        << "win " << k;
  }
}

TEST_F(WinPaymentTest, AWinIsPaidOnceHoweverOftenItsPageIsSetUp) {
  StartRun();
  BaseData::MonsterKillNum = 4;
  // Leftover re-rolls of the previous fight; paying sets the count back to 0, and SpendReRoll then
  // counts up to 1.
  BaseData::ThisLevelTurnReRollNum = 3;
  bool paid = false;
  const auto pay = rc::PayWin(paid);
  ASSERT_TRUE(pay.has_value());
  EXPECT_TRUE(paid);
  EXPECT_EQ(pay->tickets, 23);
  EXPECT_EQ(pay->tea, 1);
  EXPECT_EQ(BaseData::ThisLevelTurnReRollNum, 0);
  ASSERT_TRUE(rc::SpendReRoll());

  EXPECT_FALSE(rc::PayWin(paid).has_value());
  EXPECT_EQ(BaseData::GameTicketNowNum, 23);
  EXPECT_EQ(BaseData::GameGold, 1);
  EXPECT_EQ(BaseData::ThisLevelTurnReRollNum, 1) << "a re-display keeps the re-rolls for the undo";
  ASSERT_EQ(BaseData::GamePlayerChooseHistoryList.size(), 1u);

  const auto& record = BaseData::GamePlayerChooseHistoryList.back();
  // The record has all seven keys, in this order, before a page has been answered.
  std::vector<std::string> keys;
  for (const auto& [key, list] : record) keys.push_back(EnumToString(key));
  EXPECT_EQ(keys, (std::vector<std::string>{"getcore", "upwarr", "getwarr", "getcoreshop", "getticket", "gettea",
                                            "activeopera"}));
  // Amounts are stored as text, like the ids in the other lists.
  EXPECT_EQ(record.at(GamePlayerChooseEnum::getticket), std::vector<std::string>{"23"});
  EXPECT_EQ(record.at(GamePlayerChooseEnum::gettea), std::vector<std::string>{"1"});
  EXPECT_EQ(SavedTea(), 1);
}

TEST_F(WinPaymentTest, TheSixteenthWinRecordsTheFinishedRunOnceForTheFirstTwoOperas) {
  struct Case {
    const char* lead;
    int difficulty;
    // Expected first two entries of FinishDifficultyList: the difficulty in the slot of the lead's
    // opera, -1 in the other.
    std::vector<int> slots;
  };
  for (const Case& c : {Case{"LEAD-N", 0, {0, -1}}, Case{"LEAD-N", 3, {3, -1}}, Case{"LEAD-Z", 10, {-1, 10}}}) {
    SCOPED_TRACE(c.lead);
    // Rebuilds the fixture by hand, so that the history and save of one case do not count in the
    // next.
    TearDown();
    SetUp();
    BaseData::ChooseGameDifficulty = c.difficulty;
    StartRun(c.lead);
    for (int k = 1; k < 16; ++k) {
      EXPECT_FALSE(Win(k).finishedRun);
      if (k == 4) {
        // Fight 5 lost: the tea win is undone and paid again, so its tea counts once.
        BaseData::MonsterKillNum = 4;
        ASSERT_TRUE(rc::UndoLastWin());
        Win(4);
      }
    }
    BaseData::MonsterKillNum = 16;
    // The last win is paid directly rather than through Win, to keep the flag for a second call.
    bool paid = false;
    ASSERT_TRUE(rc::PayWin(paid)->finishedRun);
    EXPECT_FALSE(rc::PayWin(paid).has_value());
    EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.size(), 16u) << "one record a win, the undone one replaced";
    const GameSaveDataSet& save = *BaseData::_GameSaveDataOne;
    EXPECT_EQ(save.FinishGameNum, 1);
    EXPECT_EQ(save.FinishDifficultyList[0], c.slots[0]);
    EXPECT_EQ(save.FinishDifficultyList[1], c.slots[1]);
    for (std::size_t i = 2; i < save.FinishDifficultyList.size(); ++i) EXPECT_EQ(save.FinishDifficultyList[i], -1);
    // The four tea wins 4, 8, 12 and 16 each add twice the difficulty to a base, and the bases sum
    // to 14. Difficulty 3 gives 4 * 6 + 14 = 38.
    const int tea = 4 * (2 * c.difficulty) + 1 + 2 + 4 + 7;  // 14 at difficulty 0, 94 at 10
    EXPECT_EQ(BaseData::GameGold, tea);
    const std::string text = ReadUserFile("save/savedata.txt");
    EXPECT_NE(text.find("\"FinishGameNum\":1"), std::string::npos) << text;
    EXPECT_EQ(SavedTea(), tea);
  }
}

TEST_F(WinPaymentTest, TheDifficultyStaysWithinZeroToTen) {
  BaseData::ChooseGameDifficulty = 9;
  EXPECT_TRUE(rc::RaiseDifficulty());
  EXPECT_FALSE(rc::RaiseDifficulty());
  EXPECT_EQ(BaseData::ChooseGameDifficulty, 10);
  BaseData::ChooseGameDifficulty = 1;
  EXPECT_TRUE(rc::LowerDifficulty());
  EXPECT_FALSE(rc::LowerDifficulty());
  EXPECT_EQ(BaseData::ChooseGameDifficulty, 0);
  BaseData::ChooseGameDifficulty = 14;  // a value from elsewhere is pulled back in
  // False means no step up was made, yet the field is still written: 14 becomes 10.
  EXPECT_FALSE(rc::RaiseDifficulty());
  EXPECT_EQ(BaseData::ChooseGameDifficulty, 10);
}

}  // namespace
