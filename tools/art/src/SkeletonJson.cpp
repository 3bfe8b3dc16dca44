/*
 * Collects bones, slots, one default skin and animation timelines as ordered JSON, and joins them
 * into one skeleton document at the end. Calls append to or overwrite the stored parts, and bone
 * and animation names are not checked against each other. Keys keep their insertion order, so the
 * order of calls shows in the output.
 */
#include "SkeletonJson.h"

#include <cmath>

namespace art {
namespace {

double Round3(double v) { return std::round(v * 1000) / 1000; }

}  // namespace

void SkeletonBuilder::Bone(const std::string& name, const std::string& parent, double x, double y) {
  Json b{{"name", name}};
  // A root bone is written with its name alone; the position passed for it is dropped.
  if (!parent.empty()) {
    b["parent"] = parent;
    b["x"] = Round3(x);
    b["y"] = Round3(y);
  }
  bones_.push_back(b);
}

void SkeletonBuilder::SpriteSlot(const std::string& slot, const std::string& bone, const std::string& path, double x,
                                 double y, double width, double height) {
  // The slot name is also its attachment name and its key in the skin, so the three must stay
  // equal.
  slots_.push_back({{"name", slot}, {"bone", bone}, {"attachment", slot}, {"color", {1, 1, 1, 1}}});
  skin_[slot][slot] = Json{{"type", "sprite"}, {"path", path},           {"x", Round3(x)},          {"y", Round3(y)},
                           {"rotation", 0},    {"width", Round3(width)}, {"height", Round3(height)}};
}

// The reference points into animations_. Adding another key can move the ordered storage, so
// callers finish with it before asking for the next timeline.
Json& SkeletonBuilder::Timeline(const std::string& animation, const std::string& bone, const char* kind) {
  Json& a = animations_[animation];
  if (!a.contains("bones")) a["bones"] = Json::object();
  return a["bones"][bone][kind];
}

void SkeletonBuilder::Rotate(const std::string& animation, const std::string& bone,
                             const std::vector<std::pair<double, double>>& keys) {
  Json& t = Timeline(animation, bone, "rotate");
  // The first push_back turns a new null entry into an array. Later calls append without sorting,
  // so keys should arrive in time order.
  for (auto [time, angle] : keys) t.push_back({{"time", Round3(time)}, {"angle", Round3(angle)}});
}

void SkeletonBuilder::Translate(const std::string& animation, const std::string& bone, const std::vector<Key>& keys) {
  Json& t = Timeline(animation, bone, "translate");
  for (const Key& k : keys) t.push_back({{"time", Round3(k.time)}, {"x", Round3(k.a)}, {"y", Round3(k.b)}});
}

void SkeletonBuilder::Duration(const std::string& animation, double seconds) {
  Json& a = animations_[animation];
  // Keep "duration" first for readers.
  Json ordered{{"duration", Round3(seconds)}};
  // A new animation is still null here and the loop simply runs zero times. An earlier duration is
  // replaced, and existing timelines are kept in order behind it.
  for (auto it = a.begin(); it != a.end(); ++it)
    if (it.key() != "duration") ordered[it.key()] = it.value();
  a = ordered;
}

Json SkeletonBuilder::Build() const {
  return Json{{"bones", bones_}, {"slots", slots_}, {"skins", {{"default", skin_}}}, {"animations", animations_}};
}

}  // namespace art
