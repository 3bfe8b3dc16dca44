#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/display/desktop/DesktopWindow.h"
#include "game/display/desktop/TransparentWindow.h"

namespace {

using desktop::CallResult;
using desktop::WindowHandle;

// Writes down every window-function call with its arguments; fails the calls it is told to.
struct RecordingFunctions : desktop::WindowFunctions {
  std::vector<std::string> calls;
  std::vector<std::string> failing;
  // Overrides record the call before asking for the result, so a call told to fail still shows up
  // in the list. A default CallResult stands for success; the 5 is the error number the tests look
  // for in the log.
  CallResult Result(const std::string& name) {
    for (const auto& f : failing)
      if (f == name) return {false, 5};
    return {};
  }
  CallResult SetWindowLongValue(WindowHandle w, int index, std::uint32_t value) override {
    calls.push_back("SetWindowLong " + std::to_string(w) + " " + std::to_string(index) + " " + std::to_string(value));
    return Result("SetWindowLong");
  }
  CallResult ExtendFrameIntoClientArea(WindowHandle w, const desktop::DwmMargins& m) override {
    calls.push_back("Dwm " + std::to_string(w) + " " + std::to_string(m.cxLeftWidth) + " " +
                    std::to_string(m.cxRightWidth) + " " + std::to_string(m.cyTopHeight) + " " +
                    std::to_string(m.cyBottomHeight));
    return Result("Dwm");
  }
  CallResult SetWindowPosition(WindowHandle w, WindowHandle after, int x, int y, int width, int height,
                               unsigned flags) override {
    calls.push_back("SetWindowPos " + std::to_string(w) + " " + std::to_string(after) + " " + std::to_string(x) + " " +
                    std::to_string(y) + " " + std::to_string(width) + " " + std::to_string(height) + " " +
                    std::to_string(flags));
    return Result("SetWindowPos");
  }
  CallResult ShowWindowAsyncCommand(WindowHandle w, int command) override {
    calls.push_back("ShowWindowAsync " + std::to_string(w) + " " + std::to_string(command));
    return Result("ShowWindowAsync");
  }
};

struct FakeDesktopWindow : desktop::DesktopWindow {
  std::vector<std::string> calls;
  engine::DisplayMode display{2560, 1440, 60};
  WindowHandle NativeHandle() const override { return 0; }
  engine::DisplayMode DisplaySize() const override { return display; }
  void SetBorderless(bool on) override { calls.push_back(std::string("borderless ") + (on ? "on" : "off")); }
  void SetAlwaysOnTop(bool on) override { calls.push_back(std::string("on top ") + (on ? "on" : "off")); }
  void SetPosition(int x, int y) override {
    calls.push_back("position " + std::to_string(x) + " " + std::to_string(y));
  }
  void SetSize(int w, int h) override { calls.push_back("size " + std::to_string(w) + " " + std::to_string(h)); }
  void Maximize() override { calls.push_back("maximise"); }
};

TEST(TransparentWindow, TheStartSequenceCallsTheWindowFunctionsInOrderWithTheirArguments) {
  TransparentWindow window;
  EXPECT_EQ(window.HWND_TOPMOST, -1);
  // 0x90000000 is 2415919104 in decimal, the value expected below in the SetWindowLong line, just
  // as the handle 0x1234 is written there as 4660.
  EXPECT_EQ(TransparentWindow::WS_POPUP | TransparentWindow::WS_VISIBLE, 0x90000000u);
  RecordingFunctions functions;
  engine::LogCapture capture;
  window.RunStartSequence(functions, 0x1234, 1920, 1080);
  EXPECT_EQ(window._hwnd, 0x1234);
  EXPECT_EQ(functions.calls, (std::vector<std::string>{
                                 "SetWindowLong 4660 -16 2415919104",
                                 "Dwm 4660 -1 0 0 0",
                                 "SetWindowPos 4660 -1 0 0 1920 1080 96",
                                 "ShowWindowAsync 4660 3",
                             }));
  EXPECT_FALSE(capture.Contains("failed"));

  // Each failed call is logged, and the sequence goes on.
  functions.calls.clear();
  // These must be the short names passed to Result, not the full function names seen in the log:
  // "Dwm" here gives "DwmExtendFrameIntoClientArea failed". The second call of the sequence fails,
  // yet all four are still made.
  functions.failing = {"Dwm", "ShowWindowAsync"};
  window.RunStartSequence(functions, 7, 800, 600);
  EXPECT_EQ(functions.calls.size(), 4u);
  EXPECT_TRUE(capture.Contains("DwmExtendFrameIntoClientArea failed (error 5)"));
  EXPECT_TRUE(capture.Contains("ShowWindowAsync failed (error 5)"));
  // The capture has been open since the first run, so this covers both runs.
  EXPECT_FALSE(capture.Contains("SetWindowPos failed"));
}

TEST(TransparentWindow, ANullHandleIsSkippedWithAWarning) {
  TransparentWindow window;
  RecordingFunctions functions;
  engine::LogCapture capture;
  window.RunStartSequence(functions, 0, 1920, 1080);
  // The handle is tested before the first call, so not even the style is set for handle 0.
  EXPECT_TRUE(functions.calls.empty());
  EXPECT_TRUE(capture.Contains("has no handle"));
}

TEST(TransparentWindow, OffWindowsTheSceneStartAppliesTheSdlStandInToTheGamesWindow) {
  FakeDesktopWindow fake;
  // The current window is a plain pointer to a local, so it must be cleared before the fake goes
  // out of scope. Clearing it also sets up the headless half below, which needs no current window.
  desktop::DesktopWindow::SetCurrent(&fake);
  engine::World world;
  engine::LogCapture capture;
  world.CreateNode("Desktop")->AddComponent<TransparentWindow>();
  // Adding the component is not enough: its start work runs in the world's step, so the calls are
  // read only afterwards.
  world.Step(1.0f / 60);
  desktop::DesktopWindow::SetCurrent(nullptr);
  EXPECT_EQ(fake.calls,
            (std::vector<std::string>{"borderless on", "on top on", "position 0 0", "size 2560 1440", "maximise"}));
  EXPECT_EQ(capture.Count("TransparentWindow: no glass frame on this platform"), 1);

  // Headless: nothing to change, said once.
  engine::World headless;
  headless.CreateNode("Desktop")->AddComponent<TransparentWindow>();
  headless.Step(1.0f / 60);
  EXPECT_TRUE(capture.Contains("no desktop window (headless)"));
}

// Reads the flags back from a real window; only a real X display can change a window's frame.
TEST(TransparentWindow, TheStandInFlagsReadBackOnARealWindowUnderXvfb) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!std::getenv("DISPLAY") || (driver && std::string(driver) != "x11"))
    GTEST_SKIP() << "needs an X display (xvfb-run -a with SDL_VIDEODRIVER=x11)";
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* sdl = SDL_CreateWindow("desktop", 100, 100, 640, 360, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
  ASSERT_NE(sdl, nullptr) << SDL_GetError();
  desktop::SdlDesktopWindow window(sdl);
  TransparentWindow::ApplyStandIn(window);
  // Twenty rounds of 10 ms give the X server about 200 ms to answer, and pumping lets SDL take in
  // those events before its flags and position are read.
  for (int i = 0; i < 20; ++i) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
  const Uint32 flags = SDL_GetWindowFlags(sdl);
  EXPECT_TRUE(flags & SDL_WINDOW_BORDERLESS);
  EXPECT_TRUE(flags & SDL_WINDOW_ALWAYS_ON_TOP);
  int x = -1, y = -1;
  SDL_GetWindowPosition(sdl, &x, &y);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(window.NativeHandle(), 0) << "no HWND off Windows";
  SDL_DestroyWindow(sdl);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
