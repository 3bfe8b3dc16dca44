/*
 * Tests the bot's own checker: bot::CheckRun examines the game and returns a list of violation
 * texts, and these tests give it sound states and deliberately broken ones. Each test builds a
 * Fixture, a loaded battle with one card owned, and then alters BaseData directly, so a reported
 * violation can be traced to that alteration. The undo tests also work out an expectation before
 * the undo and let the checker compare it with the state left behind.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "BotInvariants.h"
#include "engine/ui/UiText.h"
#include "game/data/GameUtilTools.h"
#include "game/run/choices/RunChoices.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/GameSaveDataSet.h"
#include "game/state/records/WarrBaseInfo.h"
#include "support/GameHarness.h"

namespace {

using C = CoreEffectEnum;

// The battle scene with its tables, a lead seated and nothing else owned.
struct Fixture {
  GameHarness game;
  bot::RunWatch watch;
  Fixture() {
    // The title loads these before the battle; a save in memory is what the undo writes to.
    _GameUtilTools::LoadGameDateOne();
    _GameUtilTools::LoadGameSaveDateOne();
    game.LoadScene("battle");
    watch.playerDir = game.PlayerDir();
    // Small known amounts, on which the sums of the undo test rest: 10 tickets and 5 tea.
    BaseData::GameTicketNowNum = 10;
    BaseData::GameGold = 5;
    auto lead = BaseData::WarrModelBaseDic.at("NE0001-N");
    // The card goes into both lists; taking it out of WarrCardBaseDic alone is how a case below
    // gets an owned card with no run card.
    BaseData::WarrHaveCardDic.Set(lead->uniqueID, lead);
    BaseData::WarrCardBaseDic.Set(lead->uniqueID, lead);
    BaseData::GameDpsWarrInfo = lead;
    // Besides emptying every seat this gives the list its full length, so tests can write to a
    // seat by index.
    BaseData::SetGameCoreList.assign(run_choices::kCoreSeats, C::none);
  }
  // watch outlives the call, so what one check changes in it, such as using up the undo
  // expectation, carries over to the next.
  std::vector<std::string> Check(bool winPagePaid = false) { return bot::CheckRun(game.World(), watch, winPagePaid); }
  // A seat of -1 is for a copy that sits nowhere. Tests that seat a core pass the seat here and
  // also write SetGameCoreList, since the checker compares the two.
  static void Own(C kind, int seat = -1) { BaseData::GetNewCoreInst(*BaseData::GameCoreEffectBaseDic.at(kind), seat); }
};

std::string Joined(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) out += s + "\n";
  return out;
}

// Searching the joined text means a test needs only a fragment, not the position or full wording
// of a violation. An empty list joins to an empty string, so no fragment is found in it.
bool Mentions(const std::vector<std::string>& v, const std::string& fragment) {
  return Joined(v).find(fragment) != std::string::npos;
}

// Covers a core whose copy and seat agree and one that is owned without a seat. Without this test
// a checker that complained about everything would still pass the table of broken states below.
TEST(BotInvariants, ASoundRunStateHasNoViolation) {
  Fixture f;
  Fixture::Own(C::UPCoreHP1, 2);
  BaseData::SetGameCoreList[2] = C::UPCoreHP1;
  Fixture::Own(C::UPAttackNumLevel1);
  EXPECT_EQ(f.Check(), std::vector<std::string>{}) << Joined(f.Check());
}

// Each broken state, on its own, and the words its violation names.
TEST(BotInvariants, EachBrokenStateIsNamed) {
  // breakIt is run after the Fixture is built, so it damages a complete state; mentions is a
  // fragment of the text expected back.
  struct Case {
    const char* what;
    std::function<void()> breakIt;
    const char* mentions;
  };
  const std::vector<Case> cases = {
      {"tickets below zero", [] { BaseData::GameTicketNowNum = -1; }, "tickets below 0"},
      {"tea below zero", [] { BaseData::GameGold = -3; }, "tea below 0"},
      {"a helper not owned", [] { BaseData::GameHelperWarrInfo2 = BaseData::WarrModelBaseDic.at("ZHA0001-B"); },
       "helper 2 slot holds ZHA0001-B"},
      {"an owned card with no run card", [] { BaseData::WarrCardBaseDic.Remove("NE0001-N"); }, "no run card"},
      {"a seat naming an unowned kind", [] { BaseData::SetGameCoreList[1] = C::UPCoreHP2; }, "seat 1 holds UPCoreHP2"},
      {"a first copy claiming a seat that holds another kind",
       [] {
         // The copy of UPCoreHP1 is recorded at seat 3 while that seat names the other kind.
         // Further violations may be reported as well, since only the fragment is looked for.
         Fixture::Own(C::UPCoreHP1, 3);
         Fixture::Own(C::UPAttackNumLevel1, 0);
         BaseData::SetGameCoreList[0] = C::UPAttackNumLevel1;
         BaseData::SetGameCoreList[3] = C::UPAttackNumLevel1;
       },
       "UPCoreHP1 claims seat 3"},
      {"a seated kind whose first copy sits elsewhere",
       [] {
         // The copy says seat 1 but the kind is listed at seat 0.
         Fixture::Own(C::UPCoreHP1, 1);
         BaseData::SetGameCoreList[0] = C::UPCoreHP1;
       },
       "whose first copy sits at 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new Fixture for each case loads the battle again, so each fault is planted in a fresh
    // state.
    Fixture f;
    c.breakIt();
    const auto v = f.Check();
    EXPECT_TRUE(Mentions(v, c.mentions)) << Joined(v);
  }
}

// The count matters only once the win page is paid: with 2 kills and 1 record the unpaid check
// passes and the paid one fails, and a second record satisfies it.
TEST(BotInvariants, APaidWinPageNeedsOneRecordPerKill) {
  Fixture f;
  BaseData::MonsterKillNum = 2;
  BaseData::OpenChoiceRecord();
  EXPECT_TRUE(f.Check(false).empty());
  EXPECT_TRUE(Mentions(f.Check(true), "1 choice records for 2 kills"));
  BaseData::OpenChoiceRecord();
  EXPECT_TRUE(f.Check(true).empty());
}

// A shown text with a number printed from NaN or infinity is caught; words that hold those letters
// are not.
TEST(BotInvariants, BrokenNumbersInTextsAndFillsAreCaught) {
  struct Case {
    const char* text;
    bool broken;
  };
  // The true rows show that case is ignored and that signs and percent marks may touch the number.
  // The false rows hide the letters inside words: inf in Info, nan in both financial and nanny.
  for (const Case& c : {Case{"HP nan", true}, Case{"-inf%", true}, Case{"x3 INF", true}, Case{"Infinity", true},
                        Case{"Info", false}, Case{"financial nanny", false}, Case{"100/200", false}}) {
    Fixture f;
    engine::Node* node = f.game.World().CreateNode("Probe");
    node->AddComponent<engine::UiText>()->SetText(c.text);
    EXPECT_EQ(Mentions(f.Check(), "broken number"), c.broken) << c.text;
  }
}

TEST(BotInvariants, SavedFilesMustParseAndFinishedRunsRiseByOneAtMost) {
  Fixture f;
  // An assertion and not an expectation, because the later steps count up from zero finished runs.
  ASSERT_EQ(bot::SavedFinishedRuns(f.watch.playerDir), 0);
  f.watch.finishedRunsAtStart = 0;
  BaseData::_GameSaveDataOne->FinishGameNum = 1;
  // Saved after each change, so the file and the memory hold the same count when the check runs.
  _GameUtilTools::SaveGameSaveDateOne();
  EXPECT_TRUE(f.Check().empty()) << Joined(f.Check());
  BaseData::_GameSaveDataOne->FinishGameNum = 2;
  _GameUtilTools::SaveGameSaveDateOne();
  EXPECT_TRUE(Mentions(f.Check(), "went from 0 to 2"));

  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the check looks at it. This step comes last because it replaces a file the game wrote.
  std::ofstream(f.watch.playerDir / "JSON" / "gamedata.txt") << "{ not json";
  EXPECT_TRUE(Mentions(f.Check(), "gamedata.txt on disk does not parse"));
}

// A record with two copies of a core taken, a shop purchase and a payment larger than the tickets
// left: the game's undo and the bot's expectation of it agree, and a change the record does not
// name is caught.
struct UndoCase {
  // Also the source of the test's name, so it must stay distinct from the other cases once its
  // punctuation is replaced.
  const char* what;
  std::function<void()> afterUndo;  // a fault to plant; empty for none
  // Null means that no violation at all is expected.
  const char* mentions;
};

class BotUndo : public ::testing::TestWithParam<UndoCase> {};

// The order matters: the expectation is worked out while the last record still exists and is then
// handed to the watch. Only after that does the undo run, followed by the planted fault if the
// case has one.
TEST_P(BotUndo, TheUndoTakesBackExactlyWhatItsRecordNames) {
  const UndoCase c = GetParam();
  Fixture f;
  BaseData::MonsterKillNum = 3;
  // This first record stays empty and must survive the undo. The copy of UPCoreHP1 owned under it
  // is the one that has to remain.
  BaseData::OpenChoiceRecord();
  Fixture::Own(C::UPCoreHP1);
  BaseData::OpenChoiceRecord();
  // Taken after the last OpenChoiceRecord, since adding another record could leave this reference
  // dangling.
  auto& record = BaseData::GamePlayerChooseHistoryList.back();
  Fixture::Own(C::UPCoreHP1);
  // No choice screen runs here, so the test changes the state and writes the matching entry
  // itself.
  record[GamePlayerChooseEnum::getcore] = {"UPCoreHP1"};
  Fixture::Own(C::UPAttackNumLevel1);
  record[GamePlayerChooseEnum::getcoreshop] = {"UPAttackNumLevel1"};
  record[GamePlayerChooseEnum::getticket] = {"60"};
  record[GamePlayerChooseEnum::gettea] = {"2"};
  auto helper = BaseData::WarrModelBaseDic.at("ZHA0001-B");
  BaseData::WarrHaveCardDic.Set(helper->uniqueID, helper);
  BaseData::WarrCardBaseDic.Set(helper->uniqueID, helper);
  // Filling the slot makes the undo clear it as well: a helper who is no longer owned would be a
  // violation of its own.
  BaseData::GameHelperWarrInfo1 = helper;
  record[GamePlayerChooseEnum::getwarr] = {helper->uniqueID};

  const bot::UndoExpectation want = bot::ExpectUndo();
  EXPECT_EQ(want.tickets, 0);  // 10 + the shop price back, less 60, floored
  // 5 held less the 2 recorded.
  EXPECT_EQ(want.tea, 3);
  EXPECT_EQ(want.records, 1u);
  // Two copies were owned and the record names one, so one is left. The core bought in the shop
  // had a single copy and disappears.
  EXPECT_EQ(want.coreCopies, (std::map<std::string, std::size_t>{{"UPCoreHP1", 1}}));
  EXPECT_EQ(want.ownedCards, std::vector<std::string>{"NE0001-N"});

  f.watch.undo = want;
  ASSERT_TRUE(run_choices::UndoLastWin());
  // An empty std::function tests false; calling it would throw std::bad_function_call.
  if (c.afterUndo) c.afterUndo();
  // Checked once and kept in v, because the check uses up the expectation and a second call would
  // no longer compare the undo.
  const auto v = f.Check();
  if (c.mentions) EXPECT_TRUE(Mentions(v, c.mentions)) << Joined(v);
  else EXPECT_TRUE(v.empty()) << Joined(v);
  EXPECT_FALSE(f.watch.undo) << "the expectation is checked once";
}

// The planted amounts build on the correct result: tickets end at 0, so one more reads 1, and tea
// ends at 3, so two more reads 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, BotUndo,
    ::testing::Values(UndoCase{"as recorded", {}, nullptr},
                      UndoCase{"a ticket too many", [] { BaseData::GameTicketNowNum += 1; }, "undo: tickets 1"},
                      UndoCase{"tea kept in memory only", [] { BaseData::GameGold += 2; }, "undo: tea 5"},
                      UndoCase{"a core kept", [] { Fixture::Own(C::UPAttackNumLevel1); }, "owned cores"},
                      UndoCase{"a card kept",
                               [] {
                                 // Both lists are filled again, so the card is consistent in
                                 // itself and only the comparison with the expectation can object
                                 // to it.
                                 auto h = BaseData::WarrModelBaseDic.at("ZHA0001-B");
                                 BaseData::WarrHaveCardDic.Set(h->uniqueID, h);
                                 BaseData::WarrCardBaseDic.Set(h->uniqueID, h);
                               },
                               "owned cards"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores here, so "a core kept" becomes
      // "a_core_kept". The cast to unsigned char is needed because isalnum is undefined for
      // negative char values.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

}  // namespace
