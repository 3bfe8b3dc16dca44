// links: game_title
// One headless logic frame of a busy fight in the shipped battle scene (see BusyBattle.h), beside a
// bare loop that visits the same objects and touches each once.
#include <benchmark/benchmark.h>

#include <vector>

#include "BusyBattle.h"

namespace {

using busybattle::BusyFight;
using busybattle::kDt;

void BM_BattleFrameBusyFight(benchmark::State& state) {
  BusyFight fight;
  fight.TopUp();
  std::size_t objects = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fight.TopUp();
    objects = fight.Objects().size();
    state.ResumeTiming();
    fight.World().Step(kDt);
  }
  state.counters["objects"] = static_cast<double>(objects);
  if (!fight.Fighting()) state.SkipWithError("the fight ended during the benchmark");
}
BENCHMARK(BM_BattleFrameBusyFight)->Unit(benchmark::kMicrosecond);

// The same objects visited once each with a trivial touch: what a frame costs at the least.
void BM_BattleFrameBareLoop(benchmark::State& state) {
  BusyFight fight;
  fight.TopUp();
  const std::vector<engine::Node*> objects = fight.Objects();
  for (auto _ : state) {
    float sum = 0;
    for (engine::Node* n : objects) {
      const engine::Vec3 p = n->LocalPosition();
      n->SetLocalPosition({p.x, p.y, p.z});
      sum += p.x;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["objects"] = static_cast<double>(objects.size());
}
BENCHMARK(BM_BattleFrameBareLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
