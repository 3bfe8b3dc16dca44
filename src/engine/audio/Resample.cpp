/*
 * Steps through the input by pitch frames per output frame, blending the two neighbouring input
 * frames in each channel.
 */
#include "engine/audio/Resample.h"

#include <cmath>

namespace engine {

std::vector<std::int16_t> ResampleForPitch(const std::int16_t* samples, std::size_t frames, int channels,
                                           double pitch) {
  std::vector<std::int16_t> out;
  // Written as a negated test so that a NaN pitch is rejected too.
  if (frames == 0 || channels <= 0 || !(pitch > 0)) return out;
  // The last position read stays within the input: 5 frames at pitch 2 are read at 0, 2 and 4,
  // giving 3.
  const auto outFrames = static_cast<std::size_t>(std::floor(static_cast<double>(frames - 1) / pitch)) + 1;
  out.resize(outFrames * static_cast<std::size_t>(channels));
  for (std::size_t i = 0; i < outFrames; ++i) {
    const double at = static_cast<double>(i) * pitch;
    const auto left = static_cast<std::size_t>(at);
    // The final frame has no right neighbour and is blended with itself.
    const std::size_t right = left + 1 < frames ? left + 1 : left;
    const double t = at - static_cast<double>(left);
    for (int c = 0; c < channels; ++c) {
      const double a = samples[left * channels + c];
      const double b = samples[right * channels + c];
      out[i * channels + c] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
    }
  }
  return out;
}

}  // namespace engine
