/*
 * Turns tagged text into a flat list of characters that each carry their colour and size. The
 * parser makes one pass over the code points with two independent stacks, whose tops style the
 * next character. StripRichText runs the same parser and drops the styles, so both agree on what
 * counts as a tag.
 */
#include "engine/render/RichText.h"

#include <charconv>
#include <string>

#include "engine/core/Utf8.h"

namespace engine {
namespace {

// Code points outside ASCII become 0x7f rather than being cut to a byte, which would turn U+0163
// into 'c' and let it match a tag name.
std::string Ascii(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) out.push_back(c < 0x80 ? static_cast<char>(c) : '\x7f');
  return out;
}

// Tags are at most this long; a '<' that opens nothing closed within it is plain text.
constexpr std::size_t kLongestTag = 32;

}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, Rgba8 baseColor, int baseSize) {
  const std::u32string chars = Utf8CodePoints(text);
  std::vector<Rgba8> colors{baseColor};
  std::vector<int> sizes{baseSize};
  std::vector<StyledChar> out;
  out.reserve(chars.size());
  for (std::size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] == U'<') {
      const std::size_t close = chars.find(U'>', i + 1);
      // The distance for "<size=20>" is 8.
      if (close != std::u32string::npos && close - i <= kLongestTag) {
        const std::string tag = Ascii(std::u32string_view(chars).substr(i + 1, close - i - 1));
        bool handled = true;
        if (tag == "/color") {
          // The base entry stays at the bottom, so back() below has something to return.
          if (colors.size() > 1) colors.pop_back();
        } else if (tag == "/size") {
          if (sizes.size() > 1) sizes.pop_back();
        } else if (tag.rfind("color=", 0) == 0) {
          if (auto color = Rgba8::FromHex(tag.substr(6))) {
            colors.push_back(*color);
          } else {
            handled = false;
          }
        } else if (tag.rfind("size=", 0) == 0) {
          int size = 0;
          const char* first = tag.data() + 5;
          const char* last = tag.data() + tag.size();
          auto [ptr, ec] = std::from_chars(first, last, size);
          // The number must fill the whole value: "size=12px" stops at 'p' and is shown as text,
          // as are 0, 1001 and numbers too big for int.
          if (ec == std::errc() && ptr == last && size > 0 && size <= 1000) {
            sizes.push_back(size);
          } else {
            handled = false;
          }
        } else {
          handled = false;
        }
        if (handled) {
          // The loop's ++i then steps past the '>'.
          i = close;
          continue;
        }
      }
    }
    // For a rejected tag just the '<' is emitted here and scanning resumes right after it, so in
    // "<b<size=20>" the inner tag still takes effect.
    out.push_back({chars[i], colors.back(), sizes.back()});
  }
  return out;
}

std::u32string StripRichText(std::string_view text) {
  std::u32string out;
  for (const StyledChar& c : ParseRichText(text, Rgba8::White(), 1)) out.push_back(c.codePoint);
  return out;
}

}  // namespace engine
