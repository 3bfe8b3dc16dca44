// links: engine_tween engine_core
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Binder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace {

// kTweens and kCalls must not exceed kNodes: the set-up loops use their counters as indexes into
// nodes and tickers, and both bare loops index their objects by tween number.
constexpr int kNodes = 500;
constexpr int kTweens = 200;
constexpr int kCalls = 100;
constexpr float kDt = 1.0f / 60;

// The per-node work of a typical screen object: read the clock, touch its own state.
struct Ticker : engine::Behaviour {
  int frames = 0;
  // Adds 1 on odd frame numbers and 0 on even ones, so the clock read has an effect that is kept.
  void Update() override { frames += static_cast<int>(GetWorld().Time().frameCount & 1); }
  void Ping() { ++frames; }
  static void Bind(engine::Binder<Ticker>& b) { b.Method("Ping", &Ticker::Ping); }
};

void EngineFrame(benchmark::State& state) {
  // The library may call this function several times while it settles the iteration count, so the
  // registration is repeated on the shared registry while the world is built afresh.
  engine::TypeRegistry::Instance().Register<Ticker, engine::Behaviour>("Ticker");
  engine::World world;
  auto& tweens = engine::TweenManager::Of(world);
  std::vector<engine::Node*> nodes;
  std::vector<Ticker*> tickers;
  for (int i = 0; i < kNodes; ++i) {
    // Makes 50 roots with nine children each: node 20 has no parent, and node 27 gets 27 - 7 = 20.
    // A root is pushed before its children, so the index is valid.
    engine::Node* parent = i % 10 == 0 ? nullptr : nodes[static_cast<std::size_t>(i - i % 10)];
    engine::Node* n = world.CreateNode("node", parent);
    nodes.push_back(n);
    tickers.push_back(n->AddComponent<Ticker>());
  }
  // Long enough that none finishes while measuring.
  for (int i = 0; i < kTweens; ++i)
    tweens.MoveLocal(nodes[static_cast<std::size_t>(i)], {1, 2, 3}, 1e6f)->SetEase(engine::Ease::OutQuad);
  // At 1/60 a step, a delay of 1e6 is about 60 million steps away, so the calls stay pending and
  // cost their due check.
  for (int i = 0; i < kCalls; ++i) tickers[static_cast<std::size_t>(i)]->Invoke("Ping", 1e6f);
  world.Step(kDt);  // starts every behaviour
  for (auto _ : state) world.Step(kDt);
  benchmark::DoNotOptimize(tickers.front()->frames);
  // Read after the loop: 200 tweens and 100 timers here show that the load lasted through the
  // measurement.
  state.counters["tweens"] = tweens.PlayingCount();
  state.counters["timers"] = world.PendingTimerCount();
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

// The same data touched by a plain loop: counters, eased moves of 200 positions, 100 due checks.
void BareLoop(benchmark::State& state) {
  struct Obj {
    int frames = 0;
    engine::Vec3 pos{};
  };
  struct Move {
    engine::Vec3 from, to;
    float elapsed = 0;
    float duration = 1e6f;
  };
  std::vector<Obj> objs(kNodes);
  std::vector<Move> moves(kTweens, Move{{}, {1, 2, 3}});
  std::vector<double> due(kCalls, 1e6);
  double now = 0;
  long long frame = 0;
  for (auto _ : state) {
    ++frame;
    now += kDt;
    for (auto& o : objs) o.frames += static_cast<int>(frame & 1);
    for (std::size_t i = 0; i < moves.size(); ++i) {
      Move& m = moves[i];
      m.elapsed += kDt;
      float t = m.elapsed / m.duration;
      // The OutQuad curve written out: t = 0 gives 0, t = 0.5 gives 0.75, t = 1 gives 1.
      float e = -t * (t - 2);
      objs[i].pos = engine::Vec3::Lerp(m.from, m.to, e);
    }
    int fired = 0;
    // Adds the comparison itself, 0 or 1, so every entry is checked and there is no early exit.
    for (double d : due) fired += d <= now;
    benchmark::DoNotOptimize(fired);
    // Lets the array's address escape, or the compiler could drop writes that nothing reads.
    benchmark::DoNotOptimize(objs.data());
  }
}
BENCHMARK(BareLoop)->Unit(benchmark::kMicrosecond);

// The engine's own objects touched directly, without its bookkeeping: each behaviour's Update through
// its pointer, the 200 eased moves written to the same nodes, the 100 due checks.
void BareLoopSameObjects(benchmark::State& state) {
  engine::TypeRegistry::Instance().Register<Ticker, engine::Behaviour>("Ticker");
  engine::World world;
  std::vector<engine::Node*> nodes;
  // Held as base pointers, so Update below is a virtual call.
  std::vector<engine::Behaviour*> tickers;
  for (int i = 0; i < kNodes; ++i) {
    engine::Node* parent = i % 10 == 0 ? nullptr : nodes[static_cast<std::size_t>(i - i % 10)];
    engine::Node* n = world.CreateNode("node", parent);
    nodes.push_back(n);
    tickers.push_back(n->AddComponent<Ticker>());
  }
  std::vector<float> elapsed(kTweens, 0);
  std::vector<double> due(kCalls, 1e6);
  double now = 0;
  for (auto _ : state) {
    now += kDt;
    // The world is not stepped here, so this loop pays for the clock read but not for moving the
    // clock.
    for (engine::Behaviour* b : tickers) b->Update();
    for (std::size_t i = 0; i < elapsed.size(); ++i) {
      elapsed[i] += kDt;
      float e = engine::EaseValue(engine::Ease::OutQuad, elapsed[i] / 1e6f);
      nodes[i]->SetLocalPosition(engine::Vec3::Lerp({}, {1, 2, 3}, e));
    }
    int fired = 0;
    for (double d : due) fired += d <= now;
    benchmark::DoNotOptimize(fired);
  }
}
BENCHMARK(BareLoopSameObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
