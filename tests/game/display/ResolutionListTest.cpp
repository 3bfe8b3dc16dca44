/*
 * Checks how the list of resolution choices is built from a display's modes, and how the start
 * window is worked out from settings text and the desktop's mode. Each test runs a table of cases
 * through one function and compares whole results, so order and duplicates count as well as
 * content. Displays are plain DisplayMode values, and no window is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/display/ResolutionList.h"
#include "game/display/WindowAtStart.h"

namespace {

std::vector<std::string> Texts(const std::vector<engine::DisplayMode>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.Text());
  return out;
}

TEST(ResolutionRows, PresetsFirstThenModesOf1080AndAboveOncePerSize) {
  struct Case {
    std::vector<engine::DisplayMode> modes;
    std::vector<std::string> rows;
  };
  const std::vector<std::string> presets{"1920x1080", "1600x900", "2560x1440"};
  const Case cases[] = {
      {{}, presets},
      {{{1280, 720, 60}, {1920, 1080, 60}, {3840, 2160, 60}, {3840, 2160, 30}},
       {"1920x1080", "1600x900", "2560x1440", "3840x2160"}},
      // In the display's order; a preset size at another rate gets no second row.
      {{{3440, 1440, 100}, {2560, 1440, 144}, {2560, 1080, 60}, {1366, 768, 60}},
       {"1920x1080", "1600x900", "2560x1440", "3440x1440", "2560x1080"}},
  };
  // In the second case 1280x720 is under 1080 lines and 1920x1080 is already a preset, so only
  // 3840x2160 is added, once for its two rates.
  for (const Case& c : cases) EXPECT_EQ(Texts(ResolutionRows(c.modes)), c.rows);
  // The presets' rate.
  EXPECT_EQ(ResolutionRows({}).front(), (engine::DisplayMode{1920, 1080, 120}));
}

TEST(StartWindow, TheSettingsSizeAndModeClampedToTheDisplay) {
  struct Case {
    const char *width, *height, *windows;
    engine::DisplayMode desktop;
    StartWindow expected;
  };
  // A width of "wide" or "0" falls back to 1920 and a height of "-4" to 1080. A larger size is cut
  // to the desktop, 3840x2160 becoming 2560x1440, but a 0x0 desktop sets no limit.
  const Case cases[] = {
      {"1920", "1080", "false", {1920, 1080, 60}, {1920, 1080, false}},  // the defaults: full screen
      {"1600", "900", "True", {2560, 1440, 60}, {1600, 900, true}},
      {"3840", "2160", "True", {2560, 1440, 60}, {2560, 1440, true}},
      {"1920", "1080", "false", {1366, 768, 60}, {1366, 768, false}},
      {"wide", "1080", "false", {2560, 1440, 60}, {1920, 1080, false}},
      {"0", "-4", "true", {2560, 1440, 60}, {1920, 1080, true}},
      {"3840", "2160", "false", {0, 0, 0}, {3840, 2160, false}},  // display unknown
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.width) + "x" + c.height + " " + c.windows);
    EXPECT_EQ(StartWindowFromSettings(c.width, c.height, c.windows, c.desktop), c.expected);
  }
}

}  // namespace
