/*
 * Builds random texts by joining the requested character sets into one alphabet and drawing from
 * it with a generator seeded for that call.
 */
#include "game/state/records/RandomIdString.h"

#include <cstdint>
#include <random>

#include "engine/core/Random.h"

namespace {

std::string Alphabet(bool useNum, bool useLow, bool useUpp, bool useSpe, std::string_view custom) {
  // Repeats are kept and weigh the draw: custom "0" plus the digits gives '0' two chances in
  // eleven.
  std::string set(custom);
  if (useNum) set += "0123456789";
  if (useLow) set += "abcdefghijklmnopqrstuvwxyz";
  if (useUpp) set += "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (useSpe) {
    for (char c = '!'; c <= '~'; ++c)
      if (!(c >= '0' && c <= '9') && !(c >= 'a' && c <= 'z') && !(c >= 'A' && c <= 'Z')) set += c;
  }
  return set;
}

}  // namespace

std::string RandomIdString(int length, bool useNum, bool useLow, bool useUpp, bool useSpe, std::string_view custom) {
  std::string set = Alphabet(useNum, useLow, useUpp, useSpe, custom);
  // Checked before the draw is set up, as size() - 1 on an empty set would wrap to a huge index.
  if (length < 1 || set.empty()) return {};
  auto bytes = engine::Random::CryptoBytes4();
  std::uint32_t seed = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                       static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
  std::mt19937 gen(seed);
  // Both bounds are inclusive, hence the - 1.
  std::uniform_int_distribution<std::size_t> pick(0, set.size() - 1);
  std::string out;
  out.reserve(static_cast<std::size_t>(length));
  for (int i = 0; i < length; ++i) out += set[pick(gen)];
  return out;
}

std::string NewPlayerId() { return RandomIdString(8, true, true, true, false, ""); }
