/*
 * A press runs the calls loaded from the scene first and the listeners added in code second.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<Button> table = [] {
    PropTable<Button> t{{"onClick", [](Button& b, const nlohmann::json& v, LoadContext& c) {
                           b.onClick = ReadPersistentCalls(v, c);
                         }}};
    AppendProps(t, Selectable::Props());
    return t;
  }();
  ReadPropTable(*this, table, object, context);
}

void Button::Press() {
  if (!IsInteractable()) return;
  // One of those calls may destroy the button, so the handle is tested before the member clicked
  // is touched.
  Handle<Button> self(this);
  InvokeAll(onClick);
  if (self) clicked.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) { Press(); }

}  // namespace engine
