/*
 * Shakes a node's local rotation about the angles it had at the start. Begin draws random offsets,
 * each roughly opposite to the last, and Evaluate eases from one to the next, finishing exactly on
 * the starting angles.
 */
#include "engine/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace engine {
namespace {

Vec3 Normalized(Vec3 v) {
  float len = v.Length();
  // A vector too short to have a direction becomes +z.
  return len > 1e-6f ? v * (1.0f / len) : Vec3{0, 0, 1};
}

Vec3 RandomUnit() {
  // Uniform on the sphere: z uniform in [-1, 1], angle uniform around it.
  float z = Random::Range(-1.0f, 1.0f);
  float a = Random::Range(0.0f, 6.2831853f);
  float r = std::sqrt(std::max(0.0f, 1 - z * z));
  return {r * std::cos(a), r * std::sin(a), z};
}

}  // namespace

ShakeRotationTween::ShakeRotationTween(Node* node, float duration, Vec3 strength, int vibrato, float randomness,
                                       bool fadeOut)
    : Tween(Handle<Trackable>(node), duration),
      node_(node), strength_(strength), vibrato_(vibrato), randomness_(std::clamp(randomness, 0.0f, 180.0f)),
      fadeOut_(fadeOut) {
  SetEase(Ease::Linear);
}

void ShakeRotationTween::Begin() {
  start_ = node_->LocalEuler();
  // A vibrato of 10 over 0.5 seconds gives 5 swings. The minimum of 2 leaves at least one offset
  // before the closing zero.
  int swings = std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato_) * Duration())));
  offsets_.clear();
  Vec3 dir = RandomUnit();
  // A randomness of 0 swings straight back and forth; 90 gives a stray of 1.414.
  float stray = std::sin(randomness_ * 3.14159265f / 360.0f) * 2.0f;  // chord length of the stray angle
  for (int i = 0; i < swings - 1; ++i) {
    // With 5 swings the fades are 1, 0.75, 0.5 and 0.25.
    float fade = fadeOut_ ? static_cast<float>(swings - 1 - i) / static_cast<float>(swings - 1) : 1.0f;
    offsets_.push_back(Vec3::Scaled(strength_, dir) * fade);
    dir = Normalized(-dir + RandomUnit() * stray);
  }
  offsets_.push_back({});
}

void ShakeRotationTween::Evaluate(float, float progress) {
  if (progress >= 1.0f) {
    node_->SetLocalEuler(start_);
    return;
  }
  // With 5 offsets, progress 0.5 gives 2.5: halfway from the second offset to the third under a
  // linear ease.
  float pos = progress * static_cast<float>(offsets_.size());
  auto i = static_cast<std::size_t>(pos);
  float f = pos - static_cast<float>(i);
  Vec3 from = i == 0 ? Vec3{} : offsets_[i - 1];
  Vec3 to = offsets_[std::min(i, offsets_.size() - 1)];
  node_->SetLocalEuler(start_ + Vec3::Lerp(from, to, EaseValue(GetEase(), f)));
}

}  // namespace engine
