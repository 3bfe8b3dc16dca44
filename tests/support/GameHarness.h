#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/RecordingGui.h"
#include "engine/core/World.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

// Plays the real game without a window: the shipped assets and the ones made at build time, a fresh
// temporary player folder, a seeded random generator, the null audio device, and frames of a fixed
// dt. Clicks, keys and the developer panel are driven by name; texts and view states are read back.
//
// One frame, as the program runs it: the mouse into the UI (a press on a developer-panel button
// stays with the panel), the GUI stand-in opens its pass, the world steps, the analytics service
// completes a pending start, and the scene is drawn.
//
// The file system is one per process: one harness at a time.
class GameHarness {
 public:
  struct Options {
    // False: the null renderer (records draws). True: SDL's software renderer offscreen, for PNGs.
    bool softwareRenderer = false;
    int width = 1920, height = 1080;
    std::uint32_t seed = 20261226;
    float dt = 1.0f / 60;
    // Modes the fake screen serves.
    std::vector<engine::DisplayMode> displayModes{{1920, 1080, 60}, {1600, 900, 60}, {1280, 720, 60}};
  };

  GameHarness();
  explicit GameHarness(Options options);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  engine::World& World() { return *world_; }
  engine::Renderer& Renderer() { return *renderer_; }
  // The screen game code reaches (engine::Screen::Current()). An accepted resolution resizes the null
  // renderer's output; the software renderer keeps its size.
  engine::FakeScreen& Screen() { return *screen_; }
  engine::RecordingGui& Gui() { return gui_; }
  const std::filesystem::path& PlayerDir() const { return playerDir_; }

  // Loads a scene of the build list (or any scene file) at once and runs its first frame. Throws
  // engine::SceneError when it cannot be built.
  void LoadScene(const std::string& name);
  const std::string& SceneName() const { return world_->ActiveSceneName(); }
  int SceneBuildIndex() const { return world_->ActiveSceneBuildIndex(); }

  void Step(int frames = 1);
  // Steps until the condition holds, checking before every frame; false (and a test failure with
  // the description) when maxFrames pass first, so a stuck scenario fails instead of hanging.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int maxFrames,
                               std::string_view description = "condition");

  // Clicks a widget or stage object by node path ("Canvas/Page/OkBtn": the first node of that name,
  // the rest below it) and runs one frame. False when something on top took the click. Throws
  // std::runtime_error when there is no such node.
  bool Click(std::string_view nodePath);
  // The mouse pressed at a screen point for one frame and released the next, as a player clicks.
  void ClickAt(engine::Vec2 screen);
  // Keys change before the next frame; that frame sees the press or release, the one after not.
  void PressKey(engine::Key key);
  void ReleaseKey(engine::Key key);

  // Clicks the developer-panel button with this label at the next frame and runs that frame. False
  // when the latest GUI pass drew no such button (nothing is stepped then).
  bool ClickGuiButton(std::string_view label);
  std::vector<std::string> GuiLabels() const;

  // The plain text (tags removed) of the text widget at the node path; throws when there is none.
  std::string Text(std::string_view nodePath) const;
  // Whether the view of that category and name is showing (or being shown) in the view pack.
  bool ViewVisible(std::string_view category, std::string_view name);

  // Writes the last drawn frame; only the software renderer keeps pixels (false otherwise).
  bool SavePng(const std::string& path, std::string* error = nullptr);

 private:
  struct Platform;
  void Frame();

  Options options_;
  std::filesystem::path playerDir_;
  std::unique_ptr<Platform> platform_;
  engine::Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::FakeScreen> screen_;
  engine::RecordingGui gui_;
  std::unique_ptr<engine::World> world_;
};
