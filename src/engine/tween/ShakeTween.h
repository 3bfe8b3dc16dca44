#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace engine {

// Shakes a node's local rotation around where it stood and ends exactly there.
// vibrato: direction changes per second; randomness: degrees (0-180) a new direction may stray from
// the opposite of the last one; fadeOut: each swing smaller than the one before.
class ShakeRotationTween : public Tween {
 public:
  ShakeRotationTween(Node* node, float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut);

 protected:
  void Begin() override;
  void Evaluate(float afterDelay, float progress) override;

 private:
  Node* node_;
  Vec3 strength_;
  int vibrato_;
  float randomness_;
  bool fadeOut_;
  Vec3 start_{};
  std::vector<Vec3> offsets_;  // one per swing; the last is zero
};

}  // namespace engine
