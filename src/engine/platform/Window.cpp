/*
 * Wraps one SDL window: Open creates it and returns the owning pointer, the destructor destroys
 * it, and the methods in between ask or change SDL directly, so no size or mode is cached here.
 * Display queries use the display the window is on and fall back to display 0 when SDL cannot
 * tell. The application's version text is kept here as well, independent of any window.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// A function-local static is built on first use, so even code that runs during static
// initialisation can read or set the version.
std::string& VersionStorage() {
  static std::string version = "0.0.0";
  return version;
}

}  // namespace

void SetApplicationVersion(std::string version) { VersionStorage() = std::move(version); }
const std::string& ApplicationVersion() { return VersionStorage(); }

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
  Uint32 flags = SDL_WINDOW_SHOWN;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN;
  if (options.borderless) flags |= SDL_WINDOW_BORDERLESS;
  if (options.alwaysOnTop) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    std::string why = std::string("cannot open the window: ") + SDL_GetError();
    Log::Error(why);
    if (error) *error = why;
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<Window>(new Window(window));
}

Window::~Window() { SDL_DestroyWindow(window_); }

int Window::Width() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int Window::Height() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

// SDL's desktop full-screen flag contains this bit as well, so both kinds of full screen give
// true.
bool Window::FullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

std::vector<DisplayMode> Window::DisplayModes() const {
  std::vector<DisplayMode> modes;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // On failure the count is negative, the loop does not run and the list comes back empty.
  const int count = SDL_GetNumDisplayModes(display < 0 ? 0 : display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(display < 0 ? 0 : display, i, &mode) == 0 && mode.w > 0 && mode.h > 0) {
      modes.push_back({mode.w, mode.h, mode.refresh_rate});
    }
  }
  return modes;
}

DisplayMode Window::DesktopMode() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  // A mode of all zeros tells the caller that SDL could not name the desktop mode.
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) return {};
  return {mode.w, mode.h, mode.refresh_rate};
}

bool Window::SetResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    Log::Errorf("refused the resolution {}x{}", width, height);
    return false;
  }
  if (fullScreen) {
    // A format and refresh rate of 0 leave both to SDL. If no mode is large enough the search
    // returns null, and the window keeps the display mode set before.
    SDL_DisplayMode wanted{0, width, height, 0, nullptr}, closest{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetClosestDisplayMode(display < 0 ? 0 : display, &wanted, &closest)) {
      SDL_SetWindowDisplayMode(window_, &closest);
    }
    SDL_SetWindowSize(window_, width, height);
    if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN) != 0) {
      Log::Errorf("cannot go full screen at {}x{}: {}", width, height, SDL_GetError());
      return false;
    }
  } else {
    // Leaves full screen first, so that the new size goes to a window already back on the desktop.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
  }
  Log::Infof("resolution {}x{} {}", width, height, fullScreen ? "full screen" : "windowed");
  return true;
}

// SDL's switch asks whether there is a border, hence the inverted value.
void Window::SetBorderless(bool borderless) { SDL_SetWindowBordered(window_, borderless ? SDL_FALSE : SDL_TRUE); }
void Window::SetAlwaysOnTop(bool onTop) { SDL_SetWindowAlwaysOnTop(window_, onTop ? SDL_TRUE : SDL_FALSE); }
void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }

}  // namespace engine
