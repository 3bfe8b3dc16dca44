#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"

namespace engine {

// Plays the UI of a world without a window, as a player would: by node path ("Canvas/Page/OkBtn",
// the first name found anywhere in the world, the rest below it). Failures to find a node throw
// std::runtime_error naming the path.
class UiTestDriver {
 public:
  explicit UiTestDriver(World& world) : world_(world), ui_(UiSystem::Of(world)) {}

  Node& Require(std::string_view path) const;
  // Centre of the node on the screen: its canvas rectangle, or its stage pointer area.
  Vec2 ScreenCentre(std::string_view path) const;

  // Moves over the node, presses and releases. True when the click reached that node (or a node
  // below it), false when something on top took it.
  bool Click(std::string_view path);
  void Hover(std::string_view path);
  void MoveTo(Vec2 canvas);
  // Pointer off every widget.
  void Leave();
  // Presses on the slider's current value, drags to the fraction of its length, releases.
  void DragSlider(std::string_view path, float fraction);
  void ScrollAt(std::string_view path, float steps);

  std::string Text(std::string_view path) const;
  std::vector<ColorRun> ColorRuns(std::string_view path) const;

  // Steps frames of dt until the condition holds; false when maxFrames pass first.
  bool RunUntil(const std::function<bool()>& condition, int maxFrames, float dt = 1.0f / 60);

 private:
  World& world_;
  UiSystem& ui_;
};

}  // namespace engine
