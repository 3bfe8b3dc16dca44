#include "engine/render/TurnedRect.h"

#include <cmath>

namespace engine {

std::optional<TurnedRect> QuadAsTurnedRect(const std::array<Vec2, 4>& q) {
  // Edges along the texture's x and y.
  const Vec2 u{q[1].x - q[0].x, q[1].y - q[0].y};
  const Vec2 v{q[3].x - q[0].x, q[3].y - q[0].y};
  const float lu = std::hypot(u.x, u.y), lv = std::hypot(v.x, v.y);
  if (lu < 1e-6f || lv < 1e-6f) return std::nullopt;
  // Bones and the camera map affinely, so this only fails for quads from elsewhere.
  const float slack = 1e-3f * (lu + lv);
  if (std::fabs(q[0].x + u.x + v.x - q[2].x) > slack || std::fabs(q[0].y + u.y + v.y - q[2].y) > slack)
    return std::nullopt;
  // Sheared: the edges are not square to each other (tolerance of about a twentieth of a degree).
  if (std::fabs(u.x * v.x + u.y * v.y) > 1e-3f * lu * lv) return std::nullopt;
  TurnedRect r;
  r.center = {(q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2};
  r.width = lu;
  r.height = lv;
  // With y downwards a plain quad turns x into y clockwise; the other way round it is mirrored,
  // drawn as the mirrored texture turned so that its x runs against u.
  r.flipX = u.x * v.y - u.y * v.x < 0;
  const float ex = r.flipX ? -u.x : u.x, ey = r.flipX ? -u.y : u.y;
  r.degrees = std::atan2(ey, ex) * (180.0f / 3.14159265358979f);
  return r;
}

}  // namespace engine
