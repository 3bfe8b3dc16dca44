#pragma once

#include <vector>

#include "engine/platform/Window.h"

// The settings page's rows: the three presets (1920x1080, 1600x900, 2560x1440 at 120 Hz), then each
// display mode at least 1080 high whose size has no row yet, in the display's order.
std::vector<engine::DisplayMode> ResolutionRows(const std::vector<engine::DisplayMode>& displayModes);
