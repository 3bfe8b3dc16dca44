/*
 * Loads the canvas components and works out where a node lies on its canvas and which group
 * settings apply to it. Frames are built from the top down: the canvas supplies the first
 * rectangle, and each level derives its own from its parent's. The group queries go the other way,
 * climbing from the node to the nearest canvas.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Canvas::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<Canvas> table{Key<Canvas>("sortOrder", &Canvas::sortOrder)};
  ReadPropTable(*this, table, object, context);
}

void CanvasGroup::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<CanvasGroup> table{
      Key<CanvasGroup>("alpha", &CanvasGroup::alpha),
      Key<CanvasGroup>("interactable", &CanvasGroup::interactable),
      Key<CanvasGroup>("blocksRaycasts", &CanvasGroup::blocksRaycasts),
      Key<CanvasGroup>("blocksInput", &CanvasGroup::blocksInput),
  };
  ReadPropTable(*this, table, object, context);
}

void Mask::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<Mask> table{Key<Mask>("showMaskGraphic", &Mask::showMaskGraphic)};
  ReadPropTable(*this, table, object, context);
}

// Climbs to the nearest canvas, then applies ChildFrame on the way back down. Nothing is cached,
// so each call costs one step per ancestor.
std::optional<UiFrame> FrameOf(const Node& node) {
  if (const Canvas* canvas = node.GetComponent<Canvas>()) return CanvasFrame(*canvas);
  const Node* parent = node.Parent();
  if (!parent) return std::nullopt;
  std::optional<UiFrame> up = FrameOf(*parent);
  if (!up) return std::nullopt;
  return ChildFrame(*up, node);
}

UiFrame CanvasFrame(const Canvas& canvas) { return UiFrame{{0, 0, canvas.size.x, canvas.size.y}, {1, 1}, &canvas}; }

UiFrame ChildFrame(const UiFrame& up, const Node& node) {
  const Vec3 local = node.LocalPosition();
  const Vec3 localScale = node.LocalScale();
  UiFrame frame;
  frame.canvas = up.canvas;
  frame.scale = {up.scale.x * localScale.x, up.scale.y * localScale.y};
  const RectTransform* rt = node.GetComponent<RectTransform>();
  if (!rt) {
    // A plain node: the parent's rectangle, moved by its position.
    frame.rect = up.rect;
    // The position is in the parent's units, so it is multiplied by the parent's scale and not by
    // the node's own.
    frame.rect.x += local.x * up.scale.x;
    frame.rect.y += local.y * up.scale.y;
    // Takes the parent's scale out and puts the node's in: width 200 at scale 2, with a local
    // scale of 0.5, becomes 100. A zero scale gives a zero size instead of a division by zero.
    frame.rect.w = up.scale.x != 0 ? up.rect.w / up.scale.x * frame.scale.x : 0;
    frame.rect.h = up.scale.y != 0 ? up.rect.h / up.scale.y * frame.scale.y : 0;
    return frame;
  }
  const RectF& p = up.rect;
  const float parentW = up.scale.x != 0 ? p.w / up.scale.x : 0;
  const float parentH = up.scale.y != 0 ? p.h / up.scale.y : 0;
  // Sizes are worked out unscaled, then scaled. Take a parent at x 100, width 200, scale 2, so
  // parentW is 100. Anchors 0 to 1 with sizeDelta -20 give w = 80, and a local scale of 1 makes sw
  // 160. With pivot 0.5 and no offset, pivotX is 200, so the rectangle starts at 120 and ends at
  // 280.
  const float w = (rt->anchorMax.x - rt->anchorMin.x) * parentW + rt->sizeDelta.x;
  const float h = (rt->anchorMax.y - rt->anchorMin.y) * parentH + rt->sizeDelta.y;
  const float ax0 = p.x + rt->anchorMin.x * p.w, ax1 = p.x + rt->anchorMax.x * p.w;
  const float ay0 = p.y + rt->anchorMin.y * p.h, ay1 = p.y + rt->anchorMax.y * p.h;
  const float pivotX = ax0 + (ax1 - ax0) * rt->pivot.x + local.x * up.scale.x;
  const float pivotY = ay0 + (ay1 - ay0) * rt->pivot.y + local.y * up.scale.y;
  const float sw = w * frame.scale.x, sh = h * frame.scale.y;
  frame.rect = {pivotX - rt->pivot.x * sw, pivotY - rt->pivot.y * sh, sw, sh};
  return frame;
}

Canvas* CanvasOf(const Node& node) {
  return node.GetComponentInParent<Canvas>();
}

float GroupAlpha(const Node& node) {
  float alpha = 1;
  for (const Node* n = &node; n; n = n->Parent()) {
    for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) alpha *= g->alpha;
    // The canvas node's own groups are counted before the climb stops; groups above the canvas
    // have no effect.
    if (n->GetComponent<Canvas>()) break;
  }
  return alpha;
}

bool GroupsAllowInteraction(const Node& node) {
  for (const Node* n = &node; n; n = n->Parent()) {
    for (CanvasGroup* g : n->GetComponents<CanvasGroup>())
      if (!g->interactable) return false;
    if (n->GetComponent<Canvas>()) break;
  }
  return true;
}

}  // namespace engine
