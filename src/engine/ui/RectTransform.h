#pragma once

#include "engine/core/Component.h"
#include "engine/render/Geometry.h"
#include "engine/ui/UiProps.h"

namespace engine {

// A node's rectangle on the canvas. Canvas units run from the top left, y downwards. Anchors and
// pivot are fractions of the parent's rectangle and of this one (0, 0 = top left); the node's local
// position is the pivot's offset from the anchor point, so transform tweens move UI as they move
// anything else. The node's scale scales the rectangle about its pivot.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};  // size beyond the anchors' span

  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);
  // The rectangle in canvas units with every scale applied; empty when the node is on no canvas.
  RectF Rect() const;
  // Unscaled size given the parent's current size.
  Vec2 Size() const;
  // Sets sizeDelta so that the unscaled size becomes this.
  void SetSize(Vec2 size);
  void SetSizeOnAxis(int axis, float size);

  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
  static const PropTable<RectTransform>& Props();
};

}  // namespace engine
