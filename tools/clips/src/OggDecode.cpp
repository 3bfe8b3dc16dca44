/*
 * Decodes an Ogg Vorbis stream held in memory and measures the peak of the samples. The vorbisfile
 * library pulls its bytes through callbacks that move a cursor over the caller's view, so the view
 * must stay valid during the call. There is no close callback because the bytes are not owned
 * here.
 */
#include "OggDecode.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace clips {
namespace {

struct Memory {
  std::string_view bytes;
  std::size_t at = 0;
};

std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto* m = static_cast<Memory*>(source);
  if (size == 0) return 0;
  // Hands out whole items only, as fread does; 0 at the end tells the library there is no more.
  const std::size_t n = std::min(count, (m->bytes.size() - m->at) / size);
  std::memcpy(out, m->bytes.data() + m->at, n * size);
  m->at += n * size;
  return n;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* m = static_cast<Memory*>(source);
  const auto size = static_cast<ogg_int64_t>(m->bytes.size());
  ogg_int64_t to = offset;
  if (whence == SEEK_CUR) to += static_cast<ogg_int64_t>(m->at);
  else if (whence == SEEK_END) to += size;
  // A position equal to the size is allowed, since the library seeks to the end to learn the
  // stream's length.
  if (to < 0 || to > size) return -1;
  m->at = static_cast<std::size_t>(to);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

}  // namespace

std::optional<std::vector<float>> DecodeOggVorbis(std::string_view bytes, std::string* error) {
  Memory memory{bytes};
  OggVorbis_File file;
  const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) {
    if (error) *error = "not an Ogg Vorbis stream";
    return std::nullopt;
  }
  std::vector<float> out;
  int section = 0;
  for (;;) {
    float** channels = nullptr;
    const long n = ov_read_float(&file, &channels, 4096, &section);
    if (n == 0) break;
    // A gap in the data also comes back as a negative count, so a damaged stream fails as a whole
    // instead of being decoded with a hole in it.
    if (n < 0) {
      ov_clear(&file);
      if (error) *error = "the stream is damaged at sample " + std::to_string(out.size());
      return std::nullopt;
    }
    // The library owns the channel buffers and reuses them, so the samples are copied before the
    // next read.
    out.insert(out.end(), channels[0], channels[0] + n);
  }
  ov_clear(&file);
  return out;
}

float PeakOf(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace clips
