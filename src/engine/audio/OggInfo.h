#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct OggVorbisInfo {
  int channels = 0;
  int sampleRate = 0;
  double seconds = 0;
};

// Reads the channel count, rate and length of an Ogg Vorbis stream from its first and last pages,
// without decoding it. None (and why in *error) when the bytes are not an Ogg Vorbis stream.
std::optional<OggVorbisInfo> ReadOggVorbisInfo(std::string_view bytes, std::string* error = nullptr);

}  // namespace engine
