#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace clips {

// The first channel of an Ogg Vorbis stream, decoded to floats; none (and why in *error) when the
// bytes are not one. Lets the tool and its tests hear what the player will play.
std::optional<std::vector<float>> DecodeOggVorbis(std::string_view bytes, std::string* error);

// The largest magnitude among the samples.
float PeakOf(const std::vector<float>& samples);

}  // namespace clips
