#pragma once

#include <functional>
#include <optional>

#include "engine/core/Input.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Turns the frame's mouse into pointer events for the UI, once a frame before the world steps. A
// press on a button of the GUI pass belongs to the GUI: neither it nor its release reaches the
// widget or stage object under it.
class PointerFeed {
 public:
  using GuiCovers = std::function<bool(Vec2 screen)>;
  void Feed(UiSystem& ui, const InputState& input, const GuiCovers& guiCovers = {});

 private:
  std::optional<Vec2> last_;
  bool pressHeldByGui_ = false;
};

}  // namespace engine
