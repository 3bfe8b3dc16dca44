#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace engine {

struct PathOptions {
  int resolution = 10;    // samples per segment between two points
  float lookAhead = -1;   // > 0: face the point this far ahead (fraction of the path); else keep rotation
};

// Moves a node's world position along a Catmull-Rom curve in 3D from where it stands through the
// points, at constant speed along the curve (the ease shapes the progress).
class PathTween : public Tween {
 public:
  PathTween(Node* node, std::vector<Vec3> points, float duration, PathOptions options);

  // Point at a fraction of the path's length (after Begin).
  Vec3 PointAt(float fraction) const;

 protected:
  void Begin() override;
  void Evaluate(float afterDelay, float progress) override;

 private:
  Node* node_;
  std::vector<Vec3> points_;
  PathOptions options_;
  std::vector<Vec3> samples_;
  std::vector<float> lengths_;  // length along the curve up to each sample
};

}  // namespace engine
