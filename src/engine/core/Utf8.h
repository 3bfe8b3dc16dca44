#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text by code point: a poem's "，" and "。" are characters like the others. A broken byte
// sequence reads as one U+FFFD (utfcpp's rule: the bad lead byte with the trail bytes after it).

std::u32string Utf8CodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToUtf8(char32_t codePoint);

std::size_t Utf8Count(std::string_view text);
// The code point at index as UTF-8; "" past the end.
std::string Utf8At(std::string_view text, std::size_t index);
// Up to count code points from start (clipped to the text), as UTF-8.
std::string Utf8Slice(std::string_view text, std::size_t start, std::size_t count = std::string::npos);

// Length in UTF-16 units: a character outside the basic plane counts 2.
std::size_t Utf16Length(std::string_view text);

}  // namespace engine
