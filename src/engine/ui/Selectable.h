#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiProps.h"

namespace engine {

class Graphic;

// A widget the pointer works: an interactable flag and a colour tint over its target graphic for
// hover, press and disabled.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
 public:
  bool interactable = true;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Handle<Graphic> targetGraphic;  // the graphic on the same node when not set

  void SetInteractable(bool on) { interactable = on; }
  // Its own flag and every group above it.
  bool IsInteractable() const;
  bool IsHovered() const { return hovered_; }
  bool IsPressed() const { return pressed_; }
  Color CurrentTint() const;

  void Awake() override;
  void OnPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void OnPointerExit(const PointerEvent&) override { hovered_ = false; }
  void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }

  static const PropTable<Selectable>& Props();

 private:
  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace engine
