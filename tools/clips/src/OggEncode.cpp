/*
 * Turns mono float samples into a complete Ogg Vorbis stream held in a string. Samples enter the
 * analysis in chunks, come out as blocks, become packets through the bitrate manager, and are
 * gathered into pages that are appended to the result. The three header packets go in before any
 * audio, and the library states are cleared in the reverse order of their set-up.
 */
#include "OggEncode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdint>

namespace clips {
namespace {

// A 32-bit FNV-1a hash of the name. The mask drops the top bit so the result is never negative: an
// empty name gives 2166136261 - 2147483648 = 18652613.
int SerialOf(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  return static_cast<int>(h & 0x7FFFFFFF);
}

// The page only points into the stream's own memory, so both parts are copied before the next page
// is asked for.
void Append(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
}

}  // namespace

std::optional<std::string> EncodeOggVorbis(const std::vector<float>& samples, int rate, float quality,
                                           const std::string& name, std::string* error) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
    vorbis_info_clear(&info);
    if (error) *error = "the Vorbis encoder refused mono at " + std::to_string(rate) + " Hz";
    return std::nullopt;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", name.c_str());
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, SerialOf(name));

  std::string out;
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing forces out a page that is not yet full, so the audio starts on a fresh page as the
  // format requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

  constexpr std::size_t kChunk = 4096;
  std::size_t done = 0;
  bool ended = false;
  while (!ended) {
    // 10000 samples go in as 4096, 4096 and 1808, then a pass with n = 0 closes the stream. Empty
    // input goes straight to that closing pass.
    const std::size_t n = std::min(kChunk, samples.size() - done);
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // end of stream
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      std::copy(samples.begin() + static_cast<std::ptrdiff_t>(done),
                samples.begin() + static_cast<std::ptrdiff_t>(done + n), buffer[0]);
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      done += n;
    }
    // One chunk may complete no block or several, so everything ready is drained before more
    // samples go in.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // No packet is taken here, because the bitrate manager hands the packets out below.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          Append(out, page);
          if (ogg_page_eos(&page)) ended = true;
        }
      }
    }
    // Nothing is left to feed after the closing pass, so the loop stops even if no page carried
    // the end mark.
    if (n == 0) ended = true;
  }
  while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace clips
