/*
 * Cuts a poem into one string per code point and prepares those pieces for display. Line breaks
 * are counted in pieces, not bytes, so a multi-byte character is not split.
 */
#include "game/battle/fly/PoemChars.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/Utf8.h"

std::vector<std::string> PoemCharacters(const std::string& poem) {
  std::vector<std::string> out;
  for (char32_t c : engine::Utf8CodePoints(poem)) out.push_back(engine::ToUtf8(c));
  return out;
}

namespace poem_text {

namespace {
// Up to this many characters a poem stays on one line of the scroll.
constexpr std::size_t kOneLine = 12;

bool EndsAPhrase(const std::string& c) {
  static constexpr std::array<std::string_view, 12> marks{"，", "。", "！", "？", "；", "：",
                                                          "、", ",",  ".",  "!",  "?",  ";"};
  return std::find(marks.begin(), marks.end(), c) != marks.end();
}
}  // namespace

std::size_t TwoLineBreak(const std::vector<std::string>& chars) {
  const std::size_t n = chars.size();
  if (n <= kOneLine) return 0;
  // Only the plain space counts here; an ideographic space does not stop the split.
  if (std::find(chars.begin(), chars.end(), " ") != chars.end()) return 0;
  const std::size_t half = (n + 1) / 2;
  std::size_t best = half;
  // Starting at n lets the first mark found beat the plain half. With 14 characters, half is 7 and
  // indexes 4 to 10 are scanned: marks at 5 and 8 give breaks 6 and 9, and 6 wins by distance 1 to
  // 2. On a tie the earlier mark stays.
  std::size_t bestDistance = n;
  // A phrase end in the middle third; the last character stays on the second line.
  for (std::size_t i = n / 3; i + 1 < n && i <= n - n / 3; ++i) {
    if (!EndsAPhrase(chars[i])) continue;
    const std::size_t at = i + 1;
    const std::size_t distance = at > half ? at - half : half - at;
    if (distance < bestDistance) {
      best = at;
      bestDistance = distance;
    }
  }
  return best;
}

std::string ShotFace(const std::string& character) {
  if (character == " " || character == "\t" || character == "\u3000") return "·";
  return character;
}

std::string Join(const std::vector<std::string>& pieces, std::size_t breakAfter) {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // A break position at or past the number of pieces adds no newline.
    if (breakAfter > 0 && i == breakAfter) out += '\n';
    out += pieces[i];
  }
  return out;
}

}  // namespace poem_text
