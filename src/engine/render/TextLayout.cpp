/*
 * Turns styled characters into positioned glyphs in three passes: it cuts the text into index
 * ranges, one per line, then stacks the lines and gives each non-space character a pen position,
 * then shifts lines and glyphs to align them in the box. Advances are measured once and shared by
 * the first two passes. A line knows its glyphs only by first index and count, so the glyph list
 * must keep the order in which it was filled.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

// No line starts with these...
constexpr std::u32string_view kNoLineStart = U"，。、！？；：）」』》〉】〕…・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.!?;:)]}%";
// ...and none ends with these.
constexpr std::u32string_view kNoLineEnd = U"（「『《〈【〔([{";

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Needs 1 <= k < text.size(). A space never starts a line, so "ab  cd" can break only before the
// c. The two bans are tested before the space rule, so "a !" offers no break before the mark.
bool CanBreakBefore(const std::vector<StyledChar>& text, std::size_t k) {
  const char32_t prev = text[k - 1].codePoint, next = text[k].codePoint;
  if (IsSpace(next)) return false;
  if (kNoLineStart.find(next) != std::u32string_view::npos) return false;
  if (kNoLineEnd.find(prev) != std::u32string_view::npos) return false;
  if (IsSpace(prev)) return true;
  return IsBreakAnywhere(prev) || IsBreakAnywhere(next);
}

}  // namespace

bool IsBreakAnywhere(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals, punctuation, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);   // ideograph extensions
}

TextLayoutResult LayoutText(const std::vector<StyledChar>& text, const TextLayoutOptions& options,
                            GlyphMetricsSource& metrics) {
  TextLayoutResult result;
  // Empty text has no lines at all, while a lone newline gives two empty ones.
  if (text.empty()) return result;

  std::vector<float> advances(text.size(), 0);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i].codePoint != U'\n') advances[i] = metrics.Advance(text[i].codePoint, text[i].size);
  }
  const bool limit = options.wrap && options.boxWidth > 0;

  // Break into lines: [start, end) ranges of the text.
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  std::size_t paragraph = 0;
  // The bound is inclusive so that a final newline opens one more, empty line: "a\n" gives the
  // ranges [0, 1) and [2, 2).
  while (paragraph <= text.size()) {
    std::size_t stop = paragraph;
    while (stop < text.size() && text[stop].codePoint != U'\n') ++stop;
    std::size_t start = paragraph;
    if (start == stop) ranges.emplace_back(start, stop);
    while (start < stop) {
      float width = 0;
      std::size_t k = start, lastBreak = start;
      for (; k < stop; ++k) {
        if (k > start && CanBreakBefore(text, k)) lastBreak = k;
        // Spaces may hang over the edge, and k > start gives each line at least one character, so
        // the loop moves on even in a box narrower than a glyph. With advances of 10 and a box of
        // 50, "abc defg" overflows at e, and the cut goes back to the break before d.
        if (limit && k > start && !IsSpace(text[k].codePoint) && width + advances[k] > options.boxWidth) break;
        width += advances[k];
      }
      if (k >= stop) {
        ranges.emplace_back(start, stop);
        break;
      }
      // A word with no permitted break inside the line is split where it overflows.
      const std::size_t cut = lastBreak > start ? lastBreak : k;
      ranges.emplace_back(start, cut);
      start = cut;
      while (start < stop && IsSpace(text[start].codePoint)) ++start;
    }
    if (stop == text.size()) break;
    paragraph = stop + 1;
  }

  // Place the lines.
  float top = 0;
  // An empty line has no characters to take a size from, so it borrows the size of the line before
  // it, or of the text's first character.
  int lastSize = text.front().size;
  for (std::size_t li = 0; li < ranges.size(); ++li) {
    auto [start, end] = ranges[li];
    // Trailing spaces are left out of the width, which would otherwise push centred and
    // right-aligned lines off, but they still count towards the line's height.
    std::size_t visibleEnd = end;
    while (visibleEnd > start && IsSpace(text[visibleEnd - 1].codePoint)) --visibleEnd;
    float ascent = 0, height = 0;
    int maxSize = 0;
    for (std::size_t i = start; i < end; ++i) maxSize = std::max(maxSize, text[i].size);
    if (maxSize == 0) maxSize = lastSize;
    lastSize = maxSize;
    for (std::size_t i = start; i < end; ++i) {
      ascent = std::max(ascent, metrics.Ascent(text[i].size));
      height = std::max(height, metrics.LineHeight(text[i].size));
    }
    if (start == end) {
      ascent = metrics.Ascent(maxSize);
      height = metrics.LineHeight(maxSize);
    }
    // Spacing goes above every line but the first, by that line's largest size: 50 at size 32 adds
    // 16 pixels.
    if (li > 0) top += options.lineSpacing / 100.0f * static_cast<float>(maxSize);
    TextLine line;
    line.firstGlyph = result.glyphs.size();
    line.baseline = top + ascent;
    float x = 0;
    for (std::size_t i = start; i < visibleEnd; ++i) {
      // Inner spaces move the pen without making a glyph, so glyph indices do not match text
      // indices.
      if (!IsSpace(text[i].codePoint)) {
        result.glyphs.push_back({text[i].codePoint, text[i].color, text[i].size, {x, line.baseline}});
      }
      x += advances[i];
    }
    line.width = x;
    line.glyphCount = result.glyphs.size() - line.firstGlyph;
    result.lines.push_back(line);
    result.contentWidth = std::max(result.contentWidth, x);
    top += height;
  }
  result.contentHeight = top;

  // Align.
  const float boxWidth = options.boxWidth > 0 ? options.boxWidth : result.contentWidth;
  const float boxHeight = options.boxHeight > 0 ? options.boxHeight : result.contentHeight;
  float dy = 0;
  // Content taller than its box gets a negative offset: Middle spills over both ends equally,
  // Bottom over the top.
  if (options.vAlign == VAlign::Middle) dy = (boxHeight - result.contentHeight) / 2;
  if (options.vAlign == VAlign::Bottom) dy = boxHeight - result.contentHeight;
  for (TextLine& line : result.lines) {
    float dx = 0;
    if (options.hAlign == HAlign::Center) dx = (boxWidth - line.width) / 2;
    if (options.hAlign == HAlign::Right) dx = boxWidth - line.width;
    line.baseline += dy;
    for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
      result.glyphs[g].pen.x += dx;
      result.glyphs[g].pen.y += dy;
    }
  }
  return result;
}

}  // namespace engine
