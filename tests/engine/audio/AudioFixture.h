#pragma once

// Small builders for audio tests: Ogg Vorbis headers that announce a length (enough for the null
// device, which never decodes) and zip archives of stored entries.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace audiotest {

inline void PutLittle(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(i < 8 ? static_cast<char>((value >> (8 * i)) & 0xFF) : 0);
}

inline std::string OggPage(std::uint64_t granule, const std::string& packet) {
  std::string page = "OggS";
  page.push_back(0);  // version
  page.push_back(0);  // header type
  PutLittle(page, granule, 8);
  PutLittle(page, 1, 4);  // serial
  PutLittle(page, 0, 4);  // sequence
  PutLittle(page, 0, 4);  // checksum, not checked by the readers under test
  page.push_back(1);      // one segment
  page.push_back(static_cast<char>(packet.size()));
  return page + packet;
}

// An Ogg Vorbis stream of that length as far as its headers tell (no audio data).
inline std::string FakeOgg(double seconds, int rate = 22050, int channels = 1) {
  std::string id;
  id.push_back(1);
  id += "vorbis";
  PutLittle(id, 0, 4);
  id.push_back(static_cast<char>(channels));
  PutLittle(id, static_cast<std::uint64_t>(rate), 4);
  PutLittle(id, 0, 12);  // bitrates
  id.push_back(static_cast<char>(0xB8));
  id.push_back(1);
  const auto samples = static_cast<std::uint64_t>(seconds * rate);
  return OggPage(0, id) + OggPage(samples, std::string("\x05vorbis", 7));
}

inline std::uint32_t Crc32(const std::string& data) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : data) {
    crc ^= byte;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A zip archive with each entry stored as it is.
inline std::string Zip(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string out;
  std::string central;
  for (const auto& [name, data] : entries) {
    const std::uint32_t crc = Crc32(data);
    const auto offset = out.size();
    auto common = [&](std::string& s) {
      PutLittle(s, 20, 2);    // version needed
      PutLittle(s, 0, 2);     // flags
      PutLittle(s, 0, 2);     // stored
      PutLittle(s, 0, 2);     // time
      PutLittle(s, 0x21, 2);  // date 1980-01-01
      PutLittle(s, crc, 4);
      PutLittle(s, data.size(), 4);
      PutLittle(s, data.size(), 4);
      PutLittle(s, name.size(), 2);
      PutLittle(s, 0, 2);  // extra
    };
    PutLittle(out, 0x04034b50, 4);
    common(out);
    out += name;
    out += data;
    PutLittle(central, 0x02014b50, 4);
    PutLittle(central, 20, 2);  // made by
    common(central);
    PutLittle(central, 0, 2);  // comment
    PutLittle(central, 0, 2);  // disk
    PutLittle(central, 0, 2);  // internal attributes
    PutLittle(central, 0, 4);  // external attributes
    PutLittle(central, offset, 4);
    central += name;
  }
  const auto centralAt = out.size();
  out += central;
  PutLittle(out, 0x06054b50, 4);
  PutLittle(out, 0, 2);
  PutLittle(out, 0, 2);
  PutLittle(out, entries.size(), 2);
  PutLittle(out, entries.size(), 2);
  PutLittle(out, central.size(), 4);
  PutLittle(out, centralAt, 4);
  PutLittle(out, 0, 2);
  return out;
}

// A one-entry archive whose headers declare `declared` bytes for the stored entry, whatever it holds.
inline std::string ZipDeclaring(const std::string& name, const std::string& data, std::uint32_t declared) {
  std::string zip = Zip({{name, data}});
  auto put = [&](std::size_t at) {
    for (int i = 0; i < 4; ++i) zip[at + static_cast<std::size_t>(i)] = static_cast<char>((declared >> (8 * i)) & 0xFF);
  };
  const std::size_t central = 30 + name.size() + data.size();
  for (std::size_t at : {std::size_t{18}, std::size_t{22}, central + 20, central + 24}) put(at);
  return zip;
}

}  // namespace audiotest
