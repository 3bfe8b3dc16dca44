#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"

class GroudGridBoxItem;

// The back button of a core seat on the older board: a press frees its box's seat.
class GroudGridBackBtn : public engine::Behaviour, public engine::PointerDownHandler {
 public:
  engine::Handle<GroudGridBoxItem> GroudItem;

  void OnPointerDown(const engine::PointerEvent& e) override;

  static void Bind(engine::Binder<GroudGridBackBtn>& b);
};
