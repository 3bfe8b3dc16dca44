/*
 * Each button call is answered from one of two sources, a label queued by Click or the pointer
 * click that BeginFrame worked out, so BeginFrame has to run before the pass draws.
 */
#include "engine/core/RecordingGui.h"

#include <algorithm>

namespace engine {

void RecordingGui::BeginFrame(const InputState& input) {
  buttons_.clear();
  click_.reset();
  // A queued label lives through one pass: the first BeginFrame after Click only sets the flag,
  // the second finds it set and drops the label.
  if (pendingLabel_ && pendingSeenAPass_) pendingLabel_.reset();
  pendingSeenAPass_ = pendingLabel_.has_value();
  const Vec2 mouse = input.MousePosition();
  if (input.Pressed(MouseButton::Left)) pressAt_ = mouse;
  if (input.Released(MouseButton::Left) && pressAt_) {
    click_ = PointerClick{*pressAt_, mouse};
    pressAt_.reset();
  }
}

bool RecordingGui::Button(const GuiRect& rect, std::string_view label) {
  buttons_.push_back({rect, std::string(label)});
  if (pendingLabel_ && *pendingLabel_ == label) {
    // The first match takes the click, so two buttons sharing a label get one between them.
    pendingLabel_.reset();
    return true;
  }
  // Like any immediate-mode button: pressed and released inside it.
  return click_ && rect.Contains(click_->press) && rect.Contains(click_->release);
}

bool RecordingGui::Covers(Vec2 point) const {
  return std::any_of(buttons_.begin(), buttons_.end(), [&](const DrawnButton& b) { return b.rect.Contains(point); });
}

bool RecordingGui::Click(std::string_view label) {
  const bool drawn =
      std::any_of(buttons_.begin(), buttons_.end(), [&](const DrawnButton& b) { return b.label == label; });
  if (drawn) {
    pendingLabel_ = std::string(label);
    pendingSeenAPass_ = false;
  }
  return drawn;
}

}  // namespace engine
