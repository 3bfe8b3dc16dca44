#pragma once
// Two ways of drawing one picture, timed in turn within one benchmark, so that a machine busy with other
// work slows both alike: the median of each and the ratio of the medians.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace busyfight {

template <class Ours, class Bare>
void TimeSideBySide(benchmark::State& state, Ours&& ours, Bare&& bare) {
  using Clock = std::chrono::steady_clock;
  std::vector<double> oursMs, bareMs;
  auto timed = [](auto&& draw) {
    const auto start = Clock::now();
    draw();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };
  bool ourFirst = true;
  for (auto _ : state) {
    // Turn about, so that neither always runs on caches the other warmed.
    if (ourFirst) oursMs.push_back(timed(ours));
    bareMs.push_back(timed(bare));
    if (!ourFirst) oursMs.push_back(timed(ours));
    ourFirst = !ourFirst;
  }
  auto median = [](std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
  };
  const double o = median(oursMs), b = median(bareMs);
  state.counters["ours_ms"] = o;
  state.counters["bare_ms"] = b;
  state.counters["ratio"] = o / b;
}

}  // namespace busyfight
