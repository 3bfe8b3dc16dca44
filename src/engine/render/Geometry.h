#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  static RectF Centered(float cx, float cy, float w, float h) { return {cx - w / 2, cy - h / 2, w, h}; }
  bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
  bool Empty() const { return w <= 0 || h <= 0; }
  friend bool operator==(const RectF&, const RectF&) = default;
};

// A draw's colour, 8 bits a channel. Components keep engine::Color (floats, what fades drive) and
// convert when they draw.
struct Rgba8 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;

  static constexpr Rgba8 White() { return {255, 255, 255, 255}; }
  static constexpr Rgba8 Black() { return {0, 0, 0, 255}; }
  // "#RRGGBB" or "#RRGGBBAA"; nothing for anything else.
  static std::optional<Rgba8> FromHex(std::string_view text);
  static Rgba8 From(const Color& c);
  Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  // Multiplies channel by channel, as a tint over a texture colour.
  Rgba8 Times(Rgba8 o) const {
    return {static_cast<std::uint8_t>(r * o.r / 255), static_cast<std::uint8_t>(g * o.g / 255),
            static_cast<std::uint8_t>(b * o.b / 255), static_cast<std::uint8_t>(a * o.a / 255)};
  }
};

}  // namespace engine
