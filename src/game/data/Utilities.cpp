/*
 * Two helpers: random strings, passed straight on to RandomIdString, and the cutting of a list
 * into a given number of consecutive runs.
 */
#include <string>

#include "game/data/GameUtilTools.h"
#include "game/state/records/RandomIdString.h"

std::string _GameUtilTools::GetRandomString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe,
                                             std::string_view custom) {
  return RandomIdString(length, useNum, useLow, useUpp, useSpe, custom);
}

std::vector<std::vector<int>> _GameUtilTools::SplitList(const std::vector<int>& source, int n) {
  if (n < 1) return {};
  const std::size_t runs = static_cast<std::size_t>(n);
  const std::size_t q = source.size() / runs;
  const std::size_t r = source.size() % runs;
  std::vector<std::vector<int>> result;
  result.reserve(runs);
  auto next = source.begin();
  for (std::size_t i = 0; i < runs; ++i) {
    // The first r runs take one element more: 7 elements in 3 runs give q = 2 and r = 1, so sizes
    // 3, 2, 2. With 2 elements in 3 runs the last run is empty.
    const auto take = static_cast<std::ptrdiff_t>(q + (i < r ? 1 : 0));
    result.emplace_back(next, next + take);
    next += take;
  }
  return result;
}
