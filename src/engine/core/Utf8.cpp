/*
 * Counting and slicing decode the whole text to code points first, so each call costs time in
 * proportion to the full text, even for a single character. Indexes count code points, not bytes,
 * and a slice of broken text comes back with its bad bytes replaced.
 */
#include "engine/core/Utf8.h"

#include <utf8cpp/utf8.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

namespace engine {

std::u32string Utf8CodePoints(std::string_view text) {
  std::u32string out;
  // A code point takes at least one byte, so the byte length is room enough.
  out.reserve(text.size());
  if (utf8::is_valid(text.begin(), text.end())) {
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(out));
    return out;
  }
  std::string valid;
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid), 0xFFFD);
  // The unchecked decoder relies on valid input, which the replacement has just produced.
  utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(out));
  return out;
}

std::string ToUtf8(std::u32string_view codePoints) {
  std::string out;
  for (char32_t c : codePoints) out += ToUtf8(c);
  return out;
}

std::string ToUtf8(char32_t codePoint) {
  // Surrogates and values past the last plane cannot be written: they become U+FFFD too.
  if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
  std::string out;
  utf8::unchecked::append(static_cast<std::uint32_t>(codePoint), std::back_inserter(out));
  return out;
}

std::size_t Utf8Count(std::string_view text) { return Utf8CodePoints(text).size(); }

std::string Utf8At(std::string_view text, std::size_t index) { return Utf8Slice(text, index, 1); }

std::string Utf8Slice(std::string_view text, std::size_t start, std::size_t count) {
  const std::u32string points = Utf8CodePoints(text);
  if (start >= points.size()) return {};
  // Clipping by subtraction keeps a count of npos from overflowing: with 5 points and start 3, n
  // is 2.
  const std::size_t n = std::min(count, points.size() - start);
  return ToUtf8(std::u32string_view(points).substr(start, n));
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t n = 0;
  for (char32_t c : Utf8CodePoints(text)) n += c > 0xFFFF ? 2 : 1;
  return n;
}

}  // namespace engine
