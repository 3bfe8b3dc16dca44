/*
 * Tests both ends of the sweep's text handling: ParseWorkerOutput turns a worker's printed lines
 * into a report, and Summary turns a list of outcomes into printed statistics. The input is built
 * here as plain strings and values, so no game has to run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SweepSummary.h"
#include "SweepWorker.h"

namespace {

TEST(SweepReport, AWorkersLinesAreReadBackAndOtherOutputIgnored) {
  // The run line holds, in order, seed, strategy, difficulty, lead, fights ended, kills, won,
  // lost, undos and frames, so its "0 1 2" reads as not won, lost and two undos.
  const std::string text =
      "some log line\n"
      "run 7 sensible 3 NE0001-N 9 8 0 1 2 41234\n"
      "violation fight 9: tickets below 0: -5\n"
      "==123==ERROR: AddressSanitizer: heap-use-after-free\n"
      "logerror SaveGameSaveDateOne: the save has not been loaded; nothing written\n";
  const sweep::WorkerReport r = sweep::ParseWorkerOutput(text);
  ASSERT_TRUE(r.complete);
  EXPECT_EQ(r.result.seed, 7u);
  EXPECT_EQ(r.result.strategy, bot::Strategy::Sensible);
  EXPECT_EQ(r.result.difficulty, 3);
  EXPECT_EQ(r.result.lead, "NE0001-N");
  EXPECT_EQ(r.result.fightsEnded, 9);
  EXPECT_EQ(r.result.kills, 8);
  EXPECT_FALSE(r.result.won);
  EXPECT_TRUE(r.result.lost);
  EXPECT_EQ(r.result.undos, 2);
  EXPECT_EQ(r.result.frames, 41234);
  // Only the leading word is cut off; the colons inside the violation text stay.
  EXPECT_EQ(r.result.violations, std::vector<std::string>{"fight 9: tickets below 0: -5"});
  EXPECT_EQ(r.logErrors.size(), 1u);

  // A run line with a word in place of the difficulty does not count as complete, and neither does
  // empty output.
  EXPECT_FALSE(sweep::ParseWorkerOutput("run 7 sensible three\n").complete);
  EXPECT_FALSE(sweep::ParseWorkerOutput("").complete);
}

// Builds one outcome, with seed and strategy set both on it and on its inner result. Kills follow
// from won, 16 or 5, which is where the "5:1 16:1" expected below comes from.
sweep::RunOutcome Outcome(std::uint32_t seed, bot::Strategy s, int difficulty, const char* lead, bool won, long frames,
                          std::vector<std::string> failures = {}) {
  sweep::RunOutcome o;
  o.seed = seed;
  o.strategy = s;
  o.result.seed = seed;
  o.result.strategy = s;
  o.result.difficulty = difficulty;
  o.result.lead = lead;
  o.result.won = won;
  o.result.kills = won ? 16 : 5;
  o.result.frames = frames;
  o.failures = std::move(failures);
  return o;
}

TEST(SweepReport, TheSummaryCountsWinsByDifficultyAndLeadAndNamesEachFailingSeed) {
  using S = bot::Strategy;
  // The random runs have frames 100, 300 and 200 in that order, so a median of 200 cannot be had
  // by taking the middle entry unsorted.
  const std::vector<sweep::RunOutcome> runs = {
      Outcome(1, S::Random, 2, "NE0001-N", true, 100), Outcome(3, S::Random, 2, "ZHA0001-B", false, 300),
      Outcome(5, S::Random, 9, "NE0001-N", false, 200), Outcome(2, S::Sensible, 2, "NE0001-N", true, 50),
      Outcome(4, S::Sensible, 0, "NE0001-N", false, 70, {"timeout: the worker was stopped"})};
  const std::string out = sweep::Summary(runs, 16);
  // Wins are counted within a strategy: random has 1 of 2 at difficulty 2, where adding the
  // sensible run would give 2 of 3.
  for (const char* want :
       {"== random: 3 runs", "2: 1/2 (50 %)", "9: 0/1 (0 %)", "NE0001-N: 1/2 (50 %)", "ZHA0001-B: 0/1 (0 %)",
        "frames per run: median 200, max 300", "== sensible: 2 runs", "5:1 16:1",
        "FAIL seed 4 (sensible): timeout: the worker was stopped",
        "again: bot_sweep --runs 1 --seed 4 --strategy sensible --max-fights 16", "5 runs, 1 failing"})
    EXPECT_NE(out.find(want), std::string::npos) << want << "\n" << out;
}

}  // namespace
