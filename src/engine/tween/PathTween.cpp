#include "engine/tween/PathTween.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

PathTween::PathTween(Node* node, std::vector<Vec3> points, float duration, PathOptions options)
    : Tween(Handle<Trackable>(node), duration), node_(node), points_(std::move(points)), options_(options) {}

void PathTween::Begin() {
  std::vector<Vec3> wp;
  wp.reserve(points_.size() + 1);
  wp.push_back(node_->WorldPosition());
  // A point repeated (the caller's list often starts where the node stands) would make the curve
  // loop back on itself around it.
  for (const Vec3& p : points_)
    if ((p - wp.back()).Length() > 1e-5f) wp.push_back(p);
  if (wp.size() == 1) wp.push_back(wp.front());
  int res = std::max(1, options_.resolution);
  samples_.assign(1, wp.front());
  for (std::size_t i = 0; i + 1 < wp.size(); ++i) {
    // Ends are mirrored so the curve starts and stops on the first and last points.
    Vec3 p0 = i == 0 ? wp[0] + (wp[0] - wp[1]) : wp[i - 1];
    Vec3 p3 = i + 2 < wp.size() ? wp[i + 2] : wp[i + 1] + (wp[i + 1] - wp[i]);
    for (int s = 1; s <= res; ++s)
      samples_.push_back(CatmullRom(p0, wp[i], wp[i + 1], p3, static_cast<float>(s) / static_cast<float>(res)));
    samples_.back() = wp[i + 1];
  }
  lengths_.assign(samples_.size(), 0.0f);
  for (std::size_t i = 1; i < samples_.size(); ++i)
    lengths_[i] = lengths_[i - 1] + (samples_[i] - samples_[i - 1]).Length();
}

Vec3 PathTween::PointAt(float fraction) const {
  if (samples_.empty()) return {};
  float total = lengths_.back();
  if (fraction >= 1.0f || total <= 0) return fraction >= 1.0f ? samples_.back() : samples_.front();
  if (fraction <= 0) return samples_.front();
  float d = fraction * total;
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
  std::size_t i = static_cast<std::size_t>(it - lengths_.begin());
  if (i == 0) return samples_.front();
  if (i >= samples_.size()) return samples_.back();
  float seg = lengths_[i] - lengths_[i - 1];
  float f = seg > 0 ? (d - lengths_[i - 1]) / seg : 0;
  return Vec3::Lerp(samples_[i - 1], samples_[i], f);
}

void PathTween::Evaluate(float, float progress) {
  float e = progress >= 1.0f ? 1.0f : EaseValue(GetEase(), progress);
  Vec3 here = PointAt(e);
  node_->SetWorldPosition(here);
  if (options_.lookAhead > 0) {
    Vec3 dir = e + options_.lookAhead <= 1.0f ? PointAt(e + options_.lookAhead) - here
                                              : samples_.back() - PointAt(std::max(0.0f, 1.0f - options_.lookAhead));
    float len = dir.Length();
    if (len > 1e-6f) {
      dir = dir * (1.0f / len);
      const float k = 180.0f / 3.14159265f;
      float pitch = std::asin(std::clamp(-dir.y, -1.0f, 1.0f)) * k;
      float yaw = std::atan2(dir.x, dir.z) * k;
      node_->SetWorldRotation(Quat::FromEuler({pitch, yaw, 0}));
    }
  }
}

}  // namespace engine
