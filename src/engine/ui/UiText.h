#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A stretch of a text drawn in one colour.
struct ColorRun {
  std::string text;
  Rgba8 color;
  friend bool operator==(const ColorRun&, const ColorRun&) = default;
};

// Rich text as a widget: colour and size tags, font by resource path, alignment in its rectangle.
class UiText : public Graphic {
 public:
  static constexpr const char* kDefaultFont = "font/cn/huiwenmingchao SDF";

  std::string text;
  std::string font = kDefaultFont;
  int fontSize = 32;
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
  bool wrap = true;
  float lineSpacing = 0;
  // An edge around the glyphs (see TextDraw); none while outlineWidth is 0.
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;
  // Colour tags drawn in another colour on this label ("#RRGGBB" to "#RRGGBB"): a table's highlight
  // made for paper is lifted where the label sits on a dark or red ground.
  std::vector<std::pair<std::string, std::string>> tagColors;
  // Shrinks the text, a point at a time down to minFontSize, until it fits its rectangle: one label
  // serves four languages whose texts differ in length.
  bool bestFit = false;
  int minFontSize = 10;

  void SetText(std::string t) { text = std::move(t); }
  // What a reader sees: the text without its tags.
  std::string PlainText() const;
  // The text as drawn: tags recoloured by tagColors.
  std::string ShownText() const;
  // The visible characters grouped by colour, in order (the alpha is the widget's colour alpha).
  std::vector<ColorRun> ColorRuns() const;
  // Size of the laid-out text in canvas units; width 0 lays it out on one line per paragraph.
  Vec2 PreferredSize(float width, DrawResources* resources) const;

  void Draw(const DrawContext& context) override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
  static const PropTable<UiText>& Props();
  // The layout kept from the last draw.
  const TextLayoutCache& LayoutCache() const { return layout_; }
  // The size the last draw used (fontSize, or smaller with bestFit).
  int DrawnFontSize() const { return bestFit && fitted_.size ? fitted_.size : fontSize; }

 private:
  struct Fitted {
    std::string text;
    const void* face = nullptr;
    int fontSize = 0, minFontSize = 0;
    float w = -1, h = -1;
    int size = 0;  // 0 until a fit has been measured
  };
  int FittedSize(const TextDraw& draw, DrawResources& resources);

  TextLayoutCache layout_;
  Fitted fitted_;
};

// Metrics for laying text out with no font at hand (headless): half an em for Latin, a full em for
// the rest.
class FallbackMetrics : public GlyphMetricsSource {
 public:
  float Advance(char32_t c, int size) override { return size * (c < 0x2E80 ? 0.5f : 1.0f); }
  float Ascent(int size) override { return size * 0.8f; }
  float LineHeight(int size) override { return size * 1.2f; }
};

// Reads "UpperLeft" ... "LowerRight" (MiddleCenter in between).
void ReadTextAlignment(const nlohmann::json& v, HAlign& h, VAlign& valign);

}  // namespace engine
