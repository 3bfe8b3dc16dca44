/*
 * Breaks parsed rich text into lines and places its glyphs, measured with simple made-up metrics
 * so that no font is needed and each expected number can be worked out by hand. Text goes through
 * ParseRichText first, which gives every character the size that LayoutText then measures.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Every character is as wide as its size, Latin ones half as wide; lines are 1.25 sizes tall.
class FixedMetrics : public GlyphMetricsSource {
 public:
  // At size 10 a Latin letter or a space advances 5 and a CJK character 10. The full-width comma
  // lies above the limit and also counts as 10.
  float Advance(char32_t c, int size) override { return c < 0x2E80 ? size / 2.0f : static_cast<float>(size); }
  float Ascent(int size) override { return size * 0.75f; }
  float LineHeight(int size) override { return size * 1.25f; }
};

// Rebuilds each line's text from its range in the shared glyph list. A line without glyphs gives
// an empty string, so blank lines remain visible in the comparison.
std::vector<std::u32string> Lines(const TextLayoutResult& layout) {
  std::vector<std::u32string> out;
  for (const TextLine& line : layout.lines) {
    std::u32string text;
    for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g) {
      text.push_back(layout.glyphs[g].codePoint);
    }
    out.push_back(text);
  }
  return out;
}

TEST(TextLayout, WrapsCjkAnywhereLatinAtSpacesAndKeepsPunctuationOffLineStarts) {
  struct Case {
    const char* name;
    const char* text;
    float width;
    std::vector<std::u32string> lines;
  };
  // Four CJK characters fill a width of 40. In the comma case the fifth character is the comma,
  // which may not start a line, so the character before it moves down too and the first line ends
  // at 30. The long word is cut after six letters, 6 * 5 = 30.
  const Case cases[] = {
      {"cjk without spaces", "锣鼓一响登台水袖轻扬", 40, {U"锣鼓一响", U"登台水袖", U"轻扬"}},
      {"comma stays with the line before", "锣鼓一响，登台水袖", 40, {U"锣鼓一", U"响，登台", U"水袖"}},
      {"latin words", "one two three", 30, {U"one", U"two", U"three"}},
      {"long word is cut", "abcdefghijkl", 30, {U"abcdef", U"ghijkl"}},
      {"mixed", "Ver:0.4 锣鼓", 40, {U"Ver:0.4", U"锣鼓"}},
      {"explicit breaks and an empty line", "春\n\n眠", 100, {U"春", U"", U"眠"}},
      {"no width: no wrapping", "锣鼓一响登台水袖轻扬", 0, {U"锣鼓一响登台水袖轻扬"}},
  };
  FixedMetrics metrics;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TextLayoutOptions options;
    options.boxWidth = c.width;
    auto layout = LayoutText(ParseRichText(c.text, Rgba8::White(), 10), options, metrics);
    EXPECT_EQ(Lines(layout), c.lines);
    // A width of 0 means no box, so there is no limit to check.
    if (c.width > 0) {
      for (const TextLine& line : layout.lines) EXPECT_LE(line.width, c.width);
    }
  }
}

TEST(TextLayout, AlignsLinesInTheBoxAndSizesToContent) {
  FixedMetrics metrics;
  TextLayoutOptions options;
  options.boxWidth = 100;
  options.boxHeight = 100;
  options.hAlign = HAlign::Right;
  options.vAlign = VAlign::Bottom;
  // The lines are 20 and 40 wide, so they start at 100 - 20 = 80 and 100 - 40 = 60. Together they
  // are 25 tall and begin at y 75. The line break yields no glyph, which makes glyph 2 the first
  // of the second line.
  auto layout = LayoutText(ParseRichText("锣鼓\n锣鼓一响", Rgba8::White(), 10), options, metrics);
  ASSERT_EQ(layout.lines.size(), 2u);
  EXPECT_FLOAT_EQ(layout.contentWidth, 40);
  EXPECT_FLOAT_EQ(layout.contentHeight, 25);
  EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, 80);  // right-aligned short line
  EXPECT_FLOAT_EQ(layout.glyphs[2].pen.x, 60);
  EXPECT_FLOAT_EQ(layout.glyphs[0].pen.y, 75 + 7.5f);  // bottom-aligned: first baseline
  EXPECT_FLOAT_EQ(layout.lines[1].baseline, 75 + 12.5f + 7.5f);

  options.hAlign = HAlign::Center;
  options.vAlign = VAlign::Middle;
  layout = LayoutText(ParseRichText("锣鼓", Rgba8::White(), 10), options, metrics);
  EXPECT_FLOAT_EQ(layout.glyphs[0].pen.x, 40);
  EXPECT_FLOAT_EQ(layout.lines[0].baseline, (100 - 12.5f) / 2 + 7.5f);
}

TEST(TextLayout, LineSpacingInHundredthsOfTheSizeAndTallestGlyphSetsTheLine) {
  FixedMetrics metrics;
  TextLayoutOptions options;
  // The percentage applies to the largest size in the line being moved: 4 pixels for the line with
  // the glyph of size 20, 2 for the last one.
  options.lineSpacing = -20;
  auto layout = LayoutText(ParseRichText("a\nb<size=20>c</size>\nd", Rgba8::White(), 10), options, metrics);
  ASSERT_EQ(layout.lines.size(), 3u);
  EXPECT_FLOAT_EQ(layout.lines[0].baseline, 7.5f);
  // Second line: 12.5 down, 20 % of its size 20 back up, ascent of the big glyph.
  EXPECT_FLOAT_EQ(layout.lines[1].baseline, 12.5f - 4 + 15);
  // The second line starts at 8.5 and is 25 tall; 2 back up puts the third line's top at 31.5 and
  // its baseline at 39.
  EXPECT_FLOAT_EQ(layout.lines[2].baseline, 12.5f - 4 + 25 - 2 + 7.5f);
  EXPECT_FLOAT_EQ(layout.contentHeight, 12.5f - 4 + 25 - 2 + 12.5f);
  EXPECT_FLOAT_EQ(layout.contentWidth, 15);  // "bc" = 5 + 10
}

TEST(TextLayout, SpacesNeitherDrawNorCountAtLineEnds) {
  FixedMetrics metrics;
  TextLayoutOptions options;
  options.boxWidth = 100;
  options.hAlign = HAlign::Right;
  auto layout = LayoutText(ParseRichText("ab   ", Rgba8::White(), 10), options, metrics);
  // Were the three spaces counted, the line would be 25 wide and the second letter would start at
  // 80 instead of 95.
  ASSERT_EQ(layout.glyphs.size(), 2u);
  EXPECT_FLOAT_EQ(layout.lines[0].width, 10);
  EXPECT_FLOAT_EQ(layout.glyphs[1].pen.x, 95);
  // Empty text has no lines at all, whereas an empty stretch between two breaks counts as one.
  EXPECT_TRUE(LayoutText({}, options, metrics).lines.empty());
}

}  // namespace
}  // namespace engine
