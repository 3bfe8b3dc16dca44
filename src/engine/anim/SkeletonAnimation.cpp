/*
 * Plays skeleton animations and draws the result. Awake loads the data, builds the setup pose and
 * starts the first animation; Advance then moves the track clocks and fires callbacks, ApplyTracks
 * rebuilds the local pose, and ComputeWorld chains it through the bones for Draw. pose_,
 * slotAttachment_ and slotColor_ run parallel to the data's bones and slots, so SetupPose must
 * follow a change of data_. SkeletonGraphic has its own ToDrawSpace, which centres the skeleton in
 * the draw rectangle.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <array>
#include <cmath>
#include <exception>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/TurnedRect.h"
#include "engine/ui/UiProps.h"

namespace engine {
namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Needs at least one key and times in order; callers skip empty timelines. The blend is passed in
// because keys hold floats, vectors or colours. With 0 at time 0 and 90 at time 2, t = 0.5 gives a
// share of 0.25 and so 22.5.
template <class V, class L>
V Sample(const std::vector<Keyframe<V>>& keys, float t, L lerp) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t < keys[i].time) {
      const Keyframe<V>& a = keys[i - 1];
      const Keyframe<V>& b = keys[i];
      const float span = b.time - a.time;
      return lerp(a.value, b.value, span > 0 ? (t - a.time) / span : 1.0f);
    }
  }
  return keys.back().value;
}

// Angles blend as plain numbers too: halfway from 350 to 10 is 180, not 0.
float LerpF(float a, float b, float t) { return a + (b - a) * t; }
Vec2 LerpV(Vec2 a, Vec2 b, float t) { return {LerpF(a.x, b.x, t), LerpF(a.y, b.y, t)}; }

}  // namespace

// trackTime keeps growing over the loops, and this folds it into the animation: at duration 2 a
// track time of 5 gives 1 when looped and 2 when held. A duration of 0 returns early, as fmod by
// zero is not a number.
float TrackEntry::AnimationTime() const {
  if (duration <= 0) return 0;
  if (loop) return std::fmod(trackTime, duration);
  return std::min(trackTime, duration);
}

void SkeletonAnimation::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<SkeletonAnimation> table{
      ResourceKey<SkeletonAnimation>("skeletonData", &SkeletonAnimation::skeletonDataPath, ResourceKind::Skeleton),
      Key<SkeletonAnimation>("skin", &SkeletonAnimation::skin),
      Key<SkeletonAnimation>("animation", &SkeletonAnimation::startAnimation),
      Key<SkeletonAnimation>("loop", &SkeletonAnimation::startLoop),
      Key<SkeletonAnimation>("timeScale", &SkeletonAnimation::timeScale),
      Key<SkeletonAnimation>("flipX", &SkeletonAnimation::flipX),
      Key<SkeletonAnimation>("color", &SkeletonAnimation::color),
      Key<SkeletonAnimation>("sortingOrder", &SkeletonAnimation::sortingOrder),
  };
  ReadPropTable(*this, table, object, context);
}

void SkeletonAnimation::Awake() {
  // With neither a path nor data the component stays idle until SetSkeletonData is called.
  if (skeletonDataPath.empty() && !data_) return;
  try {
    Initialize();
  } catch (const std::exception& e) {
    // A failed load is logged and goes no further, so the node stays without a playing skeleton;
    // Advance and Draw return at once while data_ is null.
    Log::Warning(e.what());
    return;
  }
  if (!startAnimation.empty()) SetAnimation(0, startAnimation, startLoop);
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  data_ = std::move(data);
  // Both paths are emptied so that a later Initialize keeps the given data instead of loading the
  // old file over it.
  skeletonDataPath.clear();
  loadedPath_.clear();
  SetupPose();
}

void SkeletonAnimation::ClearState() { tracks_.clear(); }

// Loads when asked to overwrite, when there is no data yet or when the path has changed; otherwise
// it just resets the pose. Throws when there is still no data. Tracks are kept, so the next
// ApplyTracks brings their pose back.
void SkeletonAnimation::Initialize(bool overwrite) {
  if (!skeletonDataPath.empty() && (overwrite || !data_ || loadedPath_ != skeletonDataPath)) {
    data_ = LoadSkeletonData(skeletonDataPath);
    loadedPath_ = skeletonDataPath;
  }
  if (!data_) throw std::runtime_error(fmt::format("skeleton on '{}' has no data", GetNode().Path()));
  SetupPose();
}

void SkeletonAnimation::SetupPose() {
  pose_.clear();
  slotAttachment_.clear();
  slotColor_.clear();
  slotDraws_.clear();
  // The cached draws hold pointers into the old data. New data could even sit at the same address,
  // which the pointer comparison in ResolveSlot would miss, so the cache is dropped here.
  drawnData_ = nullptr;
  if (!data_) return;
  for (const BoneData& b : data_->bones) pose_.push_back({b.x, b.y, b.rotation, b.scaleX, b.scaleY});
  for (const SlotData& s : data_->slots) {
    slotAttachment_.push_back(s.attachment);
    slotColor_.push_back(s.color);
  }
  ComputeWorld();
}

// Before the data is loaded any name is taken, as there is nothing to check it against. Later an
// unknown name keeps the present skin.
void SkeletonAnimation::SetSkin(const std::string& name) {
  if (data_ && !data_->skins.count(name)) {
    Log::Warningf("skeleton {}: no skin named '{}'", data_->file, name);
    return;
  }
  skin = name;
}

// Makes a new entry even for the animation already playing, so it restarts from 0 and the old
// entry's callbacks are not called. The caller can set its own callbacks on the returned entry. An
// unknown name returns null and leaves the track as it was.
std::shared_ptr<TrackEntry> SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
  const AnimationData* anim = data_ ? data_->FindAnimation(name) : nullptr;
  if (!anim) {
    Log::Warningf("skeleton on '{}' ({}): no animation named '{}'", GetNode().Path(),
                  data_ ? data_->file : std::string("no data"), name);
    return nullptr;
  }
  auto entry = std::make_shared<TrackEntry>();
  entry->track = track;
  entry->animationName = name;
  entry->loop = loop;
  entry->duration = anim->duration;
  tracks_[track] = entry;
  // Poses at once, so a draw before the next Advance already shows the new animation.
  ApplyTracks();
  return entry;
}

std::shared_ptr<TrackEntry> SkeletonAnimation::GetCurrent(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? nullptr : it->second;
}

void SkeletonAnimation::ClearTrack(int track) { tracks_.erase(track); }

void SkeletonAnimation::Update() { Advance(GetWorld().Time().dt); }

void SkeletonAnimation::Advance(float seconds) {
  if (!data_) return;
  // A callback may destroy this component. The handle then turns false, and it is tested after
  // callbacks before members are used again.
  Handle<SkeletonAnimation> self(this);
  // Callbacks may set or clear tracks, which would upset a loop over tracks_ itself. The copied
  // pointers also keep a replaced entry alive until its turn is over.
  std::vector<std::shared_ptr<TrackEntry>> entries;
  for (auto& [track, entry] : tracks_) entries.push_back(entry);
  for (const auto& entry : entries) {
    if (!self) return;
    if (GetCurrent(entry->track) != entry) continue;  // replaced by an earlier callback
    const AnimationData* anim = data_->FindAnimation(entry->animationName);
    if (!anim) continue;
    const float before = entry->trackTime;
    const float step = seconds * timeScale * entry->timeScale;
    // A paused entry that has completed has nothing left to report. One that has not goes on, so
    // an animation of duration 0 completes even at a step of 0.
    if (step <= 0 && entry->completions > 0) continue;
    // Tracks do not run backwards: a negative time scale counts as a stop.
    entry->trackTime += std::max(0.0f, step);
    const float after = entry->trackTime;
    const float d = entry->duration;
    // Events whose time was passed, then the completions, in the order they happened.
    auto fireEvents = [&](float from, float to, bool includeFrom) {
      // The start of the range is left out and the end is included, so an event at 0.5 fires in
      // the step from 0.4 to 0.5 and not again in the next. includeFrom lets an event at time 0
      // fire when the track starts.
      for (const EventKey& e : anim->events)
        if ((includeFrom ? e.time >= from : e.time > from) && e.time <= to) {
          if (entry->Event) GuardedCall(this, "skeleton event", [&] { entry->Event(*entry, e); });
          if (!self) return;
        }
    };
    auto complete = [&] {
      // Counted before the callbacks, so they read the new number. The entry's own callback runs
      // first and may destroy the component, hence the test before the second.
      ++entry->completions;
      if (entry->Complete) GuardedCall(this, "track completion", [&] { entry->Complete(*entry); });
      if (self && Complete) GuardedCall(this, "skeleton completion", [&] { Complete(*entry); });
    };
    // A loop of duration 0 comes here too, as the branch below divides by d. The completion count
    // limits this branch to one completion, though trackTime grows on past the end.
    if (!entry->loop || d <= 0) {
      fireEvents(before, std::min(after, d), before == 0);
      if (self && entry->completions == 0 && after >= d) complete();
    } else {
      // A step may cross the end of a loop. With d = 1, going from 0.75 to 1.25 counts 0 and 1
      // finished loops: events up to 1 fire, then the completion, then events from 0 to 0.25.
      const long loopsBefore = static_cast<long>(std::floor(before / d));
      const long loopsAfter = static_cast<long>(std::floor(after / d));
      float from = before - loopsBefore * d;
      for (long l = loopsBefore; l < loopsAfter && self; ++l) {
        fireEvents(from, d, before == 0 && l == loopsBefore);
        if (self) complete();
        from = 0;
      }
      // After a wrap the start is included, so an event at time 0 fires again in the new loop.
      if (self) fireEvents(from, after - loopsAfter * d, loopsAfter > loopsBefore || before == 0);
    }
  }
  if (self) ApplyTracks();
}

void SkeletonAnimation::ApplyTracks() {
  if (!data_) return;
  // Starts again from the setup values, so bones and slots without keys return to them and nothing
  // adds up from frame to frame.
  for (std::size_t i = 0; i < data_->bones.size(); ++i) {
    const BoneData& b = data_->bones[i];
    pose_[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
  }
  for (std::size_t i = 0; i < data_->slots.size(); ++i) {
    slotAttachment_[i] = data_->slots[i].attachment;
    slotColor_[i] = data_->slots[i].color;
  }
  // Tracks are not blended: a later one in this loop overwrites the parts it has keys for and
  // leaves the rest to those before it.
  for (const auto& [track, entry] : tracks_) {
    const AnimationData* anim = data_->FindAnimation(entry->animationName);
    if (!anim) continue;
    const float t = entry->AnimationTime();
    for (const BoneTimelines& tl : anim->bones) {
      BonePose& p = pose_[static_cast<std::size_t>(tl.bone)];
      const BoneData& b = data_->bones[static_cast<std::size_t>(tl.bone)];
      // Rotation and translation keys are offsets from the setup pose and scale keys are factors:
      // a setup rotation of 30 with a key of 15 gives 45, a setup scale of 2 with a key of 0.5
      // gives 1.
      if (!tl.rotate.empty()) p.rotation = b.rotation + Sample(tl.rotate, t, LerpF);
      if (!tl.translate.empty()) {
        const Vec2 v = Sample(tl.translate, t, LerpV);
        p.x = b.x + v.x;
        p.y = b.y + v.y;
      }
      if (!tl.scale.empty()) {
        const Vec2 v = Sample(tl.scale, t, LerpV);
        p.scaleX = b.scaleX * v.x;
        p.scaleY = b.scaleY * v.y;
      }
    }
    for (const SlotTimelines& tl : anim->slots) {
      const auto s = static_cast<std::size_t>(tl.slot);
      // Colour keys replace the setup colour instead of multiplying it.
      if (!tl.color.empty()) slotColor_[s] = Sample(tl.color, t, Color::Lerp);
      if (!tl.attachment.empty()) {
        // Stepped: the last key at or before t.
        const std::string* name = &tl.attachment.front().value;
        for (const auto& k : tl.attachment)
          if (k.time <= t) name = &k.value;
        // Before the first key the slot keeps its setup attachment, or the one an earlier track
        // set.
        if (t >= tl.attachment.front().time) slotAttachment_[s] = *name;
      }
    }
  }
  ComputeWorld();
}

// One forward pass, so a parent must come before its children in the bone list; otherwise a child
// would read its parent's matrix from the frame before.
void SkeletonAnimation::ComputeWorld() {
  for (std::size_t i = 0; i < pose_.size(); ++i) {
    BonePose& p = pose_[i];
    const float r = p.rotation * kDegToRad;
    // Rotation times scale: (la, lc) is the bone's x axis and (lb, ld) its y axis, as seen from
    // the parent.
    const float la = std::cos(r) * p.scaleX, lb = -std::sin(r) * p.scaleY;
    const float lc = std::sin(r) * p.scaleX, ld = std::cos(r) * p.scaleY;
    const int parent = data_->bones[i].parent;
    if (parent < 0) {
      p.a = la, p.b = lb, p.c = lc, p.d = ld, p.wx = p.x, p.wy = p.y;
      continue;
    }
    const BonePose& q = pose_[static_cast<std::size_t>(parent)];
    p.a = q.a * la + q.b * lc;
    p.b = q.a * lb + q.b * ld;
    p.c = q.c * la + q.d * lc;
    p.d = q.c * lb + q.d * ld;
    // The parent's axes carry the bone's offset: under a root at (10, 0) turned by 90 degrees, an
    // offset of (5, 0) ends at (10, 5).
    p.wx = q.a * p.x + q.b * p.y + q.wx;
    p.wy = q.c * p.x + q.d * p.y + q.wy;
  }
}

// The flip mirrors x around the node's origin before the node's own transform applies.
Vec2 SkeletonAnimation::ToDrawSpace(const DrawContext&, Vec2 p) const {
  const Vec3 w = GetNode().TransformPoint({flipX ? -p.x : p.x, p.y, 0});
  return {w.x, w.y};
}

// Takes the place from the rectangle and the scale from the node, and turns y downwards: in a 100
// by 100 rectangle at the origin, the point (10, 20) at scale 1 lands at (60, 30).
Vec2 SkeletonGraphic::ToDrawSpace(const DrawContext& context, Vec2 p) const {
  const Vec3 s = GetNode().WorldScale();
  const float cx = context.rect.x + context.rect.w / 2, cy = context.rect.y + context.rect.h / 2;
  return {cx + (flipX ? -p.x : p.x) * s.x, cy - p.y * s.y};
}

// The chosen skin is tried first, then "default", so a skin needs to hold just what differs. The
// result points into data_ and is valid as long as that data is.
const AttachmentData* SkeletonAnimation::FindAttachment(std::size_t slot, const std::string& name) const {
  static const std::string kDefault = "default";
  for (const std::string* skinName : std::array<const std::string*, 2>{&skin, &kDefault}) {
    auto sk = data_->skins.find(*skinName);
    if (sk == data_->skins.end()) continue;
    auto s = sk->second.find(data_->slots[slot].name);
    if (s == sk->second.end()) continue;
    auto a = s->second.find(name);
    if (a != s->second.end()) return &a->second;
  }
  return nullptr;
}

SkeletonAnimation::SlotDraw& SkeletonAnimation::ResolveSlot(std::size_t slot, const DrawContext& context) {
  // Looked up again only when the data, the skin, the slot's attachment or the texture library change.
  if (drawnData_ != data_.get() || drawnSkin_ != skin || slotDraws_.size() != data_->slots.size()) {
    slotDraws_.assign(data_->slots.size(), SlotDraw{});
    drawnData_ = data_.get();
    drawnSkin_ = skin;
  }
  SlotDraw& d = slotDraws_[slot];
  const std::string& name = slotAttachment_[slot];
  if (!d.resolved || d.name != name) {
    d = SlotDraw{};
    d.resolved = true;
    d.name = name;
    d.attachment = name.empty() ? nullptr : FindAttachment(slot, name);
    // The outline becomes a fan around its first point: five points give 0, 1, 2, then 0, 2, 3 and
    // 0, 3, 4. This fits convex outlines; fewer than three points give no triangles.
    if (d.attachment && d.attachment->kind == AttachmentData::Kind::Shape)
      for (int i = 1; i + 1 < static_cast<int>(d.attachment->points.size()); ++i)
        d.fan.insert(d.fan.end(), {0, i, i + 1});
  }
  if (d.attachment && d.attachment->kind == AttachmentData::Kind::Sprite && d.library != context.resources.textures) {
    d.library = context.resources.textures;
    d.texture = d.library ? d.library->Get(d.attachment->path) : nullptr;
  }
  return d;
}

void SkeletonAnimation::Draw(const DrawContext& context) {
  if (!data_) return;
  // A rectangle turned by its bones draws as one turned copy; a sheared one, a shape, a sprite
  // without a texture or one cut by a mask as triangles.
  const bool canCopy = !(context.clip && context.space == Space::Canvas);
  const bool yUp = context.space == Space::World;
  // Slots are drawn in the order of the data.
  for (std::size_t slot = 0; slot < data_->slots.size(); ++slot) {
    const SlotDraw& d = ResolveSlot(slot, context);
    const AttachmentData* att = d.attachment;
    if (!att) continue;
    const BonePose& bone = pose_[static_cast<std::size_t>(data_->slots[slot].bone)];
    const Color sc = slotColor_[slot];
    // Component, slot and attachment colours multiply: alphas of 0.5, 0.5 and 1 make 0.25.
    const Color tint{color.r * sc.r * att->color.r, color.g * sc.g * att->color.g, color.b * sc.b * att->color.b,
                     color.a * sc.a * att->color.a};
    const Rgba8 rgba = ToRgba8(tint, context.alpha);
    if (rgba.a == 0) continue;
    const float r = att->rotation * kDegToRad, cr = std::cos(r), sr = std::sin(r);
    auto place = [&](Vec2 local) {
      // The attachment's own turn and offset come first, then the bone's matrix, then the draw
      // space. Changing the order would turn the offset as well.
      const Vec2 a{att->x + local.x * cr - local.y * sr, att->y + local.x * sr + local.y * cr};
      return ToDrawSpace(context, {bone.a * a.x + bone.b * a.y + bone.wx, bone.c * a.x + bone.d * a.y + bone.wy});
    };
    if (att->kind == AttachmentData::Kind::Sprite) {
      const float hw = att->width / 2, hh = att->height / 2;
      // The order of the corners matches the texture coordinates of the triangles below, from the
      // top left round to the bottom left, so a flip mirrors the image along with the shape.
      const std::array<Vec2, 4> corners{place({-hw, hh}), place({hw, hh}), place({hw, -hh}), place({-hw, -hh})};
      if (d.texture && canCopy) {
        // The camera maps the world to the screen by one scale and a turn of y: work with y down.
        std::array<Vec2, 4> down = corners;
        if (yUp)
          for (Vec2& p : down) p.y = -p.y;
        if (std::optional<TurnedRect> turned = QuadAsTurnedRect(down)) {
          SpriteDraw sprite;
          sprite.texture = d.texture;
          // The rectangle was found with y down, so its centre goes back to y up for the world.
          // dest is the unturned rectangle around that centre; the angle is passed separately.
          const float cy = yUp ? -turned->center.y : turned->center.y;
          sprite.dest = {turned->center.x - turned->width / 2, cy - turned->height / 2, turned->width, turned->height};
          sprite.color = rgba;
          sprite.flipX = turned->flipX;
          sprite.rotationDegrees = turned->degrees;
          sprite.space = context.space;
          sprite.sort = context.sort;
          context.R().Draw(std::move(sprite));
          continue;
        }
      }
      context.Triangles(d.texture,
                        {{corners[0], rgba, {0, 0}},
                         {corners[1], rgba, {1, 0}},
                         {corners[2], rgba, {1, 1}},
                         {corners[3], rgba, {0, 1}}},
                        {0, 1, 2, 0, 2, 3});
    } else {
      std::vector<Vertex> vertices;
      vertices.reserve(att->points.size());
      // Shapes are drawn without a texture, so their texture coordinates stay at zero.
      for (const Vec2& p : att->points) vertices.push_back({place(p), rgba, {0, 0}});
      context.Triangles(nullptr, std::move(vertices), d.fan);
    }
  }
}

}  // namespace engine
