#pragma once

#include <string_view>

#include "engine/platform/Window.h"

// The size and mode the settings file asks the window to open at. A size that is not a whole number
// above 0 counts as the default 1920x1080; a size larger than the display is brought down to it (a
// display of 0x0, unknown, leaves it alone).
struct StartWindow {
  int width = 1920, height = 1080;
  bool windowed = false;
  friend bool operator==(const StartWindow&, const StartWindow&) = default;
};
StartWindow StartWindowFromSettings(std::string_view width, std::string_view height, std::string_view windows,
                                    const engine::DisplayMode& desktop);
