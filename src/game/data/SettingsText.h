#pragma once

#include <optional>
#include <string>
#include <string_view>

// The settings record keeps its volumes and window mode as texts. These read and write them the same
// way on every machine: never through the locale ("0.5", never "0,5").

inline constexpr float kDefaultVolume = 0.5f;

// A volume from 0 to 1; kDefaultVolume for a text that is not a plain decimal number.
float VolumeFromText(std::string_view text);
// The volume a text holds, clamped to 0..1; none when it is not a plain decimal number (the caller
// decides what an unreadable volume means: the volume buttons then do nothing).
std::optional<float> TryVolumeFromText(std::string_view text);
// The shortest text that reads back as the same volume ("0.5", "1", "0.25").
std::string VolumeToText(float volume);
// "true" in any case is window mode; anything else is full screen.
bool WindowsFromText(std::string_view text);
// The text the settings page writes ("True", "False").
std::string WindowsToText(bool windowed);
