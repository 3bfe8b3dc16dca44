#pragma once

// The few Windows window functions the desktop window uses, behind an interface so that the start
// sequence runs against a recording fake anywhere. Standard headers only: the Windows binding
// includes this with <windows.h> alone.

#include <cstdint>
#include <memory>

namespace desktop {

// An HWND as a number; 0 is no window.
using WindowHandle = std::intptr_t;

// The layout of the desktop-composition margins.
struct DwmMargins {
  std::int32_t cxLeftWidth = 0;
  std::int32_t cxRightWidth = 0;
  std::int32_t cyTopHeight = 0;
  std::int32_t cyBottomHeight = 0;
};

struct CallResult {
  bool ok = true;
  unsigned long error = 0;  // the system's error code when not ok
};

class WindowFunctions {
 public:
  virtual ~WindowFunctions() = default;
  // SetWindowLong
  virtual CallResult SetWindowLongValue(WindowHandle window, int index, std::uint32_t value) = 0;
  // DwmExtendFrameIntoClientArea
  virtual CallResult ExtendFrameIntoClientArea(WindowHandle window, const DwmMargins& margins) = 0;
  // SetWindowPos
  virtual CallResult SetWindowPosition(WindowHandle window, WindowHandle insertAfter, int x, int y, int width,
                                       int height, unsigned flags) = 0;
  // ShowWindowAsync
  virtual CallResult ShowWindowAsyncCommand(WindowHandle window, int command) = 0;
};

}  // namespace desktop
