/*
 * Turns JSON into animation clips and sets node properties from them at a given time.
 * ReadAnimationClip swaps a string for the JSON asset it names, and ParseAnimationClip throws
 * SceneError on the first bad value, so Apply can count on curves with at least one key and times
 * in order. A key's value travels as a Color whatever its property: r, g, b stand for x, y, z, and
 * a single number sits in r. Apply keeps no clock; the caller passes the time.
 */
#include "engine/anim/AnimationClip.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/FieldReaders.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Node.h"
#include "engine/core/SceneError.h"
#include "engine/core/World.h"
#include "engine/ui/UiProps.h"

namespace engine {
namespace {

// A number of a clip; one beyond the float range would turn infinite.
float ClipNumber(const nlohmann::json& v, const char* key) {
  if (auto f = FiniteFloat(v)) return *f;
  throw SceneError(fmt::format("'{}' expects a number within the float range, got {}", key, v.dump()));
}

// A bare number lands in r, where Apply reads alpha and active. An array fills from the front and
// a missing fourth number stays 1, so [1, 0, 0] gives {1, 0, 0, 1}.
Color ValueOf(const nlohmann::json& v) {
  if (v.is_number()) return {ClipNumber(v, "value"), 0, 0, 0};
  if (!v.is_array() || v.empty() || v.size() > 4)
    throw SceneError(fmt::format("'value' expects 1 to 4 numbers, got {}", v.dump()));
  float n[4] = {0, 0, 0, 1};
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) throw SceneError(fmt::format("'value' expects numbers, got {}", v.dump()));
    n[i] = ClipNumber(v[i], "value");
  }
  return {n[0], n[1], n[2], n[3]};
}

// Needs at least one key, since front() is read unchecked. Outside the keys the nearest end value
// holds. With 0 at time 1 and 10 at time 3, t = 2 gives (2 - 1) / 2 = 0.5 and so 5; stepped, it
// stays 0 until t reaches 3.
Color Sample(const std::vector<Keyframe<Color>>& keys, float t, bool stepped) {
  if (t <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i)
    if (t < keys[i].time) {
      if (stepped) return keys[i - 1].value;
      const float span = keys[i].time - keys[i - 1].time;
      return Color::Lerp(keys[i - 1].value, keys[i].value, span > 0 ? (t - keys[i - 1].time) / span : 1);
    }
  return keys.back().value;
}

}  // namespace

AnimationClip ParseAnimationClip(const nlohmann::json& v) {
  if (!v.is_object()) throw SceneError(fmt::format("a clip expects an object, got {}", v.dump().substr(0, 60)));
  AnimationClip clip;
  auto name = v.find("name");
  if (name == v.end() || !name->is_string()) throw SceneError("a clip needs a 'name'");
  clip.name = name->get<std::string>();
  if (auto loop = v.find("loop"); loop != v.end()) {
    if (!loop->is_boolean()) throw SceneError(fmt::format("clip '{}': 'loop' expects true or false", clip.name));
    clip.loop = loop->get<bool>();
  }
  // Latest key time over all curves: curves that end at 0.5 and 2 make the clip 2 long.
  float last = 0;
  if (auto curves = v.find("curves"); curves != v.end()) {
    if (!curves->is_array()) throw SceneError(fmt::format("clip '{}': 'curves' expects an array", clip.name));
    for (std::size_t i = 0; i < curves->size(); ++i) {
      const auto& c = (*curves)[i];
      try {
        if (!c.is_object()) throw SceneError("a curve expects an object");
        AnimationClip::Curve curve;
        if (auto p = c.find("path"); p != c.end()) {
          if (!p->is_string()) throw SceneError(fmt::format("'path' expects a node path, got {}", p->dump()));
          curve.path = p->get<std::string>();
        }
        auto prop = c.find("property");
        if (prop == c.end()) throw SceneError("needs a 'property'");
        using P = AnimationClip::Property;
        curve.property = ReadEnumName<P>(*prop, {{"position", P::Position},
                                                 {"scale", P::Scale},
                                                 {"rotation", P::Rotation},
                                                 {"color", P::Color},
                                                 {"alpha", P::Alpha},
                                                 {"active", P::Active}});
        auto keys = c.find("keys");
        if (keys == c.end() || !keys->is_array() || keys->empty()) throw SceneError("needs a non-empty 'keys' array");
        for (const auto& k : *keys) {
          if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("value"))
            throw SceneError(fmt::format("a key expects {{\"time\": t, \"value\": v}}, got {}", k.dump()));
          Keyframe<Color> key{ClipNumber(k["time"], "time"), ValueOf(k["value"])};
          // Sample searches forward and needs ordered times; equal times pass and make a jump.
          if (key.time < 0 || (!curve.keys.empty() && key.time < curve.keys.back().time))
            throw SceneError(fmt::format("key times must be 0 or more and in order, got {}", key.time));
          last = std::max(last, key.time);
          curve.keys.push_back(key);
        }
        clip.curves.push_back(std::move(curve));
      } catch (const SceneError& e) {
        // The inner errors know just the key at fault; the clip's name and the zero-based curve
        // index are added here.
        throw SceneError(fmt::format("clip '{}': curve {}: {}", clip.name, i, e.what()));
      }
    }
  }
  clip.length = last;
  // A given length wins over the keys: 1 with keys up to 2 cuts the rest off, 3 holds the last
  // value for one more second.
  if (auto len = v.find("length"); len != v.end()) {
    const std::optional<float> length = FiniteFloat(*len);
    if (!length || *length < 0)
      throw SceneError(
          fmt::format("clip '{}': 'length' expects 0 or more within the float range, got {}", clip.name, len->dump()));
    clip.length = *length;
  }
  return clip;
}

AnimationClip ReadAnimationClip(const nlohmann::json& v, LoadContext& context) {
  // The asset has to hold the clip object itself, as a string in it would fail the object check.
  if (v.is_string()) return ParseAnimationClip(context.GetWorld().AssetJson(v.get<std::string>() + ".json"));
  return ParseAnimationClip(v);
}

std::vector<AnimationClip> ReadAnimationClips(const nlohmann::json& v, LoadContext& context) {
  std::vector<AnimationClip> out;
  field_readers::ForEachElement(v, [&](const nlohmann::json& e) { out.push_back(ReadAnimationClip(e, context)); });
  // Lookups by name stop at the first match, so a second clip of the same name could not be
  // reached.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (out[i].name == out[j].name) throw SceneError(fmt::format("clip '{}' is listed twice", out[i].name));
  return out;
}

void AnimationClip::Apply(Node& root, float t) const {
  // At length 2 a time of 5 becomes 1 when looped and 2 when held. Length 0 skips this, as fmod by
  // zero is not a number.
  if (length > 0) t = loop ? std::fmod(t, length) : std::min(t, length);
  for (const Curve& c : curves) {
    Node* node = c.path.empty() ? &root : root.FindChild(c.path);
    // A path that finds no node skips its curve; the other curves still apply.
    if (!node) continue;
    const Color v = Sample(c.keys, t, c.property == Property::Active);
    switch (c.property) {
      case Property::Position: node->SetLocalPosition({v.r, v.g, v.b}); break;
      // A scale of two numbers leaves b at 0, which would flatten z, so 0 becomes 1.
      case Property::Scale: node->SetLocalScale({v.r, v.g, v.b == 0 ? 1 : v.b}); break;
      case Property::Rotation: node->SetLocalEuler({v.r, v.g, v.b}); break;
      case Property::Color:
      case Property::Alpha:
        // The first tintable component takes the colour; the inner break leaves any further ones
        // alone.
        for (const auto& comp : node->Components())
          if (auto* tint = dynamic_cast<Tintable*>(comp.get())) {
            if (c.property == Property::Color) {
              tint->SetColor(v);
            } else {
              // Alpha goes through the current colour to keep its r, g and b.
              Color now = tint->GetColor();
              now.a = v.r;
              tint->SetColor(now);
            }
            break;
          }
        break;
      case Property::Active: node->SetActive(v.r >= 0.5f); break;
    }
  }
}

}  // namespace engine
