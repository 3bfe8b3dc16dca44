#include "engine/core/Random.h"

#include <sys/random.h>

#include <cmath>
#include <cstring>

namespace engine {

std::mt19937& Random::Generator() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
  return dist(Generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // uniform_real_distribution is half-open; step the top up one ulp so the maximum can come out.
  std::uniform_real_distribution<float> dist(minInclusive, std::nextafter(maxInclusive, maxInclusive + 1.0f));
  float v = dist(Generator());
  return v > maxInclusive ? maxInclusive : v;
}

void Random::Seed(std::uint32_t seed) { Generator().seed(seed); }

std::array<std::uint8_t, 4> Random::CryptoBytes4() {
  std::array<std::uint8_t, 4> bytes{};
  std::size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
    if (n > 0) {
      got += static_cast<std::size_t>(n);
    } else {
      // getrandom only fails on interruption here; random_device reads the same kernel source.
      std::random_device rd;
      auto v = rd();
      std::memcpy(bytes.data(), &v, bytes.size());
      break;
    }
  }
  return bytes;
}

}  // namespace engine
