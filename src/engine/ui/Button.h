#pragma once

#include <vector>

#include "engine/ui/Listeners.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A click target. Scene files bind its click to methods by name ("onClick"); code adds listeners.
// A button that is not interactable ignores clicks.
class Button : public Selectable, public PointerClickHandler {
 public:
  std::vector<PersistentCall> onClick;
  Listeners<> clicked;

  // What a click does when the button takes it.
  void Press();
  void OnPointerClick(const PointerEvent&) override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
};

}  // namespace engine
