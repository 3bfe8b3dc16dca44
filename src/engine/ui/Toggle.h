#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch; its "graphic" node is shown while on. Scene calls bound without an argument of
// their own receive the new state.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  bool isOn = false;
  Handle<Node> graphic;
  Handle<ToggleGroup> group;
  std::vector<PersistentCall> onValueChanged;
  Listeners<bool> valueChanged;

  // Sets the state and, when it changed, tells the listeners bound now.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void Awake() override;
  void OnPointerClick(const PointerEvent&) override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;

 private:
  void ShowState();
};

// Keeps at most one toggle of the group on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
  // Every toggle of the world in this group (active ones).
  std::vector<Toggle*> Toggles() const;
};

}  // namespace engine
