#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Geometry.h"

namespace engine {

// A skeleton file (our own JSON; see assets/Skeleton/README-format.md): bones, slots drawing
// attachments (sprites or vector shapes) from skins, and animations of bone transforms, slot colours,
// attachment swaps and events. Skeleton units: y upwards, the root at the node.
struct BoneData {
  std::string name;
  int parent = -1;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // shown in the set-up pose; empty for none
  Color color;
};

struct AttachmentData {
  enum class Kind { Sprite, Shape } kind = Kind::Sprite;
  std::string path;               // sprite: resource path
  float x = 0, y = 0, rotation = 0, width = 0, height = 0;
  std::vector<Vec2> points;       // shape: a convex outline in bone space
  Color color;
};

// Slot name -> attachment name -> attachment.
using SkinData = std::map<std::string, std::map<std::string, AttachmentData>>;

template <class V>
struct Keyframe {
  float time = 0;
  V value{};
};

struct BoneTimelines {
  int bone = 0;
  std::vector<Keyframe<float>> rotate;
  std::vector<Keyframe<Vec2>> translate;
  std::vector<Keyframe<Vec2>> scale;
};

struct SlotTimelines {
  int slot = 0;
  std::vector<Keyframe<Color>> color;
  std::vector<Keyframe<std::string>> attachment;  // stepped
};

struct EventKey {
  float time = 0;
  std::string name;
  int intValue = 0;
  std::string stringValue;
};

struct AnimationData {
  std::string name;
  float duration = 0;  // the last key's time unless given
  std::vector<BoneTimelines> bones;
  std::vector<SlotTimelines> slots;
  std::vector<EventKey> events;  // by time
};

struct SkeletonData {
  std::string file;
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::map<std::string, SkinData> skins;  // "default" always exists
  std::map<std::string, AnimationData> animations;

  int FindBone(const std::string& name) const;
  int FindSlot(const std::string& name) const;
  const AnimationData* FindAnimation(const std::string& name) const;

  // Throws std::runtime_error naming the file, the key and the value.
  static SkeletonData Parse(const nlohmann::json& json, const std::string& file);
  static SkeletonData ParseText(const std::string& text, const std::string& file);
};

// Skeleton data by resource path ("Skeleton/warrSke/qingyi/SkeletonData", file + ".json") through
// the mounted file system, parsed once per path. Throws std::runtime_error when it is missing or bad.
std::shared_ptr<const SkeletonData> LoadSkeletonData(const std::string& resourcePath);
void ClearSkeletonDataCache();

}  // namespace engine
