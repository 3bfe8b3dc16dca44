#pragma once

#include <functional>
#include <vector>

#include "engine/platform/Window.h"

namespace engine {

class Renderer;

// The screen as game code sees it: the output size, the display's modes and the resolution change.
// One is current while the program (or a test) runs; none outside of that.
class Screen {
 public:
  virtual ~Screen() = default;

  static Screen* Current();
  // Makes this screen the current one (null: none); the caller keeps it alive while it is current.
  static void SetCurrent(Screen* screen);

  // The output's size in pixels; 0 while there is nothing to draw on (a minimised window).
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual std::vector<DisplayMode> DisplayModes() const = 0;
  // Full screen takes the display mode closest to the size; false when it was refused.
  virtual bool SetResolution(int width, int height, bool fullScreen) = 0;
};

// The game's window: the renderer's output size, the window's modes and resolution.
class WindowScreen : public Screen {
 public:
  WindowScreen(Window& window, const Renderer& renderer) : window_(window), renderer_(renderer) {}
  int Width() const override;
  int Height() const override;
  std::vector<DisplayMode> DisplayModes() const override { return window_.DisplayModes(); }
  bool SetResolution(int width, int height, bool fullScreen) override;

 private:
  Window& window_;
  const Renderer& renderer_;
};

// For tests: serves a given size and list of modes, and writes down every resolution asked for. An
// accepted change (width and height above 0) becomes the new size and is passed to onResize.
class FakeScreen : public Screen {
 public:
  struct ResolutionCall {
    int width = 0, height = 0;
    bool fullScreen = false;
    friend bool operator==(const ResolutionCall&, const ResolutionCall&) = default;
  };

  FakeScreen(int width, int height, std::vector<DisplayMode> modes = {})
      : width_(width), height_(height), modes_(std::move(modes)) {}

  int Width() const override { return width_; }
  int Height() const override { return height_; }
  std::vector<DisplayMode> DisplayModes() const override { return modes_; }
  bool SetResolution(int width, int height, bool fullScreen) override;

  void SetModes(std::vector<DisplayMode> modes) { modes_ = std::move(modes); }
  // The output changes size without a call (the player resizes or minimises the window).
  void Resize(int width, int height);
  const std::vector<ResolutionCall>& Calls() const { return calls_; }
  bool FullScreen() const { return fullScreen_; }

  std::function<void(int width, int height)> onResize;

 private:
  int width_, height_;
  bool fullScreen_ = false;
  std::vector<DisplayMode> modes_;
  std::vector<ResolutionCall> calls_;
};

}  // namespace engine
