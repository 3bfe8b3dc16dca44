/*
 * Builds a curved flight from random control points: the caller draws two of them around the
 * midpoint, then passes start, both points and end to be sampled into a list of positions.
 */
#include "game/battle/fly/BezierArc.h"

#include "engine/core/Random.h"

namespace bezier_arc {

engine::Vec3 GenerateRandomControlPoint(engine::Vec3 start, engine::Vec3 end, float range, bool upward) {
  const engine::Vec3 mid = (start + end) * 0.5f;
  const float x = engine::Random::Range(-range, range);
  const float y = upward ? engine::Random::Range(0.0f, range) : engine::Random::Range(-range, 0.0f);
  const float z = engine::Random::Range(-range, range);
  return mid + engine::Vec3{x, y, z};
}

// Bernstein weights, which sum to 1; p must hold four points, as nothing here checks it. At t =
// 0.5 they are 0.125, 0.375, 0.375 and 0.125.
engine::Vec3 CalculateBezierPoint(float t, const std::vector<engine::Vec3>& p) {
  const float u = 1 - t;
  return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

std::vector<engine::Vec3> CalculateBezierPath(const std::vector<engine::Vec3>& controlPoints, int sampleCount) {
  std::vector<engine::Vec3> out;
  // Other point counts, or fewer than two samples, return the input unchanged; a single sample
  // would divide by zero below.
  if (controlPoints.size() != 4 || sampleCount < 2) return controlPoints;
  out.reserve(static_cast<std::size_t>(sampleCount));
  for (int i = 0; i < sampleCount; ++i)
    out.push_back(CalculateBezierPoint(static_cast<float>(i) / static_cast<float>(sampleCount - 1), controlPoints));
  // Exactly the ends, whatever the rounding of the weights.
  out.front() = controlPoints.front();
  out.back() = controlPoints.back();
  return out;
}

}  // namespace bezier_arc
