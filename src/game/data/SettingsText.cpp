/*
 * Converts volumes and the window mode between values and settings texts, using from_chars and
 * to_chars so that no locale takes part. Out-of-range volumes are clamped in both directions.
 */
#include "game/data/SettingsText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

std::optional<float> TryVolumeFromText(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  // The fixed format takes no exponent: "1e-1" stops at the "e", so stop is not end and the text
  // is refused.
  auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  // from_chars also accepts "inf" and "nan", hence the finite check; clamping would let a NaN
  // through.
  if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return std::clamp(value, 0.0f, 1.0f);
}

float VolumeFromText(std::string_view text) { return TryVolumeFromText(text).value_or(kDefaultVolume); }

std::string VolumeToText(float volume) {
  if (!std::isfinite(volume)) volume = kDefaultVolume;
  volume = std::clamp(volume, 0.0f, 1.0f);
  // Negative zero compares equal to zero, so this assignment drops its sign.
  if (volume == 0.0f) volume = 0.0f;  // never "-0"
  std::array<char, 32> buffer{};
  auto [stop, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), volume);
  if (error != std::errc()) return "0.5";
  return std::string(buffer.data(), stop);
}

bool WindowsFromText(std::string_view text) {
  constexpr std::string_view kTrue = "true";
  if (text.size() != kTrue.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kTrue[i]) return false;
  }
  return true;
}

std::string WindowsToText(bool windowed) { return windowed ? "True" : "False"; }
