#pragma once

#include <optional>
#include <string>
#include <vector>

namespace clips {

// Mono samples at `rate` as an Ogg Vorbis stream; none (and why in *error) on an encoder error.
// The stream serial comes from the clip's name, so the same clip always encodes to the same bytes.
std::optional<std::string> EncodeOggVorbis(const std::vector<float>& samples, int rate, float quality,
                                           const std::string& name, std::string* error);

}  // namespace clips
