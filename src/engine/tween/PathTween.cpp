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
  samples_.clear();
  samples_.reserve((wp.size() - 1) * static_cast<std::size_t>(res) + 1);
  samples_.push_back({wp.front()});
  for (std::size_t i = 0; i + 1 < wp.size(); ++i) {
    // Ends are mirrored so the curve starts and stops on the first and last points.
    Vec3 p0 = i == 0 ? wp[0] + (wp[0] - wp[1]) : wp[i - 1];
    Vec3 p3 = i + 2 < wp.size() ? wp[i + 2] : wp[i + 1] + (wp[i + 1] - wp[i]);
    for (int s = 1; s <= res; ++s)
      samples_.push_back({CatmullRom(p0, wp[i], wp[i + 1], p3, static_cast<float>(s) / static_cast<float>(res))});
    samples_.back().point = wp[i + 1];
  }
  for (std::size_t i = 1; i < samples_.size(); ++i)
    samples_[i].length = samples_[i - 1].length + (samples_[i].point - samples_[i - 1].point).Length();
}

Vec3 PathTween::PointAt(float fraction) const {
  std::size_t cursor = samples_.size();
  return PointAt(fraction, cursor);
}

Vec3 PathTween::PointAt(float fraction, std::size_t& cursor) const {
  if (samples_.empty()) return {};
  float total = samples_.back().length;
  if (fraction >= 1.0f || total <= 0) return fraction >= 1.0f ? samples_.back().point : samples_.front().point;
  if (fraction <= 0) return samples_.front().point;
  float d = fraction * total;
  // The first sample beyond d (as upper_bound over the whole path finds it), looked for from the
  // cursor: back by bisection, or on a few steps at a time and then by bisection of the rest.
  const auto beyond = [](float length, const Sample& s) { return length < s.length; };
  const auto first = samples_.begin();
  std::size_t i = std::min(cursor, samples_.size());
  if (i > 0 && d < samples_[i - 1].length) {
    i = static_cast<std::size_t>(std::upper_bound(first, first + static_cast<std::ptrdiff_t>(i), d, beyond) - first);
  } else {
    for (int steps = 0; i < samples_.size() && !(d < samples_[i].length); ++i)
      if (++steps > 8) {
        i = static_cast<std::size_t>(
            std::upper_bound(first + static_cast<std::ptrdiff_t>(i), samples_.end(), d, beyond) - first);
        break;
      }
  }
  cursor = i;
  if (i == 0) return samples_.front().point;
  if (i >= samples_.size()) return samples_.back().point;
  float seg = samples_[i].length - samples_[i - 1].length;
  float f = seg > 0 ? (d - samples_[i - 1].length) / seg : 0;
  return Vec3::Lerp(samples_[i - 1].point, samples_[i].point, f);
}

void PathTween::Evaluate(float, float progress) {
  float e = progress >= 1.0f ? 1.0f : EaseValue(GetEase(), progress);
  Vec3 here = PointAt(e, hereCursor_);
  node_->SetWorldPosition(here);
  if (options_.lookAhead > 0) {
    Vec3 dir = e + options_.lookAhead <= 1.0f
                   ? PointAt(e + options_.lookAhead, aheadCursor_) - here
                   : samples_.back().point - PointAt(std::max(0.0f, 1.0f - options_.lookAhead), aheadCursor_);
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
