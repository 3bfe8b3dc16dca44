#pragma once

#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {

struct DisplayMode {
  int width = 0, height = 0, refreshRate = 0;
  // "1920x1080"
  std::string Text() const { return std::to_string(width) + "x" + std::to_string(height); }
  friend bool operator==(const DisplayMode&, const DisplayMode&) = default;
};

struct WindowOptions {
  std::string title = "Opera Stage";
  int width = 1920, height = 1080;
  bool fullScreen = false;
  bool borderless = false;
  bool alwaysOnTop = false;
  bool resizable = true;
};

// The game's one window on the desktop. SDL's video must be started (SDL_INIT_VIDEO).
class Window {
 public:
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error = nullptr);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  SDL_Window* Native() const { return window_; }
  int Width() const;
  int Height() const;
  bool FullScreen() const;

  // The display's modes, in SDL's order (largest first, then by refresh rate); modes of no size
  // (some drivers report them) are left out.
  std::vector<DisplayMode> DisplayModes() const;
  DisplayMode DesktopMode() const;

  // Resizes; full screen takes the display mode closest to the size.
  bool SetResolution(int width, int height, bool fullScreen);
  void SetBorderless(bool borderless);
  void SetAlwaysOnTop(bool onTop);
  void SetTitle(const std::string& title);

 private:
  explicit Window(SDL_Window* window) : window_(window) {}
  SDL_Window* window_;
};

// The version text the title screen shows ("0.4.0"); set once by the application at start.
void SetApplicationVersion(std::string version);
const std::string& ApplicationVersion();

}  // namespace engine
