// links: bot
// One whole run of sixteen fights played through the title, the scenes and the pages by the bot's
// sensible strategy at x3 with fixed frames of 1/60 s, on a seed whose run wins every fight.
// A change of rules or data can make the seed's run go otherwise: the bench then says so, and
// `bot_sweep --runs 20 --seed 1 --strategy sensible --echo` finds another (a line "run S sensible D
// LEAD 16 16 1 0 0 FRAMES").
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <string>

#include "BotRun.h"
#include "engine/core/Log.h"

namespace {

constexpr std::uint32_t kSeed = 1;
constexpr const char* kLead = "NE0001-N";
constexpr int kDifficulty = 6;

void BM_WholeRunSensible(benchmark::State& state) {
  engine::Log::MuteConsole();
  bot::RunOptions options;
  options.seed = kSeed;
  options.strategy = bot::Strategy::Sensible;
  bot::RunResult r;
  for (auto _ : state) r = bot::PlayRun(options);
  state.counters["frames"] = static_cast<double>(r.frames);
  state.counters["fights"] = r.fightsEnded;
  if (!r.violations.empty()) {
    state.SkipWithError(("the run broke a rule: " + r.violations.front()).c_str());
  } else if (!r.won || r.fightsEnded != 16 || r.undos != 0 || r.lead != kLead || r.difficulty != kDifficulty) {
    const std::string what =
        fmt::format("seed {} no longer wins every fight: difficulty {}, lead {}, {} fights, {} won, {} undos", kSeed,
                    r.difficulty, r.lead, r.fightsEnded, r.kills, r.undos);
    state.SkipWithError(what.c_str());
  }
}
BENCHMARK(BM_WholeRunSensible)->Unit(benchmark::kSecond)->Iterations(1)->Repetitions(5)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
