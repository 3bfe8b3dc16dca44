#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/platform/AppLoop.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

// SDL's video on the offscreen driver: a real window and display without a screen.
class VideoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    ClearQuitRequest();
  }
  void TearDown() override {
    ClearQuitRequest();
    SDL_Quit();
  }
};

TEST_F(VideoTest, WindowChangesResolutionAndListsDisplayModes) {
  WindowOptions options;
  options.width = 640;
  options.height = 360;
  options.borderless = true;
  options.alwaysOnTop = true;
  std::string error;
  auto window = Window::Open(options, &error);
  ASSERT_TRUE(window) << error;
  EXPECT_EQ(window->Width(), 640);
  EXPECT_FALSE(window->FullScreen());
  EXPECT_TRUE(SDL_GetWindowFlags(window->Native()) & SDL_WINDOW_BORDERLESS);
  EXPECT_TRUE(SDL_GetWindowFlags(window->Native()) & SDL_WINDOW_ALWAYS_ON_TOP);

  // The offscreen driver reports a single mode of no size, which the list leaves out.
  for (const DisplayMode& m : window->DisplayModes()) {
    EXPECT_GT(m.width, 0);
    EXPECT_GT(m.height, 0);
  }
  EXPECT_EQ((DisplayMode{1280, 720, 60}).Text(), "1280x720");
  EXPECT_TRUE(window->SetResolution(800, 450, false));
  EXPECT_EQ(window->Width(), 800);
  EXPECT_EQ(window->Height(), 450);
  EXPECT_FALSE(window->SetResolution(0, 450, false));
  EXPECT_EQ(window->Width(), 800);
  // The offscreen driver cannot change a window's frame, so these only have to be safe to call here.
  window->SetBorderless(false);
  window->SetAlwaysOnTop(false);
}

TEST_F(VideoTest, LoopRunsFramesInOrderCapsTheRateAndEndsOnQuit) {
  NullRenderer renderer(320, 180);
  InputState input;
  std::int64_t now = 0;
  std::vector<std::int64_t> waits;
  std::vector<float> dts;
  int draws = 0;
  AppLoop::Callbacks callbacks;
  callbacks.update = [&](float dt, const InputState& in) {
    dts.push_back(dt);
    if (in.Pressed(Key::Escape)) RequestQuit();
    now += 2'000'000;  // each frame's work takes 2 ms
  };
  callbacks.draw = [&](Renderer&, float) { ++draws; };
  callbacks.targetFrameRate = [] { return 120; };
  AppLoop loop(renderer, input, callbacks,
               {[&] { return now; },
                [&](std::int64_t ns) {
                  waits.push_back(ns);
                  now += ns;
                }});
  EXPECT_EQ(loop.Run(3), 3);
  EXPECT_EQ(draws, 3);
  EXPECT_EQ(renderer.FramesPresented(), 3);
  ASSERT_EQ(dts.size(), 3u);
  EXPECT_EQ(dts[0], 0);
  EXPECT_NEAR(dts[1], 1.0 / 120, 1e-6);
  ASSERT_EQ(waits.size(), 3u);
  EXPECT_EQ(waits[1], 8'333'333 - 2'000'000);

  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&key);
  EXPECT_EQ(loop.Run(), 1);

  ClearQuitRequest();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(loop.RunFrame());
}

TEST_F(VideoTest, WindowScreenAndAFrameCapturedBeforeItIsPresented) {
  // A window renderer makes the offscreen driver load the system's EGL, which leaks at exit (not
  // ours: LeakSanitizer would fail the program). Without it SDL renders the window in software.
  setenv("SDL_VIDEO_EGL_DRIVER", "none", 1);
  WindowOptions options;
  options.width = 640;
  options.height = 360;
  std::string error;
  auto window = Window::Open(options, &error);
  ASSERT_TRUE(window) << error;
  auto renderer = SdlRenderer::ForWindow(window->Native(), true, &error);
  ASSERT_TRUE(renderer) << error;
  WindowScreen screen(*window, *renderer);
  EXPECT_EQ(screen.Width(), 640);
  EXPECT_EQ(screen.Height(), 360);
  EXPECT_EQ(screen.DisplayModes(), window->DisplayModes());
  EXPECT_TRUE(screen.SetResolution(800, 450, false));
  EXPECT_EQ(window->Width(), 800);

  // A frame that is not asked for is not kept; the one asked for holds its draws.
  renderer->BeginFrame(Rgba8::Black());
  renderer->EndFrame();
  EXPECT_FALSE(renderer->TakeCapture());
  renderer->BeginFrame(Rgba8::Black());
  RectDraw rect;
  rect.rect = {10, 20, 30, 40};
  rect.color = {200, 30, 20, 255};
  renderer->Draw(rect);
  renderer->CaptureNextFrame();
  renderer->EndFrame();
  std::optional<Image> shot = renderer->TakeCapture();
  ASSERT_TRUE(shot);
  ASSERT_FALSE(shot->Empty());
  EXPECT_EQ(shot->At(20, 30), (Rgba8{200, 30, 20, 255}));
  EXPECT_EQ(shot->At(5, 5), Rgba8::Black());
  EXPECT_FALSE(renderer->TakeCapture()) << "handed over once";
  renderer.reset();
  window.reset();
  unsetenv("SDL_VIDEO_EGL_DRIVER");
}

TEST(ApplicationVersion, IsWhatTheAppSet) {
  SetApplicationVersion("0.4.0");
  EXPECT_EQ(ApplicationVersion(), "0.4.0");
}

}  // namespace
}  // namespace engine
