/*
 * Switches a state on and off, shows it through an optional node and applies the one-on rule of a
 * group. A click passes the interactable and group checks, then goes to SetIsOn, which turns the
 * group's other toggles off, updates its own state and notifies. The group stores no members: it
 * searches the world's toggles on each call.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/World.h"

namespace engine {

void Toggle::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<Toggle> table = [] {
    PropTable<Toggle> t{
        Key<Toggle>("isOn", &Toggle::isOn),
        Key<Toggle>("graphic", &Toggle::graphic),
        Key<Toggle>("group", &Toggle::group),
        {"onValueChanged", [](Toggle& tg, const nlohmann::json& v, LoadContext& c) {
           tg.onValueChanged = ReadPersistentCalls(v, c, ArgKind::Bool);
         }},
    };
    AppendProps(t, Selectable::Props());
    return t;
  }();
  ReadPropTable(*this, table, object, context);
}

void Toggle::Awake() {
  Selectable::Awake();
  ShowState();
}

void Toggle::ShowState() {
  if (Node* g = graphic.Get()) g->SetActive(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn = on;
  ShowState();
}

void Toggle::SetIsOn(bool on) {
  if (on == isOn) return;
  if (on && group) {
    // The others go off and notify before this one turns on, so their listeners run while isOn
    // here is still false. The nested call passes false and so skips this branch.
    for (Toggle* other : group->Toggles())
      if (other != this && other->isOn) other->SetIsOn(false);
  }
  SetIsOnWithoutNotify(on);
  Handle<Toggle> self(this);
  // Copied so that a call may edit the list or destroy the toggle during the loop.
  for (const auto& call : std::vector<PersistentCall>(onValueChanged)) call.InvokeWith(on);
  if (self) valueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  // Blocks only clicks; SetIsOn(false) in code still switches the last toggle off.
  if (isOn && group && !group->allowSwitchOff) return;
  SetIsOn(!isOn);
}

void ToggleGroup::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<ToggleGroup> table{Key<ToggleGroup>("allowSwitchOff", &ToggleGroup::allowSwitchOff)};
  ReadPropTable(*this, table, object, context);
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : GetWorld().FindComponents<Toggle>())
    if (t->group.Get() == this) out.push_back(t);
  return out;
}

}  // namespace engine
