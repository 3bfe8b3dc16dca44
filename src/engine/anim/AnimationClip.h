#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

class LoadContext;
class Node;

// A clip of node properties over time, relative to the node that plays it:
// {"name": "open", "length": 1, "loop": false, "curves": [
//    {"path": "Box/Title", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}, ...]}]}
// Properties: position, scale, rotation (local Euler degrees), color and alpha (of the node's
// colour-driven component), active (stepped, 0 or 1). Keys blend linearly.
struct AnimationClip {
  enum class Property { Position, Scale, Rotation, Color, Alpha, Active };
  struct Curve {
    std::string path;  // "" is the playing node itself
    Property property = Property::Position;
    std::vector<Keyframe<Color>> keys;  // up to four numbers a key, in r, g, b, a
  };
  std::string name;
  float length = 0;  // the last key's time unless given
  bool loop = false;
  std::vector<Curve> curves;

  // Sets every curve's node to its value at time t (looped or held at the end).
  void Apply(Node& root, float t) const;
};

// One clip object, or a clip file's resource path ("Anim/StoryPage1" + ".json" through the world's
// assets); throws SceneError naming the key and value.
AnimationClip ReadAnimationClip(const nlohmann::json& v, LoadContext& context);
AnimationClip ParseAnimationClip(const nlohmann::json& v);
std::vector<AnimationClip> ReadAnimationClips(const nlohmann::json& v, LoadContext& context);

struct ClipInfo {
  std::string name;
  float length = 0;
  friend bool operator==(const ClipInfo&, const ClipInfo&) = default;
};

}  // namespace engine
