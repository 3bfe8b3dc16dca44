#include "EncodeClip.h"

#include "OggDecode.h"
#include "OggEncode.h"

namespace clips {

std::optional<std::string> EncodeClip(std::vector<float> samples, int rate, float quality, const std::string& name,
                                      std::string* error) {
  // Each pass aims a little under the ceiling: the coder's overshoot shifts slightly with the level.
  constexpr int kPasses = 4;
  constexpr float kAim = 0.97f * kDecodedCeiling;
  for (int pass = 0;; ++pass) {
    auto ogg = EncodeOggVorbis(samples, rate, quality, name, error);
    if (!ogg) return std::nullopt;
    auto decoded = DecodeOggVorbis(*ogg, error);
    if (!decoded) return std::nullopt;
    const float peak = PeakOf(*decoded);
    if (peak <= kDecodedCeiling) return ogg;
    if (pass + 1 == kPasses) {
      if (error) *error = "still peaks at " + std::to_string(peak) + " after turning it down";
      return std::nullopt;
    }
    const float scale = kAim / peak;
    for (float& s : samples) s *= scale;
  }
}

}  // namespace clips
