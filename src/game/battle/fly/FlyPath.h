#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Behaviour;
}

// The flight of one poem character: after half a second it follows the sampled arc (Catmull-Rom, 3D,
// resolution 10, linear, looking 0.01 ahead) for `seconds` of engine time; after every step its x and
// y rotation (read as 0 to 360 degrees) is held within [minDeg, maxDeg]. The tween is bound to the
// character's node, so it dies with it; done runs at the end.
namespace fly_path {
void Fly(engine::Behaviour& item, const std::vector<engine::Vec3>& path, float seconds, float minDeg, float maxDeg,
         std::function<void()> done);
// An angle in degrees brought into [0, 360) and then clamped.
float ClampAngle(float degrees, float minDeg, float maxDeg);
}  // namespace fly_path
