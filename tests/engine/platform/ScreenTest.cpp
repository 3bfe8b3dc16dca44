/*
 * Drives a FakeScreen mostly through Screen::Current(), as other code would reach it, and checks
 * the calls it records, the size it reports and what onResize hears.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FakeScreen, ServesItsModesRecordsEveryResolutionAndResizesOnAcceptedOnes) {
  FakeScreen screen(1920, 1080, {{3840, 2160, 60}, {1920, 1080, 60}, {1280, 720, 60}});
  std::vector<std::pair<int, int>> resized;
  screen.onResize = [&](int w, int h) { resized.emplace_back(w, h); };
  // The current screen is a plain pointer to this local object, so it is set back to null before
  // the test ends.
  Screen::SetCurrent(&screen);
  ASSERT_EQ(Screen::Current(), &screen);
  Screen& seen = *Screen::Current();
  EXPECT_EQ(seen.DisplayModes().size(), 3u);
  EXPECT_EQ(seen.DisplayModes()[0], (DisplayMode{3840, 2160, 60}));

  // This size is not in the mode list and is still accepted. The zero width after it is refused,
  // yet both calls are recorded.
  EXPECT_TRUE(seen.SetResolution(2560, 1440, true));
  EXPECT_FALSE(seen.SetResolution(0, 1440, false));
  EXPECT_EQ(screen.Calls(), (std::vector<FakeScreen::ResolutionCall>{{2560, 1440, true}, {0, 1440, false}}));
  EXPECT_EQ(seen.Width(), 2560);
  EXPECT_EQ(seen.Height(), 1440);
  EXPECT_TRUE(screen.FullScreen()) << "a refused change keeps the mode";
  // A zero height gets through here, and onResize is told of it.
  screen.Resize(2560, 0);  // minimised
  EXPECT_EQ(seen.Height(), 0);
  EXPECT_EQ(resized, (std::vector<std::pair<int, int>>{{2560, 1440}, {2560, 0}}));
  Screen::SetCurrent(nullptr);
  EXPECT_EQ(Screen::Current(), nullptr);
}

}  // namespace
}  // namespace engine
