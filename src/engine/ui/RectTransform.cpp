/*
 * Converts between a node's anchors, sizeDelta and actual size. Size adds sizeDelta to the
 * anchors' span of the parent, and SetSize solves the same sum for sizeDelta, so both must use the
 * same parent size. Position lives in the node's transform, not here.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {

const PropTable<RectTransform>& RectTransform::Props() {
  static const PropTable<RectTransform> table{
      Key<RectTransform>("anchorMin", &RectTransform::anchorMin),
      Key<RectTransform>("anchorMax", &RectTransform::anchorMax),
      Key<RectTransform>("pivot", &RectTransform::pivot),
      Key<RectTransform>("size", &RectTransform::sizeDelta),
      // Both anchors at once: "stretch" fills the parent.
      {"anchor", [](RectTransform& r, const nlohmann::json& v, LoadContext&) {
         if (v.is_string() && v.get<std::string>() == "stretch") {
           r.anchorMin = {0, 0};
           r.anchorMax = {1, 1};
           r.sizeDelta = {0, 0};
           return;
         }
         // With both anchors on one point the span is zero, and sizeDelta alone is the size.
         r.anchorMin = r.anchorMax = ReadVec2(v);
       }},
  };
  return table;
}

void RectTransform::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  ReadPropTable(*this, Props(), object, context);
}

Vec2 RectTransform::AnchoredPosition() const {
  const Vec3 p = GetNode().LocalPosition();
  return {p.x, p.y};
}

void RectTransform::SetAnchoredPosition(Vec2 p) {
  const Vec3 old = GetNode().LocalPosition();
  // Only x and y are set; the node's depth is kept.
  GetNode().SetLocalPosition({p.x, p.y, old.z});
}

RectF RectTransform::Rect() const {
  auto frame = FrameOf(GetNode());
  return frame ? frame->rect : RectF{};
}

namespace {
Vec2 ParentSize(const Node& node) {
  const Node* parent = node.Parent();
  if (!parent) return {0, 0};
  auto frame = FrameOf(*parent);
  if (!frame) return {0, 0};
  // The frame's rectangle is already scaled, so the scale is divided out: 400 wide at scale 2
  // gives 200. A zero scale yields 0 instead of a division by zero.
  return {frame->scale.x != 0 ? frame->rect.w / frame->scale.x : 0, frame->scale.y != 0 ? frame->rect.h / frame->scale.y : 0};
}
}  // namespace

Vec2 RectTransform::Size() const {
  const Vec2 p = ParentSize(GetNode());
  // Anchors from 0 to 1 in a parent 200 wide with sizeDelta -20 give 180. Without a parent frame
  // only sizeDelta counts.
  return {(anchorMax.x - anchorMin.x) * p.x + sizeDelta.x, (anchorMax.y - anchorMin.y) * p.y + sizeDelta.y};
}

void RectTransform::SetSize(Vec2 size) {
  const Vec2 p = ParentSize(GetNode());
  sizeDelta = {size.x - (anchorMax.x - anchorMin.x) * p.x, size.y - (anchorMax.y - anchorMin.y) * p.y};
}

void RectTransform::SetSizeOnAxis(int axis, float size) {
  // The other axis is read and written back, so it keeps its size.
  Vec2 s = Size();
  (axis == 0 ? s.x : s.y) = size;
  SetSize(s);
}

}  // namespace engine
