#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Drawable.h"

namespace engine {

class SkeletonAnimation;
class TextureLibrary;

// One animation playing on a track. Completion fires each time the animation reaches its end (every
// loop when looping), from the frame update, never inside the call that started it.
struct TrackEntry {
  int track = 0;
  std::string animationName;
  bool loop = false;
  float timeScale = 1;
  float trackTime = 0;  // seconds of animation time played
  float duration = 0;
  std::function<void(TrackEntry&)> Complete;
  std::function<void(TrackEntry&, const EventKey&)> Event;

  // Animation time of the current pose.
  float AnimationTime() const;
  bool IsComplete() const { return !loop && trackTime >= duration; }
  int completions = 0;
};

struct BonePose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  // World affine transform in skeleton units: [a b; c d] and translation.
  float a = 1, b = 0, c = 0, d = 1, wx = 0, wy = 0;
};

// A skeleton on the stage: data by resource path, a skin, tracks of animations, a tint and a
// horizontal flip. It draws in world units through its node (skeleton units times the node's scale).
class SkeletonAnimation : public Behaviour, public Tintable, public Drawable {
 public:
  std::string skeletonDataPath;  // "Skeleton/MonsterSke/<id>/SkeletonData"
  std::string skin = "default";
  std::string startAnimation;  // played on track 0 when it initialises from the scene
  bool startLoop = true;
  float timeScale = 1;
  bool flipX = false;
  Color color;
  int sortingOrder = 0;

  // Changes the data; the state is kept until ClearState and Initialize.
  void SetSkeletonData(std::string path) { skeletonDataPath = std::move(path); }
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  // Forgets every track.
  void ClearState();
  // Loads the data (when given by path) and resets the pose; with overwrite it reloads even when
  // initialised. Throws std::runtime_error when the data cannot be loaded.
  void Initialize(bool overwrite = false);
  bool IsValid() const { return data_ != nullptr; }
  const SkeletonData* Data() const { return data_.get(); }

  // Starts an animation on a track, replacing what plays there. Null with a warning line when the
  // skeleton has no such animation (or no data).
  std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& name, bool loop);
  std::shared_ptr<TrackEntry> GetCurrent(int track) const;
  void ClearTrack(int track);
  void SetSkin(const std::string& name);
  // Fires for every completion of every track.
  std::function<void(TrackEntry&)> Complete;

  // Advances the tracks by seconds of engine time (times timeScale) and fires their callbacks.
  void Advance(float seconds);
  const std::vector<BonePose>& Pose() const { return pose_; }
  const std::string& SlotAttachment(int slot) const { return slotAttachment_[static_cast<std::size_t>(slot)]; }
  Color SlotColor(int slot) const { return slotColor_[static_cast<std::size_t>(slot)]; }

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  int SortingOrder() const override { return sortingOrder; }

  void Awake() override;
  void Update() override;
  void Draw(const DrawContext& context) override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;

 protected:
  // Where a skeleton point lands in the draw's space.
  virtual Vec2 ToDrawSpace(const DrawContext& context, Vec2 skeletonPoint) const;

 private:
  void SetupPose();
  void ApplyTracks();
  void ComputeWorld();

  // What a slot draws, resolved from its attachment name and the skin once, not every frame.
  struct SlotDraw {
    bool resolved = false;
    std::string name;
    const AttachmentData* attachment = nullptr;
    TextureLibrary* library = nullptr;  // where the texture came from
    std::shared_ptr<Texture> texture;
    std::vector<int> fan;  // a shape's triangles
  };
  const AttachmentData* FindAttachment(std::size_t slot, const std::string& name) const;
  SlotDraw& ResolveSlot(std::size_t slot, const DrawContext& context);

  std::shared_ptr<const SkeletonData> data_;
  std::string loadedPath_;
  std::map<int, std::shared_ptr<TrackEntry>> tracks_;
  std::vector<BonePose> pose_;
  std::vector<std::string> slotAttachment_;
  std::vector<Color> slotColor_;
  std::vector<SlotDraw> slotDraws_;
  const SkeletonData* drawnData_ = nullptr;
  std::string drawnSkin_;
};

// The same skeleton drawn on a canvas, its root at the centre of the node's rectangle; skeleton units
// are canvas units times the node's scale.
class SkeletonGraphic : public SkeletonAnimation {
 protected:
  Vec2 ToDrawSpace(const DrawContext& context, Vec2 skeletonPoint) const override;
};

}  // namespace engine
