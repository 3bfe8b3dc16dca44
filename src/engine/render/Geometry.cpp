/*
 * Turns float colours and hex text into 8-bit channels, returning nothing for malformed text.
 */
#include "engine/render/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Clamping first keeps values from wrapping: 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Rgba8 Rgba8::From(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

std::optional<Rgba8> Rgba8::FromHex(std::string_view text) {
  if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Alpha starts opaque for the form without it.
  std::uint8_t channels[4] = {0, 0, 0, 255};
  // Each step reads the two digits after i: in "#FF8000", i = 2 reads "80" and stores 8 * 16 + 0 =
  // 128 in channels[1].
  for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
    int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Rgba8{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine
