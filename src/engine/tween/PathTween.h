#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace engine {

struct PathOptions {
  int resolution = 10;   // samples per segment between two points
  float lookAhead = -1;  // > 0: face the point this far ahead (fraction of the path); else keep rotation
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
  // PointAt, with the search for the sample starting where the last one at this place on the path ended.
  Vec3 PointAt(float fraction, std::size_t& cursor) const;

  Node* node_;
  std::vector<Vec3> points_;
  PathOptions options_;
  // A point on the curve with the length along the curve up to it, side by side: each step reads both.
  struct Sample {
    Vec3 point;
    float length = 0;
  };
  std::vector<Sample> samples_;
  // Where the last look for the node's point and for the point ahead ended: the progress only grows,
  // so the next one is a few samples on.
  std::size_t hereCursor_ = 0;
  std::size_t aheadCursor_ = 0;
};

}  // namespace engine
