/*
 * Turns the outcomes of a sweep into one text report. Summary splits the runs by strategy and has
 * StrategyPart tally each group, then adds the failures and the log errors of all runs together.
 * The tallies sit in ordered maps, so the same outcomes give the same text.
 */
#include "SweepSummary.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace sweep {

namespace {

struct Tally {
  int runs = 0, wins = 0;
};

// One win in three runs reads "1/3 (33 %)". Zero runs give 0 % instead of a division by zero.
std::string Rate(const Tally& t) {
  return fmt::format("{}/{} ({:.0f} %)", t.wins, t.runs, t.runs ? 100.0 * t.wins / t.runs : 0.0);
}

// Takes a copy because it sorts. An even count gives the mean of the middle two in whole numbers:
// 10 and 13 give 11.
long Median(std::vector<long> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void StrategyPart(std::string& out, const std::vector<const RunOutcome*>& runs, bot::Strategy strategy, int maxFights) {
  std::map<int, Tally> byDifficulty;
  std::map<std::string, Tally> byLead;
  std::map<int, int> killsReached;
  std::vector<long> frames;
  int fights = 0;
  for (const RunOutcome* run : runs) {
    const bot::RunResult& r = run->result;
    // Such a run stays in the run count of the heading but in none of the tallies. A worker that
    // died before its report lands here too, as its result keeps the default difficulty of -1.
    if (r.difficulty < 0) continue;  // never reached the run-start choice
    Tally& d = byDifficulty[r.difficulty];
    Tally& l = byLead[r.lead];
    ++d.runs;
    ++l.runs;
    if (r.won) ++d.wins, ++l.wins;
    ++killsReached[r.kills];
    frames.push_back(r.frames);
    fights += r.fightsEnded;
  }
  out += fmt::format("== {}: {} runs, {} fights ended\n", bot::StrategyName(strategy), runs.size(), fights);
  if (maxFights > 0) out += fmt::format("   (stopped after {} fights: wins are full runs only)\n", maxFights);
  out += "   wins by difficulty:";
  for (const auto& [d, t] : byDifficulty) out += fmt::format(" {}: {}", d, Rate(t));
  out += "\n   wins by lead:";
  for (const auto& [lead, t] : byLead) out += fmt::format(" {}: {}", lead, Rate(t));
  out += "\n   monsters beaten when the run stopped (runs):";
  for (const auto& [k, n] : killsReached) out += fmt::format(" {}:{}", k, n);
  out += fmt::format("\n   frames per run: median {}, max {}\n", Median(frames),
                     frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end()));
}

}  // namespace

std::string Summary(const std::vector<RunOutcome>& runs, int maxFights) {
  std::string out;
  for (bot::Strategy s : {bot::Strategy::Random, bot::Strategy::Sensible}) {
    std::vector<const RunOutcome*> part;
    // Goes by the strategy the run was started with, not the one inside its result.
    for (const auto& r : runs)
      if (r.strategy == s) part.push_back(&r);
    if (!part.empty()) StrategyPart(out, part, s, maxFights);
  }
  int failing = 0;
  for (const auto& r : runs) {
    if (r.failures.empty()) continue;
    // Counts runs, not texts: a run with three failures prints three FAIL entries and adds one
    // here. Log errors alone do not make a run fail.
    ++failing;
    for (const auto& f : r.failures)
      out +=
          fmt::format("FAIL seed {} ({}): {}\n   again: bot_sweep --runs 1 --seed {} --strategy {} --max-fights {}\n",
                      r.seed, bot::StrategyName(r.strategy), f, r.seed, bot::StrategyName(r.strategy), maxFights);
  }
  std::map<std::string, int> logErrors;
  for (const auto& r : runs)
    for (const auto& e : r.logErrors) ++logErrors[e];
  for (const auto& [text, n] : logErrors) out += fmt::format("log error ({} times): {}\n", n, text);
  out += fmt::format("{} runs, {} failing\n", runs.size(), failing);
  return out;
}

}  // namespace sweep
