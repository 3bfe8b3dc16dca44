#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Gui.h"
#include "engine/core/Input.h"

namespace engine {

// The GUI without a window: writes down the buttons each pass draws and clicks them by label (a
// test's click) or by the mouse of the input state (a press and a release inside one button).
class RecordingGui : public Gui {
 public:
  struct DrawnButton {
    GuiRect rect;
    std::string label;
  };

  // Opens the next pass, before the world's frame: the mouse of this frame decides pointer clicks.
  void BeginFrame(const InputState& input);
  bool Button(const GuiRect& rect, std::string_view label) override;

  // The buttons of the latest pass, in drawing order.
  const std::vector<DrawnButton>& Buttons() const { return buttons_; }
  // Whether a button of the latest pass lies under the point (the pointer then belongs to the GUI).
  bool Covers(Vec2 point) const;
  // Clicks the button with this label at the next pass; false when the latest pass drew none. A
  // click the next pass does not take (the button is gone) is dropped, never kept for later.
  bool Click(std::string_view label);

 private:
  std::vector<DrawnButton> buttons_;
  std::optional<std::string> pendingLabel_;
  bool pendingSeenAPass_ = false;
  std::optional<Vec2> pressAt_;  // the left button is down since this point
  struct PointerClick {
    Vec2 press, release;
  };
  std::optional<PointerClick> click_;  // released this frame
};

}  // namespace engine
