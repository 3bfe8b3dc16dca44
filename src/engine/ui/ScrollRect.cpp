/*
 * Scrolls by changing the content's anchored position, measured against the view rectangle. Drags,
 * the wheel and the normalised setters all go through ScrollBy, which moves the content and then
 * calls Clamp to pull it back into range. Shifts are worked out in canvas units but anchored
 * positions are in the parent's local units, so each shift is divided by the parent's scale.
 * Without content the methods do nothing or return a fixed position.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {

void ScrollRect::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<ScrollRect> table{
      Key<ScrollRect>("content", &ScrollRect::content),
      Key<ScrollRect>("viewport", &ScrollRect::viewport),
      Key<ScrollRect>("horizontal", &ScrollRect::horizontal),
      Key<ScrollRect>("vertical", &ScrollRect::vertical),
      Key<ScrollRect>("scrollSensitivity", &ScrollRect::scrollSensitivity),
  };
  ReadPropTable(*this, table, object, context);
}

RectF ScrollRect::ViewRect() const {
  if (const RectTransform* v = viewport.Get()) return v->Rect();
  auto frame = FrameOf(GetNode());
  return frame ? frame->rect : RectF{};
}

namespace {
// Canvas units to the content's local units.
Vec2 ParentScale(const RectTransform& rt) {
  // No parent, or a parent without a frame, counts as a scale of 1.
  const Node* parent = rt.GetNode().Parent();
  auto frame = parent ? FrameOf(*parent) : std::nullopt;
  return frame ? frame->scale : Vec2{1, 1};
}
}  // namespace

void ScrollRect::ScrollBy(Vec2 delta) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vec2 s = ParentScale(*c);
  Vec2 p = c->AnchoredPosition();
  if (horizontal && s.x != 0) p.x += delta.x / s.x;
  if (vertical && s.y != 0) p.y += delta.y / s.y;
  c->SetAnchoredPosition(p);
  Clamp();
}

// Measures the content afresh and corrects both axes, whatever the horizontal and vertical flags
// say. With a view from 0 to 100 and content of length 300 starting at -250, the content ends at
// 50, so fix returns 50 and the start becomes -200.
void ScrollRect::Clamp() {
  RectTransform* c = content.Get();
  if (!c) return;
  const RectF view = ViewRect(), r = c->Rect();
  const Vec2 s = ParentScale(*c);
  Vec2 p = c->AnchoredPosition();
  auto fix = [](float start, float len, float viewStart, float viewLen) {
    // Content shorter than the view sits at the start; longer content covers the view.
    if (len <= viewLen) return viewStart - start;
    if (start > viewStart) return viewStart - start;
    if (start + len < viewStart + viewLen) return viewStart + viewLen - (start + len);
    return 0.0f;
  };
  const float dx = fix(r.x, r.w, view.x, view.w), dy = fix(r.y, r.h, view.y, view.h);
  if (s.x != 0) p.x += dx / s.x;
  if (s.y != 0) p.y += dy / s.y;
  c->SetAnchoredPosition(p);
}

float ScrollRect::VerticalNormalizedPosition() const {
  const RectTransform* c = content.Get();
  if (!c) return 1;
  const RectF view = ViewRect(), r = c->Rect();
  if (r.h <= view.h) return 1;
  // With a view at y 0 of height 100 and content at y -50 of height 300, this gives 1 - 50 / 200 =
  // 0.75.
  return 1 - (view.y - r.y) / (r.h - view.h);
}

void ScrollRect::SetVerticalNormalizedPosition(float t) {
  RectTransform* c = content.Get();
  if (!c) return;
  const RectF view = ViewRect(), r = c->Rect();
  // Inverse of the getter: t 0.25 with the same 100 and 300 heights gives 0 - 0.75 * 200 = -150.
  // ScrollBy drops the move when vertical is false.
  const float target = view.y - (1 - std::clamp(t, 0.0f, 1.0f)) * std::max(0.0f, r.h - view.h);
  ScrollBy({0, target - r.y});
}

float ScrollRect::HorizontalNormalizedPosition() const {
  const RectTransform* c = content.Get();
  if (!c) return 0;
  const RectF view = ViewRect(), r = c->Rect();
  if (r.w <= view.w) return 0;
  return (view.x - r.x) / (r.w - view.w);
}

void ScrollRect::SetHorizontalNormalizedPosition(float t) {
  RectTransform* c = content.Get();
  if (!c) return;
  const RectF view = ViewRect(), r = c->Rect();
  const float target = view.x - std::clamp(t, 0.0f, 1.0f) * std::max(0.0f, r.w - view.w);
  ScrollBy({target - r.x, 0});
}

}  // namespace engine
