/*
 * Parses the saved size, falls back to the default pair, then caps the result by the desktop.
 */
#include "game/display/WindowAtStart.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>

#include "game/data/SettingsText.h"

namespace {

std::optional<int> Size(std::string_view text) {
  int value = 0;
  auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || stop != text.data() + text.size() || value <= 0) return std::nullopt;
  return value;
}

}  // namespace

StartWindow StartWindowFromSettings(std::string_view width, std::string_view height, std::string_view windows,
                                    const engine::DisplayMode& desktop) {
  StartWindow out;
  std::optional<int> w = Size(width), h = Size(height);
  // One unreadable side discards both, so 1600 with a bad height opens at 1920x1080.
  if (w && h) {
    out.width = *w;
    out.height = *h;
  }
  if (desktop.width > 0 && desktop.height > 0) {
    // Each side is capped alone, which can change the shape: 2560x1440 on a 1920x1200 desktop
    // becomes 1920x1200.
    out.width = std::min(out.width, desktop.width);
    out.height = std::min(out.height, desktop.height);
  }
  out.windowed = WindowsFromText(windows);
  return out;
}
