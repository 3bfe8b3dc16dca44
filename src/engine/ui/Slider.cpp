/*
 * Holds a number in a range and mirrors it in the anchors of a fill and a handle rectangle.
 * Presses and drags become a fraction of the slider's own rectangle, then a value through
 * SetNormalizedValue and SetValue, which cleans it, moves the rectangles and notifies. Loading
 * only stores the cleaned value; Awake shows it without notifying.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"

namespace engine {

void Slider::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<Slider> table = [] {
    PropTable<Slider> t{
        Key<Slider>("minValue", &Slider::minValue),
        Key<Slider>("maxValue", &Slider::maxValue),
        Key<Slider>("wholeNumbers", &Slider::wholeNumbers),
        Key<Slider>("vertical", &Slider::vertical),
        Key<Slider>("fillRect", &Slider::fillRect),
        Key<Slider>("handleRect", &Slider::handleRect),
        Key<Slider>("value", &Slider::value_),
        {"onValueChanged", [](Slider& s, const nlohmann::json& v, LoadContext& c) {
           s.onValueChanged = ReadPersistentCalls(v, c, ArgKind::Float);
         }},
    };
    AppendProps(t, Selectable::Props());
    return t;
  }();
  ReadPropTable(*this, table, object, context);
  // Written as a negation so that NaN bounds fail too. Clean relies on this order, because
  // std::clamp requires a lower bound that does not exceed the upper.
  if (!(maxValue > minValue))
    throw SceneError(fmt::format("key 'maxValue': expects more than minValue {}, got {}", minValue, maxValue));
  // Cleaned once all keys are in, so the result does not depend on the order in which the value
  // and its limits are read.
  value_ = Clean(value_);
}

void Slider::Awake() {
  Selectable::Awake();
  ShowValue();
}

// NaN is replaced first because std::clamp would not bring it into range. With whole numbers from
// 0 to 10, 12.3 becomes 10 and 3.6 becomes 4.
float Slider::Clean(float v) const {
  if (std::isnan(v)) v = minValue;
  v = std::clamp(v, minValue, maxValue);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::NormalizedValue() const {
  return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0;
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clean(v);
  ShowValue();
}

void Slider::SetValue(float v) {
  // Compared after cleaning, so dragging on past an end does not notify again.
  const float next = Clean(v);
  if (next == value_) return;
  SetValueWithoutNotify(next);
  Handle<Slider> self(this);
  const float now = value_;
  // Runs over a copy, so a call may change onValueChanged or destroy the slider without upsetting
  // the loop; the handle then tells whether valueChanged can still be reached.
  for (const auto& call : std::vector<PersistentCall>(onValueChanged)) call.InvokeWith(now);
  if (self) valueChanged.Invoke(now);
}

void Slider::ShowValue() {
  const float t = NormalizedValue();
  if (RectTransform* fill = fillRect.Get()) {
    if (vertical) {
      // Anchor y grows downwards, so a vertical slider at 0.25 fills from 0.75 to 1, the bottom
      // quarter.
      fill->anchorMin = {fill->anchorMin.x, 1 - t};
      fill->anchorMax = {fill->anchorMax.x, 1};
    } else {
      fill->anchorMin = {0, fill->anchorMin.y};
      fill->anchorMax = {t, fill->anchorMax.y};
    }
  }
  if (RectTransform* handle = handleRect.Get()) {
    if (vertical) {
      handle->anchorMin = {handle->anchorMin.x, 1 - t};
      handle->anchorMax = {handle->anchorMax.x, 1 - t};
    } else {
      handle->anchorMin = {t, handle->anchorMin.y};
      handle->anchorMax = {t, handle->anchorMax.y};
    }
  }
}

void Slider::SetFromPointer(Vec2 canvas) {
  const RectTransform* rt = GetNode().GetComponent<RectTransform>();
  if (!rt) return;
  const RectF r = rt->Rect();
  if (r.Empty()) return;
  // A horizontal slider at x 100 with width 200 and the pointer at 150 gives 0.25. The empty
  // rectangle was turned away above, so neither division is by zero.
  const float t = vertical ? 1 - (canvas.y - r.y) / r.h : (canvas.x - r.x) / r.w;
  SetNormalizedValue(std::clamp(t, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.canvas);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) SetFromPointer(e.canvas);
}

}  // namespace engine
