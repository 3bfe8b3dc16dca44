#pragma once

#include <optional>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

// The world's UI service: keeps canvases the size of the screen, lays out what changed every frame,
// and turns the pointer into events for the topmost widget or stage object under it. A widget on a
// canvas hides everything under it (other widgets and the stage) from the pointer.
class UiSystem : public FrameSystem {
 public:
  explicit UiSystem(World& world);
  static UiSystem& Of(World& world) { return world.GetSystem<UiSystem>(); }

  // The output the pointer is measured on; by default a screen the size of the reference canvas.
  void SetScreen(float width, float height, const CanvasScaler& scaler, const OrthoCamera& camera);
  void SetResources(DrawResources* resources) { resources_ = resources; }
  DrawResources* Resources() const { return resources_; }
  Vec2 CanvasSize() const;
  Vec2 ScreenToCanvas(Vec2 screen) const;
  Vec2 CanvasToScreen(Vec2 canvas) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  Vec2 WorldToScreen(Vec2 world) const;

  // Pointer input in output pixels; each call delivers its events at once.
  void PointerMove(Vec2 screen);
  void PointerDown();
  void PointerUp();
  void Scroll(float steps);
  // The pointer leaves the window: everything hovered gets its exit.
  void PointerLeave();

  // Topmost node under a screen point: a widget first, else a stage object; null when nothing.
  Node* Raycast(Vec2 screen) const;
  Node* Hovered() const;

  void StepFrame(const EngineTime& time) override;
  // Canvas sizes and layouts now (the draw and the test driver call it too).
  void Refresh();

  float dragThreshold = 5;  // canvas units before a press becomes a drag

 private:
  PointerEvent MakeEvent(Node* hit) const;
  void UpdateHover(Node* hit);
  Node* RaycastUi(Vec2 canvas) const;
  Node* RaycastWorld(Vec2 world) const;

  World& world_;
  DrawResources* resources_ = nullptr;
  float screenW_ = 1920, screenH_ = 1080;
  CanvasScaler scaler_;
  OrthoCamera camera_;

  std::optional<Vec2> pointer_;
  Vec2 lastCanvas_{};
  bool down_ = false;
  bool dragging_ = false;
  Vec2 pressCanvas_{};
  std::vector<Handle<Node>> hovered_;  // from the hit node up
  Handle<Node> pressNode_, clickNode_, dragNode_;
};

}  // namespace engine
