/*
 * Keeps hover and press as two flags set by pointer events and works out the tint from them on
 * request. Awake makes the widget the tint source of its target graphic, so a derived class that
 * overrides Awake must call this one.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

const PropTable<Selectable>& Selectable::Props() {
  static const PropTable<Selectable> table{
      Key<Selectable>("interactable", &Selectable::interactable),
      Key<Selectable>("normalColor", &Selectable::normalColor),
      Key<Selectable>("highlightedColor", &Selectable::highlightedColor),
      Key<Selectable>("pressedColor", &Selectable::pressedColor),
      Key<Selectable>("disabledColor", &Selectable::disabledColor),
      Key<Selectable>("targetGraphic", &Selectable::targetGraphic),
  };
  return table;
}

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = Handle<Graphic>(GetNode().GetComponent<Graphic>());
  if (Graphic* g = targetGraphic.Get()) g->SetTintSource(this);
}

bool Selectable::IsInteractable() const { return interactable && GroupsAllowInteraction(GetNode()); }

Color Selectable::CurrentTint() const {
  if (!IsInteractable()) return disabledColor;
  // A press dragged off the widget clears hovered_, so normalColor shows until the pointer
  // returns, though pressed_ stays set until release.
  if (pressed_ && hovered_) return pressedColor;
  if (hovered_) return highlightedColor;
  return normalColor;
}

}  // namespace engine
