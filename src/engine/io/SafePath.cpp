/*
 * Judges a path by its text alone, without looking at the disk, and stops at the first rule it
 * breaks.
 */
#include "engine/io/SafePath.h"

namespace engine {

std::string WhyPathIsRefused(std::string_view path) {
  if (path.empty()) return "the path is empty";
  if (path.find('\0') != std::string_view::npos) return "the path holds a NUL character";
  if (path.find('\\') != std::string_view::npos) return "the path holds a backslash";
  if (path.front() == '/') return "the path is absolute";
  if (path.size() >= 2 && path[1] == ':') return "the path names a drive";
  size_t start = 0;
  // The <= gives a trailing slash its own turn: "a/" comes back with start 2 equal to size 2, an
  // empty part, and is refused.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part.empty()) return "the path holds an empty component";
    if (part == "..") return "the path climbs out with \"..\"";
    if (part == ".") return "the path holds a \".\" component";
    // Unsigned, because UTF-8 bytes from 0x80 up could otherwise compare as negative, below 0x20.
    for (unsigned char c : part) {
      if (c < 0x20 || c == 0x7f) return "the path holds a control character";
    }
    start = end + 1;
  }
  return {};
}

}  // namespace engine
