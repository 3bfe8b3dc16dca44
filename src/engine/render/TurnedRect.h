#pragma once

#include <array>
#include <optional>

#include "engine/render/Geometry.h"

namespace engine {

// A rectangle turned about its centre, its texture possibly mirrored: what one rotated copy draws.
struct TurnedRect {
  Vec2 center;
  float width = 0, height = 0;
  float degrees = 0;  // clockwise with y downwards
  bool flipX = false;
};

// A textured quad as a turned rectangle. The corners are where the texture's top-left, top-right,
// bottom-right and bottom-left land, with y downwards. None when the quad is sheared, degenerate or
// not a parallelogram: only triangles draw those.
std::optional<TurnedRect> QuadAsTurnedRect(const std::array<Vec2, 4>& corners);

}  // namespace engine
