#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A value in a range, dragged along its rectangle from left to right (or bottom to top when
// vertical). Pages attach their handlers at run time; setting the value in code calls the
// listeners bound at that moment.
class Slider : public Selectable, public DragHandler {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool vertical = false;
  Handle<RectTransform> fillRect;    // stretched to the value
  Handle<RectTransform> handleRect;  // placed at the value
  std::vector<PersistentCall> onValueChanged;
  Listeners<float> valueChanged;

  float Value() const { return value_; }
  float NormalizedValue() const;
  // Clamps (and rounds with wholeNumbers); when the value changed, tells the listeners.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

  void Awake() override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;

 private:
  float Clean(float v) const;
  void SetFromPointer(Vec2 canvas);
  void ShowValue();
  float value_ = 0;
};

}  // namespace engine
