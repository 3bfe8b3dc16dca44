#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Interleaved 16-bit frames played back `pitch` times faster (higher and shorter above 1), by linear
// interpolation. pitch must be positive.
std::vector<std::int16_t> ResampleForPitch(const std::int16_t* samples, std::size_t frames, int channels,
                                           double pitch);

}  // namespace engine
