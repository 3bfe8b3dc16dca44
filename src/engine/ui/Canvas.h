#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/render/Geometry.h"
#include "engine/ui/UiProps.h"

namespace engine {

// Root of a UI tree. Its rectangle is the whole canvas (the reference resolution adapted to the
// screen by the canvas scaler); canvases draw above the world, higher sortOrder on top.
class Canvas : public Component {
 public:
  int sortOrder = 0;
  Vec2 size{1920, 1080};  // set from the screen every frame by the UI system

  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
};

// Fades and locks a whole subtree: alpha multiplies into every widget below; interactable false
// makes every selectable below ignore input; blocksRaycasts false lets the pointer through its
// widgets; blocksInput true makes its own rectangle catch the pointer (a page over the stage).
class CanvasGroup : public Component, public Tintable {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool blocksInput = false;

  // Tintable: fades drive the alpha (the colour channels stay white).
  Color GetColor() const override { return {1, 1, 1, alpha}; }
  void SetColor(Color c) override { alpha = c.a; }

  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
};

// Clips what lies below it to its node's rectangle, for drawing and for the pointer.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
};

// Where a node sits on its canvas.
struct UiFrame {
  RectF rect;             // canvas units, scaled
  Vec2 scale{1, 1};       // accumulated scale of the node
  const Canvas* canvas = nullptr;
};

// The node's frame, or nothing when the node is under no canvas.
std::optional<UiFrame> FrameOf(const Node& node);
UiFrame CanvasFrame(const Canvas& canvas);
// A child's frame from its parent's.
UiFrame ChildFrame(const UiFrame& parent, const Node& child);
// The canvas the node is drawn on.
Canvas* CanvasOf(const Node& node);
// Product of the group alphas from the node up to its canvas.
float GroupAlpha(const Node& node);
// False when a group above (or on) the node is not interactable.
bool GroupsAllowInteraction(const Node& node);

}  // namespace engine
