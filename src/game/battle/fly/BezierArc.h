#pragma once

#include <vector>

#include "engine/core/Math.h"

// The random arc a flying character follows: two control points about the midpoint of its start and
// end, sampled as a cubic Bezier curve. Shared by the monster's and the warriors' characters.
namespace bezier_arc {
// The midpoint plus an offset: x and z uniform in [-range, range]; y uniform in [0, range] when
// upward, else in [-range, 0]. Drawn in the order x, y, z.
engine::Vec3 GenerateRandomControlPoint(engine::Vec3 start, engine::Vec3 end, float range, bool upward);
engine::Vec3 CalculateBezierPoint(float t, const std::vector<engine::Vec3>& controlPoints);
// sampleCount points at t = i / (sampleCount - 1): the first is the start, the last the end.
std::vector<engine::Vec3> CalculateBezierPath(const std::vector<engine::Vec3>& controlPoints, int sampleCount);
}  // namespace bezier_arc
