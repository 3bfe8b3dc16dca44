#pragma once

#include <vector>

#include "engine/ui/PersistentCall.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiProps.h"

namespace engine {

// Pointer events of its node bound in a scene file to methods by name (hover handlers and the like):
// {"type": "EventTrigger", "PointerEnter": {"target": ..., "method": ...}, "PointerExit": [...]}.
class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler {
 public:
  std::vector<PersistentCall> onEnter, onExit, onDown, onUp, onClick;

  void OnPointerEnter(const PointerEvent&) override { InvokeAll(onEnter); }
  void OnPointerExit(const PointerEvent&) override { InvokeAll(onExit); }
  void OnPointerDown(const PointerEvent&) override { InvokeAll(onDown); }
  void OnPointerUp(const PointerEvent&) override { InvokeAll(onUp); }
  void OnPointerClick(const PointerEvent&) override { InvokeAll(onClick); }
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
};

}  // namespace engine
