/*
 * Seeds both the rows and the set of known sizes with the presets, then filters the display's
 * modes through them.
 */
#include "game/display/ResolutionList.h"

#include <algorithm>
#include <set>
#include <string>

std::vector<engine::DisplayMode> ResolutionRows(const std::vector<engine::DisplayMode>& displayModes) {
  std::vector<engine::DisplayMode> rows{{1920, 1080, 120}, {1600, 900, 120}, {2560, 1440, 120}};
  std::set<std::string> seen{"2560x1440", "1920x1080", "1600x900"};
  for (const engine::DisplayMode& mode : displayModes) {
    if (std::find(rows.begin(), rows.end(), mode) != rows.end()) continue;
    // The first mode of a size wins: 3840x2160 at 60 Hz, then at 144 Hz, gives one row, at 60.
    if (!seen.insert(mode.Text()).second) continue;
    if (mode.height >= 1080) rows.push_back(mode);
  }
  return rows;
}
