/*
 * Turns skeleton JSON into a checked SkeletonData and keeps the results by resource path.
 * LoadSkeletonData answers from the cache or reads the file, and ParseText turns the text into
 * JSON for Parse. Parse goes through bones, slots, skins and animations in that order, because
 * later sections name bones and slots that must already be known. The small readers carry a Where
 * that grows by one key per level, so the first bad value ends the parse with a std::runtime_error
 * giving the file and the key path.
 */
#include "engine/anim/SkeletonData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/core/FieldReaders.h"
#include "engine/io/FileSystem.h"

namespace engine {
namespace {

using nlohmann::json;

// Names where in the file a bad value sits.
struct Where {
  // Only a reference, also in the copies At makes, so the string must outlive them all; Parse
  // points it at data.file, which lives through the whole parse.
  const std::string& file;
  std::string path;
  // Being noreturn lets the readers end on a Fail without a return value after it.
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(fmt::format("skeleton {}: {}: {}", file, path, what));
  }
  // Leaves out the dot at the top level: "bones", then "3", then "name" gives bones.3.name.
  Where At(const std::string& key) const { return {file, path.empty() ? key : path + "." + key}; }
};

// A number that stays finite as a float.
float FloatAt(const json& v, const Where& w) {
  if (!v.is_number()) w.Fail(fmt::format("expects a number, got {}", v.dump()));
  if (auto f = FiniteFloat(v)) return *f;
  w.Fail(fmt::format("expects a number within the float range, got {}", v.dump()));
}

// The fallback is for an absent key only. An explicit null is not a number, so it fails in
// FloatAt.
float Num(const json& o, const char* key, float fallback, const Where& w) {
  auto it = o.find(key);
  if (it == o.end()) return fallback;
  return FloatAt(*it, w.At(key));
}

// An absent key gives 0. A number that is not a whole int fails instead of being rounded.
int Int(const json& o, const char* key, const Where& w) {
  auto it = o.find(key);
  if (it == o.end()) return 0;
  if (!it->is_number()) w.At(key).Fail(fmt::format("expects a number, got {}", it->dump()));
  if (auto i = IntFromNumber(*it)) return *i;
  w.At(key).Fail(fmt::format("expects a whole number within the int range, got {}", it->dump()));
}

// Unlike Num and Int, treats null the same as an absent key: an error when required, otherwise an
// empty string.
std::string Str(const json& o, const char* key, const Where& w, bool required) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) {
    if (required) w.At(key).Fail("is missing");
    return {};
  }
  if (!it->is_string()) w.At(key).Fail(fmt::format("expects a text, got {}", it->dump()));
  return it->get<std::string>();
}

Color ColorOf(const json& v, const Where& w) {
  if (!v.is_array() || v.size() < 3 || v.size() > 4)
    w.Fail(fmt::format("expects [r, g, b] or [r, g, b, a], got {}", v.dump()));
  // Checks all the numbers before converting one, so the message shows the whole array and not
  // just the bad element.
  for (const auto& n : v)
    if (!n.is_number()) w.Fail(fmt::format("expects numbers, got {}", v.dump()));
  // With three numbers alpha is 1: [1, 0.5, 0] gives an opaque colour.
  return {FloatAt(v[0], w), FloatAt(v[1], w), FloatAt(v[2], w), v.size() == 4 ? FloatAt(v[3], w) : 1.0f};
}

const json& ObjectAt(const json& o, const char* key, const Where& w) {
  // Returned by reference when the key is absent, so it has to be static; a local would dangle
  // once the call ends. Callers can then loop over the result without a check for absence.
  static const json empty = json::object();
  auto it = o.find(key);
  if (it == o.end()) return empty;
  if (!it->is_object()) w.At(key).Fail(fmt::format("expects an object, got {}", it->dump().substr(0, 60)));
  return *it;
}

const json& ArrayAt(const json& o, const char* key, const Where& w) {
  static const json empty = json::array();
  auto it = o.find(key);
  if (it == o.end()) return empty;
  if (!it->is_array()) w.At(key).Fail(fmt::format("expects an array, got {}", it->dump().substr(0, 60)));
  return *it;
}

// Reads one timeline. The value callback turns each key object into a V, which lets floats,
// vectors, colours and names share the time checks. The caller's last is raised and never lowered,
// so one variable passed through many timelines ends as their latest time.
template <class V, class F>
std::vector<Keyframe<V>> Keys(const json& arr, const Where& w, F value, float& last) {
  std::vector<Keyframe<V>> keys;
  for (std::size_t i = 0; i < arr.size(); ++i) {
    const Where at = w.At(std::to_string(i));
    if (!arr[i].is_object()) at.Fail(fmt::format("a key expects an object, got {}", arr[i].dump()));
    Keyframe<V> k;
    k.time = Num(arr[i], "time", 0, at);
    if (k.time < 0) at.At("time").Fail(fmt::format("expects 0 or more, got {}", k.time));
    // Equal times pass, only a step back fails: 0, 0.5, 0.5 is accepted and 0.5, 0.4 is not.
    if (!keys.empty() && k.time < keys.back().time) at.At("time").Fail("keys must be in time order");
    k.value = value(arr[i], at);
    last = std::max(last, k.time);
    keys.push_back(std::move(k));
  }
  return keys;
}

AttachmentData ParseAttachment(const json& o, const Where& w) {
  if (!o.is_object()) w.Fail(fmt::format("an attachment expects an object, got {}", o.dump().substr(0, 60)));
  AttachmentData a;
  // An absent type means sprite, but a null one fails, since Str is then asked for a required
  // text.
  const std::string type = o.contains("type") ? Str(o, "type", w, true) : "sprite";
  if (type == "sprite") {
    a.kind = AttachmentData::Kind::Sprite;
    a.path = Str(o, "path", w, true);
    a.width = Num(o, "width", 0, w);
    a.height = Num(o, "height", 0, w);
    // Also catches a left-out width or height, which was read as 0 above.
    if (a.width <= 0 || a.height <= 0)
      w.Fail(fmt::format("a sprite needs a width and height above 0, got {} x {}", a.width, a.height));
  } else if (type == "shape") {
    a.kind = AttachmentData::Kind::Shape;
    const json& pts = ArrayAt(o, "points", w);
    // The flat list holds x and y in turn, so 6 numbers make the smallest outline, a triangle, and
    // 7 would leave an x without its y.
    if (pts.size() < 6 || pts.size() % 2 != 0)
      w.At("points").Fail(fmt::format("expects at least 3 x, y pairs, got {} numbers", pts.size()));
    for (std::size_t i = 0; i < pts.size(); i += 2) {
      if (!pts[i].is_number() || !pts[i + 1].is_number()) w.At("points").Fail("expects numbers");
      a.points.push_back({FloatAt(pts[i], w.At("points")), FloatAt(pts[i + 1], w.At("points"))});
    }
  } else {
    w.At("type").Fail(fmt::format("expects sprite or shape, got \"{}\"", type));
  }
  // Position, rotation and colour are read for both kinds; without a color key the member's
  // default stays.
  a.x = Num(o, "x", 0, w);
  a.y = Num(o, "y", 0, w);
  a.rotation = Num(o, "rotation", 0, w);
  if (auto c = o.find("color"); c != o.end()) a.color = ColorOf(*c, w.At("color"));
  return a;
}

}  // namespace

// Returns the index in bones, or -1. Parse calls it while the vector is still growing, so there it
// sees only the bones read so far; the checks for duplicates and for parent order rest on that.
int SkeletonData::FindBone(const std::string& name) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
  for (std::size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return static_cast<int>(i);
  return -1;
}

// The pointer leads into the animations map, so it must not be used after this SkeletonData is
// gone or the entry is erased.
const AnimationData* SkeletonData::FindAnimation(const std::string& name) const {
  auto it = animations.find(name);
  return it == animations.end() ? nullptr : &it->second;
}

// Fills a local value and returns it only when all sections have passed, so a throw leaves the
// caller with no half-built skeleton.
SkeletonData SkeletonData::Parse(const json& root, const std::string& file) {
  SkeletonData data;
  data.file = file;
  const Where top{data.file, ""};
  if (!root.is_object()) top.Fail("expects an object with bones, slots, skins and animations");

  const json& bones = ArrayAt(root, "bones", top);
  // An absent "bones" arrives here as an empty array and fails too.
  if (bones.empty()) top.At("bones").Fail("needs at least one bone");
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const Where w = top.At("bones").At(std::to_string(i));
    if (!bones[i].is_object()) w.Fail("a bone expects an object");
    BoneData b;
    b.name = Str(bones[i], "name", w, true);
    // Runs before the push_back, so the bone cannot match itself. Names must be unique because
    // slots, parents and timelines refer to bones by name.
    if (data.FindBone(b.name) >= 0) w.At("name").Fail(fmt::format("bone \"{}\" is named twice", b.name));
    const std::string parent = Str(bones[i], "parent", w, false);
    // Without a parent the index stays -1. More than one bone may do so.
    if (!parent.empty()) {
      b.parent = data.FindBone(parent);  // parents come first, so a bone can never be its own ancestor
      if (b.parent < 0) w.At("parent").Fail(fmt::format("no earlier bone named \"{}\"", parent));
    }
    b.x = Num(bones[i], "x", 0, w);
    b.y = Num(bones[i], "y", 0, w);
    b.rotation = Num(bones[i], "rotation", 0, w);
    b.scaleX = Num(bones[i], "scaleX", 1, w);
    b.scaleY = Num(bones[i], "scaleY", 1, w);
    data.bones.push_back(b);
  }

  const json& slots = ArrayAt(root, "slots", top);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Where w = top.At("slots").At(std::to_string(i));
    if (!slots[i].is_object()) w.Fail("a slot expects an object");
    SlotData s;
    s.name = Str(slots[i], "name", w, true);
    if (data.FindSlot(s.name) >= 0) w.At("name").Fail(fmt::format("slot \"{}\" is named twice", s.name));
    const std::string bone = Str(slots[i], "bone", w, true);
    // From here on the slot holds an index, so the order of bones must not change after this.
    s.bone = data.FindBone(bone);
    if (s.bone < 0) w.At("bone").Fail(fmt::format("no bone named \"{}\"", bone));
    s.attachment = Str(slots[i], "attachment", w, false);
    if (auto c = slots[i].find("color"); c != slots[i].end()) s.color = ColorOf(*c, w.At("color"));
    data.slots.push_back(s);
  }

  const json& skins = ObjectAt(root, "skins", top);
  for (auto it = skins.begin(); it != skins.end(); ++it) {
    const Where w = top.At("skins").At(it.key());
    if (!it->is_object()) w.Fail("a skin expects an object of slots");
    SkinData skin;
    for (auto s = it->begin(); s != it->end(); ++s) {
      // Skins stay keyed by slot name and are not turned into indices; the lookup only rejects
      // names that no slot has.
      if (data.FindSlot(s.key()) < 0) w.At(s.key()).Fail(fmt::format("no slot named \"{}\"", s.key()));
      if (!s->is_object()) w.At(s.key()).Fail("expects an object of attachments");
      for (auto a = s->begin(); a != s->end(); ++a)
        skin[s.key()][a.key()] = ParseAttachment(*a, w.At(s.key()).At(a.key()));
    }
    data.skins[it.key()] = std::move(skin);
  }
  // Adds an empty default skin only when the file has none; an existing one is left as it is.
  data.skins.try_emplace("default");

  const json& anims = ObjectAt(root, "animations", top);
  for (auto it = anims.begin(); it != anims.end(); ++it) {
    const Where w = top.At("animations").At(it.key());
    if (!it->is_object()) w.Fail("an animation expects an object");
    AnimationData anim;
    anim.name = it.key();
    // Shared by all bone and slot timelines and the events of this animation, to give the default
    // duration.
    float last = 0;
    const json& bt = ObjectAt(*it, "bones", w);
    for (auto b = bt.begin(); b != bt.end(); ++b) {
      const Where bw = w.At("bones").At(b.key());
      BoneTimelines t;
      t.bone = data.FindBone(b.key());
      if (t.bone < 0) bw.Fail(fmt::format("no bone named \"{}\"", b.key()));
      if (!b->is_object()) bw.Fail("expects an object of timelines");
      t.rotate = Keys<float>(
          ArrayAt(*b, "rotate", bw), bw.At("rotate"),
          [](const json& k, const Where& kw) { return Num(k, "angle", 0, kw); }, last);
      t.translate = Keys<Vec2>(
          ArrayAt(*b, "translate", bw), bw.At("translate"),
          [](const json& k, const Where& kw) {
            return Vec2{Num(k, "x", 0, kw), Num(k, "y", 0, kw)};
          },
          last);
      // A left-out axis counts as 1 here, against 0 for translate, so a key with only x set to 2
      // reads as 2, 1.
      t.scale = Keys<Vec2>(
          ArrayAt(*b, "scale", bw), bw.At("scale"),
          [](const json& k, const Where& kw) {
            return Vec2{Num(k, "x", 1, kw), Num(k, "y", 1, kw)};
          },
          last);
      anim.bones.push_back(std::move(t));
    }
    const json& st = ObjectAt(*it, "slots", w);
    for (auto s = st.begin(); s != st.end(); ++s) {
      const Where sw = w.At("slots").At(s.key());
      SlotTimelines t;
      t.slot = data.FindSlot(s.key());
      if (t.slot < 0) sw.Fail(fmt::format("no slot named \"{}\"", s.key()));
      if (!s->is_object()) sw.Fail("expects an object of timelines");
      t.color = Keys<Color>(
          ArrayAt(*s, "color", sw), sw.At("color"),
          [](const json& k, const Where& kw) {
            auto c = k.find("color");
            // A colour key has no default to fall back on, so the key must be there.
            if (c == k.end()) kw.At("color").Fail("is missing");
            return ColorOf(*c, kw.At("color"));
          },
          last);
      // An absent or null name becomes the empty string, the same value a slot uses for no
      // attachment.
      t.attachment = Keys<std::string>(
          ArrayAt(*s, "attachment", sw), sw.At("attachment"),
          [](const json& k, const Where& kw) { return Str(k, "name", kw, false); }, last);
      anim.slots.push_back(std::move(t));
    }
    const json& ev = ArrayAt(*it, "events", w);
    for (std::size_t i = 0; i < ev.size(); ++i) {
      const Where ew = w.At("events").At(std::to_string(i));
      if (!ev[i].is_object()) ew.Fail("an event expects an object");
      EventKey e;
      e.time = Num(ev[i], "time", 0, ew);
      e.name = Str(ev[i], "name", ew, true);
      e.intValue = Int(ev[i], "int", ew);
      e.stringValue = Str(ev[i], "string", ew, false);
      // An event after the final key lengthens the animation: keys up to 1 and an event at 1.5
      // give a duration of 1.5.
      last = std::max(last, e.time);
      anim.events.push_back(e);
    }
    // Events may stand in the file in any order, unlike timeline keys. The stable sort keeps file
    // order among events with the same time.
    std::stable_sort(anim.events.begin(), anim.events.end(),
                     [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    // A duration in the file wins over last, whether longer or shorter. With neither keys, events
    // nor a duration it is 0.
    anim.duration = Num(*it, "duration", last, w);
    if (anim.duration < 0) w.At("duration").Fail(fmt::format("expects 0 or more, got {}", anim.duration));
    // The move assignment happens after operator[] has copied the name as its key, so the name is
    // still intact when it is used.
    data.animations[anim.name] = std::move(anim);
  }
  return data;
}

SkeletonData SkeletonData::ParseText(const std::string& text, const std::string& file) {
  // With exceptions turned off, bad text gives a discarded value instead of the library's own
  // parse error, so callers see the same std::runtime_error type as for other failures.
  json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded()) throw std::runtime_error(fmt::format("skeleton {}: not valid JSON", file));
  return Parse(parsed, file);
}

namespace {
std::map<std::string, std::shared_ptr<const SkeletonData>>& Cache() {
  static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;
  return cache;
}
}  // namespace

// A cached path returns before the file system is looked at, so it works even with none mounted.
// Entries are stored only after a successful parse; a failed load leaves nothing behind and the
// next call tries again.
std::shared_ptr<const SkeletonData> LoadSkeletonData(const std::string& resourcePath) {
  auto& cache = Cache();
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  FileSystem* fs = FileSystem::Current();
  if (!fs) throw std::runtime_error(fmt::format("skeleton \"{}\": no file system is mounted", resourcePath));
  const std::string file = resourcePath + ".json";
  ReadResult read = fs->Read(file);
  if (!read.ok())
    throw std::runtime_error(fmt::format("skeleton \"{}\": {} is {}", resourcePath, file, ToString(read.status)));
  auto data = std::make_shared<const SkeletonData>(SkeletonData::ParseText(read.bytes, file));
  cache.emplace(resourcePath, data);
  return data;
}

// Drops only the cache's share of each skeleton. Holders of a shared_ptr keep their data, and the
// next load of that path parses again into a separate object.
void ClearSkeletonDataCache() { Cache().clear(); }

}  // namespace engine
