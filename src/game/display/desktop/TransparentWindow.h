#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "game/display/desktop/DesktopWindow.h"
#include "game/display/desktop/WindowFunctions.h"

// Turns the game's window into a borderless, top-most, maximised popup when its scene starts. On
// Windows through the window functions on the game's own handle; elsewhere through SDL, which cannot
// make a window transparent per pixel, so the glass frame is left out there.
class TransparentWindow : public engine::Behaviour {
 public:
  using MARGINS = desktop::DwmMargins;

  static constexpr int GWL_STYLE = -16;
  static constexpr std::uint32_t WS_POPUP = 0x80000000u;
  static constexpr std::uint32_t WS_VISIBLE = 0x10000000u;
  static constexpr unsigned SWP_FRAMECHANGED = 32;
  static constexpr unsigned SWP_SHOWWINDOW = 64;
  static constexpr int SW_SHOWMAXIMIZED = 3;

  // The renderer draws each frame to the window directly: the copy through it is an identity.
  std::string m_Material;
  desktop::WindowHandle HWND_TOPMOST = -1;
  desktop::WindowHandle _hwnd = 0;

  void Start() override;

  // The six start steps on window, with the screen's size; a null window is skipped (warned) and
  // every failed call logged.
  void RunStartSequence(desktop::WindowFunctions& functions, desktop::WindowHandle window, int screenWidth,
                        int screenHeight);
  // What stands in for them without the window functions.
  static void ApplyStandIn(desktop::DesktopWindow& window);

  static void Bind(engine::Binder<TransparentWindow>& b);
};

static_assert(sizeof(TransparentWindow::MARGINS) == 16);
static_assert(offsetof(TransparentWindow::MARGINS, cxLeftWidth) == 0);
static_assert(offsetof(TransparentWindow::MARGINS, cxRightWidth) == 4);
static_assert(offsetof(TransparentWindow::MARGINS, cyTopHeight) == 8);
static_assert(offsetof(TransparentWindow::MARGINS, cyBottomHeight) == 12);

// Desktop components a scene may carry; they do nothing.
class BorderlessWindow : public engine::Behaviour {
 public:
  static void Bind(engine::Binder<BorderlessWindow>&) {}
};
class DesktopControll : public engine::Behaviour {
 public:
  static void Bind(engine::Binder<DesktopControll>&) {}
};

void RegisterDesktopWindowTypes();
