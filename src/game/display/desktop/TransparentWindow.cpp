#include "game/display/desktop/TransparentWindow.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/display/desktop/Win32WindowFunctions.h"

namespace {

void LogFailure(const char* call, const desktop::CallResult& r) {
  if (!r.ok) engine::Log::Error(fmt::format("TransparentWindow: {} failed (error {})", call, r.error));
}

}  // namespace

void TransparentWindow::RunStartSequence(desktop::WindowFunctions& functions, desktop::WindowHandle window,
                                         int screenWidth, int screenHeight) {
  _hwnd = window;
  if (_hwnd == 0) {
    engine::Log::Warning("TransparentWindow: the game's window has no handle; the desktop window is left as it is");
    return;
  }
  // Replaces the whole style instead of adding to it, so the caption and border bits go.
  LogFailure("SetWindowLong", functions.SetWindowLongValue(_hwnd, GWL_STYLE, WS_POPUP | WS_VISIBLE));
  MARGINS margins;
  // A margin of -1 asks the compositor to spread the glass over the whole client area; the other
  // three stay 0.
  margins.cxLeftWidth = -1;
  LogFailure("DwmExtendFrameIntoClientArea", functions.ExtendFrameIntoClientArea(_hwnd, margins));
  // Must follow the style change: SWP_FRAMECHANGED makes Windows work out the frame again, which
  // it does not do for a new style by itself.
  LogFailure("SetWindowPos", functions.SetWindowPosition(_hwnd, HWND_TOPMOST, 0, 0, screenWidth, screenHeight,
                                                         SWP_FRAMECHANGED | SWP_SHOWWINDOW));
  LogFailure("ShowWindowAsync", functions.ShowWindowAsyncCommand(_hwnd, SW_SHOWMAXIMIZED));
}

void TransparentWindow::ApplyStandIn(desktop::DesktopWindow& window) {
  const engine::DisplayMode display = window.DisplaySize();
  window.SetBorderless(true);
  window.SetAlwaysOnTop(true);
  window.SetPosition(0, 0);
  // An unknown display leaves the size alone; Maximize still follows.
  if (display.width > 0 && display.height > 0) window.SetSize(display.width, display.height);
  window.Maximize();
}

void TransparentWindow::Start() {
  desktop::DesktopWindow* window = desktop::DesktopWindow::Current();
  if (!window) {
    engine::Log::Warning("TransparentWindow: no desktop window (headless); nothing to change");
    return;
  }
#ifdef _WIN32
  const engine::DisplayMode display = window->DisplaySize();
  // Owns the functions until the sequence has returned; RunStartSequence only borrows them.
  const auto functions = desktop::MakeWin32WindowFunctions();
  RunStartSequence(*functions, window->NativeHandle(), display.width, display.height);
#else
  engine::Log::Info(
      "TransparentWindow: no glass frame on this platform; the window becomes borderless, top-most and maximised");
  ApplyStandIn(*window);
#endif
}

void TransparentWindow::Bind(engine::Binder<TransparentWindow>& b) {
  b.Field("m_Material", &TransparentWindow::m_Material);
}

void RegisterDesktopWindowTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<TransparentWindow, engine::Behaviour>("TransparentWindow");
  r.Register<BorderlessWindow, engine::Behaviour>("BorderlessWindow");
  r.Register<DesktopControll, engine::Behaviour>("DesktopControll");
}
