#pragma once

#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/RichText.h"

namespace engine {

// What layout needs to know of a font, at a pixel size.
class GlyphMetricsSource {
 public:
  virtual ~GlyphMetricsSource() = default;
  virtual float Advance(char32_t codePoint, int size) = 0;
  virtual float Ascent(int size) = 0;
  virtual float LineHeight(int size) = 0;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

struct TextLayoutOptions {
  float boxWidth = 0;   // with wrap, lines break to fit; 0 = no limit
  float boxHeight = 0;  // for vertical alignment; 0 = the content's own height
  bool wrap = true;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  // Extra space between lines in hundredths of the line's font size (negative tightens).
  float lineSpacing = 0;
  friend bool operator==(const TextLayoutOptions&, const TextLayoutOptions&) = default;
};

struct PlacedGlyph {
  char32_t codePoint;
  Rgba8 color;
  int size;
  Vec2 pen;  // left end of the glyph's baseline, from the box's top left, y downwards
};

struct TextLine {
  std::size_t firstGlyph = 0, glyphCount = 0;
  float width = 0;
  float baseline = 0;  // from the box top
};

struct TextLayoutResult {
  std::vector<PlacedGlyph> glyphs;  // every visible character, line breaks and trailing spaces left out
  std::vector<TextLine> lines;
  float contentWidth = 0;   // the widest line: the size a size-to-content box takes
  float contentHeight = 0;  // first line's top to last line's bottom
};

TextLayoutResult LayoutText(const std::vector<StyledChar>& text, const TextLayoutOptions& options,
                            GlyphMetricsSource& metrics);

// Characters that sit in text without spaces, where a line may break between any two of them.
bool IsBreakAnywhere(char32_t c);

}  // namespace engine
