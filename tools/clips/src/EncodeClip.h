#pragma once

#include <optional>
#include <string>
#include <vector>

namespace clips {

// The loudest a decoded clip may be. Lossy coding rings past the synthesised peak near sharp
// attacks (clappers, plucks), so a clip normalised close to full scale can clip after decoding.
inline constexpr float kDecodedCeiling = 0.95f;

// Encodes the samples as Ogg Vorbis, decodes the result and, when it peaks above kDecodedCeiling,
// turns the samples down and encodes again. None (and why in *error) on an encoder error.
std::optional<std::string> EncodeClip(std::vector<float> samples, int rate, float quality, const std::string& name,
                                      std::string* error);

}  // namespace clips
