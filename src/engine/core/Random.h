#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace engine {

// The one global uniform generator. The game never seeds it; tests do, for repeatable draws.
class Random {
 public:
  // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  static void Seed(std::uint32_t seed);
  static std::mt19937& Generator();

  // Four bytes from the operating system's cryptographic source (ids of the settings and save files).
  static std::array<std::uint8_t, 4> CryptoBytes4();
};

}  // namespace engine
