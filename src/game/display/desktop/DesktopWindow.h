#pragma once

#include <cstdint>

#include "engine/platform/Window.h"
#include "game/display/desktop/WindowFunctions.h"

struct SDL_Window;

namespace desktop {

// The game's own window, as the desktop-window component changes it. The program makes its window
// current at start; without one (headless) the component does nothing.
class DesktopWindow {
 public:
  virtual ~DesktopWindow() = default;
  static DesktopWindow* Current();
  static void SetCurrent(DesktopWindow* window);

  // The system's handle of the window (an HWND on Windows); 0 when it cannot be told.
  virtual WindowHandle NativeHandle() const = 0;
  // The size of the display the window is on.
  virtual engine::DisplayMode DisplaySize() const = 0;
  virtual void SetBorderless(bool borderless) = 0;
  virtual void SetAlwaysOnTop(bool onTop) = 0;
  virtual void SetPosition(int x, int y) = 0;
  virtual void SetSize(int width, int height) = 0;
  virtual void Maximize() = 0;
};

class SdlDesktopWindow final : public DesktopWindow {
 public:
  explicit SdlDesktopWindow(SDL_Window* window) : window_(window) {}
  WindowHandle NativeHandle() const override;
  engine::DisplayMode DisplaySize() const override;
  void SetBorderless(bool borderless) override;
  void SetAlwaysOnTop(bool onTop) override;
  void SetPosition(int x, int y) override;
  void SetSize(int width, int height) override;
  void Maximize() override;

 private:
  SDL_Window* window_;
};

}  // namespace desktop
