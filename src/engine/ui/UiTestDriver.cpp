/*
 * Plays pointer input from node paths through the same UiSystem calls that real input uses, so
 * raycasts, hover and drag thresholds all apply. A path is resolved to a node, the node to a
 * screen point, and that point goes to PointerMove before any press or scroll. Text queries read
 * the node's UiText directly, and RunUntil steps the world.
 */
#include "engine/ui/UiTestDriver.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WorldSprites.h"

namespace engine {

// Splits at the first slash only: "A/B/C" finds "A" in the world, then asks it for "B/C". Without
// a slash the whole path is the world lookup.
Node& UiTestDriver::Require(std::string_view path) const {
  const auto slash = path.find('/');
  Node* top = world_.Find(path.substr(0, slash));
  Node* node = top && slash != std::string_view::npos ? top->FindChild(path.substr(slash + 1)) : top;
  if (!node) throw std::runtime_error(fmt::format("no node at '{}'", path));
  return *node;
}

Vec2 UiTestDriver::ScreenCentre(std::string_view path) const {
  // Brings layouts up to date first, or the centre could come from a rectangle that is about to
  // change.
  ui_.Refresh();
  Node& node = Require(path);
  if (auto frame = FrameOf(node)) {
    const RectF r = frame->rect;
    return ui_.CanvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
  }
  if (const auto* area = node.GetComponent<PointerArea>()) {
    const RectF r = area->WorldRect(ui_.Resources());
    return ui_.WorldToScreen({r.x + r.w / 2, r.y + r.h / 2});
  }
  throw std::runtime_error(fmt::format("'{}' is neither on a canvas nor a stage object with a pointer area", path));
}

bool UiTestDriver::Click(std::string_view path) {
  Node& node = Require(path);
  const Vec2 at = ScreenCentre(path);
  ui_.PointerMove(at);
  Node* hit = ui_.Raycast(at);
  // Decided before the press, since the click may destroy or move nodes. The press and release are
  // sent even when something else is on top, and then go to that node.
  const bool reached = hit && (hit == &node || node.IsAncestorOf(*hit));
  ui_.PointerDown();
  ui_.PointerUp();
  return reached;
}

void UiTestDriver::Hover(std::string_view path) { ui_.PointerMove(ScreenCentre(path)); }

void UiTestDriver::MoveTo(Vec2 canvas) { ui_.PointerMove(ui_.CanvasToScreen(canvas)); }

void UiTestDriver::Leave() { ui_.PointerLeave(); }

void UiTestDriver::DragSlider(std::string_view path, float fraction) {
  Node& node = Require(path);
  auto* slider = node.GetComponent<Slider>();
  auto frame = FrameOf(node);
  if (!slider || !frame) throw std::runtime_error(fmt::format("'{}' is not a slider on a canvas", path));
  const RectF r = frame->rect;
  auto pointAt = [&](float t) {
    // Canvas y grows downwards, so a vertical slider has 0 at its bottom: with y 100 and height
    // 200, a fraction of 0.25 lies at y 250.
    return slider->vertical ? Vec2{r.x + r.w / 2, r.y + (1 - t) * r.h} : Vec2{r.x + t * r.w, r.y + r.h / 2};
  };
  const float from = slider->NormalizedValue();
  ui_.PointerMove(ui_.CanvasToScreen(pointAt(from)));
  ui_.PointerDown();
  // Several moves give intermediate values, as a real drag does: from 0.2 to 1.0 the pointer
  // passes 0.4, 0.6, 0.8 and 1.0.
  constexpr int kSteps = 4;
  for (int i = 1; i <= kSteps; ++i)
    ui_.PointerMove(ui_.CanvasToScreen(pointAt(from + (fraction - from) * static_cast<float>(i) / kSteps)));
  ui_.PointerUp();
}

void UiTestDriver::ScrollAt(std::string_view path, float steps) {
  ui_.PointerMove(ScreenCentre(path));
  ui_.Scroll(steps);
}

std::string UiTestDriver::Text(std::string_view path) const {
  auto* text = Require(path).GetComponent<UiText>();
  if (!text) throw std::runtime_error(fmt::format("'{}' has no text", path));
  return text->PlainText();
}

std::vector<ColorRun> UiTestDriver::ColorRuns(std::string_view path) const {
  auto* text = Require(path).GetComponent<UiText>();
  if (!text) throw std::runtime_error(fmt::format("'{}' has no text", path));
  return text->ColorRuns();
}

// The condition is tested before each step and once after the last, so one that already holds
// costs no frame; maxFrames 3 means at most three steps and four tests.
bool UiTestDriver::RunUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    world_.Step(dt);
  }
  return condition();
}

}  // namespace engine
