#include "engine/audio/OggInfo.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr std::size_t kPageHeader = 27;  // "OggS" up to the segment count

std::uint64_t ReadLittle(std::string_view bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

bool IsPageAt(std::string_view bytes, std::size_t at) {
  return at + kPageHeader <= bytes.size() && bytes.compare(at, 4, "OggS") == 0 && bytes[at + 4] == 0;
}

std::optional<OggVorbisInfo> Fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::optional<OggVorbisInfo> ReadOggVorbisInfo(std::string_view bytes, std::string* error) {
  if (!IsPageAt(bytes, 0)) return Fail(error, "not an Ogg stream");
  const std::size_t segments = static_cast<unsigned char>(bytes[26]);
  const std::size_t packet = kPageHeader + segments;
  // Identification header: type 1, "vorbis", version (4), channels (1), rate (4).
  if (packet + 16 > bytes.size() || bytes[packet] != 1 || bytes.compare(packet + 1, 6, "vorbis") != 0) {
    return Fail(error, "the Ogg stream does not start with a Vorbis header");
  }
  OggVorbisInfo info;
  info.channels = static_cast<unsigned char>(bytes[packet + 11]);
  info.sampleRate = static_cast<int>(ReadLittle(bytes, packet + 12, 4));
  if (info.channels == 0 || info.sampleRate <= 0) return Fail(error, "the Vorbis header has no channels or rate");

  // The last page's granule position is the number of samples of the whole stream. The first page
  // holds headers only: a stream that ends there was cut short.
  for (std::size_t at = bytes.size() - kPageHeader; at > 0; --at) {
    if (!IsPageAt(bytes, at)) continue;
    const std::uint64_t granule = ReadLittle(bytes, at + 6, 8);
    if (granule == ~std::uint64_t{0}) continue;  // a page on which no packet ends
    info.seconds = static_cast<double>(granule) / info.sampleRate;
    return info;
  }
  return Fail(error, "the Ogg stream has no last page");
}

}  // namespace engine
