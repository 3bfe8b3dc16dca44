/*
 * Sends the move before press, release and scroll, so the UI has the current position when those
 * arrive.
 */
#include "engine/ui/PointerFeed.h"

namespace engine {

void PointerFeed::Feed(UiSystem& ui, const InputState& input, const GuiCovers& guiCovers) {
  const Vec2 at = input.MousePosition();
  if (!last_ || !(*last_ == at)) {
    ui.PointerMove(at);
    last_ = at;
  }
  if (input.Pressed(MouseButton::Left)) {
    // Remembered until the release, which is withheld even if the mouse has left the GUI by then.
    pressHeldByGui_ = guiCovers && guiCovers(at);
    if (!pressHeldByGui_) ui.PointerDown();
  }
  if (input.Released(MouseButton::Left)) {
    if (!pressHeldByGui_) ui.PointerUp();
    pressHeldByGui_ = false;
  }
  if (input.Scroll() != 0 && !(guiCovers && guiCovers(at))) ui.Scroll(input.Scroll());
}

}  // namespace engine
