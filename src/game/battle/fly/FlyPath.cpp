/*
 * Hands the sampled path to a single tween whose update hook reads the rotation back from the node
 * and clamps it, which limits the turning done by the tween itself.
 */
#include "game/battle/fly/FlyPath.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/tween/TweenManager.h"

namespace fly_path {

float ClampAngle(float degrees, float minDeg, float maxDeg) {
  float a = std::fmod(degrees, 360.0f);
  // fmod keeps the sign of its input, so negatives are shifted up: -90 becomes 270, which bounds
  // of 0 and 0.1 then cut to 0.1.
  if (a < 0) a += 360.0f;
  return std::clamp(a, minDeg, maxDeg);
}

void Fly(engine::Behaviour& item, const std::vector<engine::Vec3>& path, float seconds, float minDeg, float maxDeg,
         std::function<void()> done) {
  engine::Node* node = &item.GetNode();
  engine::PathOptions options;
  options.resolution = 10;
  options.lookAhead = 0.01f;
  auto tween = engine::TweenManager::Of(item.GetWorld()).Path(node, path, seconds, options);
  tween->SetDelay(0.5f).SetEase(engine::Ease::Linear);
  tween->OnUpdate([node, minDeg, maxDeg] {
    const engine::Vec3 e = node->LocalEuler();
    node->SetLocalEuler({ClampAngle(e.x, minDeg, maxDeg), ClampAngle(e.y, minDeg, maxDeg), e.z});
  });
  tween->OnComplete(std::move(done));
}

}  // namespace fly_path
