/*
 * Carries the DesktopWindow calls to one SDL window and keeps the program-wide pointer to the
 * current window. That pointer owns nothing, so the window set there must outlive its use or be
 * replaced by null first.
 */
#include "game/display/desktop/DesktopWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace desktop {
namespace {
DesktopWindow* g_current = nullptr;
}

DesktopWindow* DesktopWindow::Current() { return g_current; }
void DesktopWindow::SetCurrent(DesktopWindow* window) { g_current = window; }

WindowHandle SdlDesktopWindow::NativeHandle() const {
  SDL_SysWMinfo info;
  // SDL reads this version before it fills info, so it must be set ahead of the call.
  SDL_VERSION(&info.version);
  if (!window_ || !SDL_GetWindowWMInfo(window_, &info)) return 0;
#if defined(SDL_VIDEO_DRIVER_WINDOWS)
  // A Windows build can run on another video driver, so the subsystem is checked before the win
  // member is read.
  if (info.subsystem == SDL_SYSWM_WINDOWS) return reinterpret_cast<WindowHandle>(info.info.win.window);
#endif
  return 0;
}

engine::DisplayMode SdlDesktopWindow::DisplaySize() const {
  SDL_DisplayMode mode{};
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  // A negative index means SDL could not tell the display, and display 0 is asked instead. If that
  // fails too the result is 0x0, which callers treat as unknown.
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0) return {};
  return {mode.w, mode.h, mode.refresh_rate};
}

void SdlDesktopWindow::SetBorderless(bool borderless) {
  SDL_SetWindowBordered(window_, borderless ? SDL_FALSE : SDL_TRUE);
}
void SdlDesktopWindow::SetAlwaysOnTop(bool onTop) { SDL_SetWindowAlwaysOnTop(window_, onTop ? SDL_TRUE : SDL_FALSE); }
void SdlDesktopWindow::SetPosition(int x, int y) { SDL_SetWindowPosition(window_, x, y); }
void SdlDesktopWindow::SetSize(int width, int height) { SDL_SetWindowSize(window_, width, height); }
void SdlDesktopWindow::Maximize() { SDL_MaximizeWindow(window_); }

}  // namespace desktop
