/*
 * Carries the window interface to the real Windows calls, on Windows builds only, and turns their
 * different ways of reporting failure into one CallResult.
 */
#ifdef _WIN32

#include "game/display/desktop/Win32WindowFunctions.h"

#include <dwmapi.h>
#include <windows.h>

namespace desktop {
namespace {

static_assert(sizeof(DwmMargins) == sizeof(MARGINS), "the margins must keep the system's layout");

// Special values pass through as well: -1 arrives as the system's HWND_TOPMOST.
HWND AsHwnd(WindowHandle h) { return reinterpret_cast<HWND>(h); }

// Must come straight after the failed call, because a further system call can overwrite the
// thread's error code.
CallResult Failed() { return CallResult{false, GetLastError()}; }

class Win32WindowFunctions final : public WindowFunctions {
 public:
  CallResult SetWindowLongValue(WindowHandle window, int index, std::uint32_t value) override {
    // 0 is also a valid old value: only a set error code tells a failure.
    SetLastError(0);
    // The cast keeps the bits: a style with the top bit set, such as 0x90000000, becomes a
    // negative LONG with the same pattern.
    const LONG previous = SetWindowLongW(AsHwnd(window), index, static_cast<LONG>(value));
    if (previous == 0 && GetLastError() != 0) return Failed();
    return {};
  }
  CallResult ExtendFrameIntoClientArea(WindowHandle window, const DwmMargins& margins) override {
    MARGINS m;
    m.cxLeftWidth = margins.cxLeftWidth;
    m.cxRightWidth = margins.cxRightWidth;
    m.cyTopHeight = margins.cyTopHeight;
    m.cyBottomHeight = margins.cyBottomHeight;
    const HRESULT hr = DwmExtendFrameIntoClientArea(AsHwnd(window), &m);
    // This call reports through its HRESULT and not the last error, so the code is taken from
    // there; 0x80070057 is logged as 2147942487.
    if (FAILED(hr)) return CallResult{false, static_cast<unsigned long>(hr)};
    return {};
  }
  CallResult SetWindowPosition(WindowHandle window, WindowHandle insertAfter, int x, int y, int width, int height,
                               unsigned flags) override {
    if (!SetWindowPos(AsHwnd(window), AsHwnd(insertAfter), x, y, width, height, flags)) return Failed();
    return {};
  }
  CallResult ShowWindowAsyncCommand(WindowHandle window, int command) override {
    // Success means the request was posted to the window's thread, not that the window has already
    // changed.
    if (!ShowWindowAsync(AsHwnd(window), command)) return Failed();
    return {};
  }
};

}  // namespace

std::unique_ptr<WindowFunctions> MakeWin32WindowFunctions() { return std::make_unique<Win32WindowFunctions>(); }

}  // namespace desktop

#endif  // _WIN32
