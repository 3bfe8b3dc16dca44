#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Moves its content inside a viewport (usually carrying a Mask) by dragging or the wheel; the
// content never leaves a gap at either end.
class ScrollRect : public Component, public DragHandler, public ScrollHandler {
 public:
  Handle<RectTransform> content;
  Handle<RectTransform> viewport;  // its own rectangle when not set
  bool horizontal = false;
  bool vertical = true;
  float scrollSensitivity = 40;

  // 1 shows the top of the content, 0 its bottom (left 0, right 1 horizontally).
  float VerticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float t);
  float HorizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float t);
  // Moves the content by canvas units, then keeps it inside its range.
  void ScrollBy(Vec2 delta);

  void OnDrag(const PointerEvent& e) override { ScrollBy(e.delta); }
  void OnScroll(const PointerEvent& e) override { ScrollBy({0, e.scroll * scrollSensitivity}); }
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;

 private:
  RectF ViewRect() const;
  void Clamp();
};

}  // namespace engine
