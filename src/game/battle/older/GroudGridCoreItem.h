#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class Node;
class WorldText;
}  // namespace engine
class GroudGridBoxItem;

// The core shown on a seat of the older board: hovering it shows the core's description.
class GroudGridCoreItem : public engine::Behaviour,
                          public engine::PointerEnterHandler,
                          public engine::PointerExitHandler {
 public:
  engine::Handle<GroudGridBoxItem> GroudItem;
  engine::Handle<engine::Node> CorePopBox;
  engine::Handle<engine::WorldText> CorePopDesText;

  void OnPointerEnter(const engine::PointerEvent& e) override;
  void OnPointerExit(const engine::PointerEvent& e) override;

  static void Bind(engine::Binder<GroudGridCoreItem>& b);
};
