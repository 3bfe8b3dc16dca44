// A label that shrinks to its box: one box serves four languages whose texts differ in length.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/io/FileSystem.h"
#include "engine/io/TempDir.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/UiText.h"

namespace engine {
namespace {

// Draws labels with the real fonts into a null renderer and measures the same text separately with
// MeasureText, so the size a label picked can be checked against a layout made outside the label.
class TextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    fs = FileSystem::Mount({std::string(OPERA_SOURCE_DIR) + "/assets", user.path()});
    ASSERT_TRUE(fs);
    ASSERT_TRUE(fonts.LoadMapping(*fs));
    glyphs = std::make_unique<GlyphCache>(renderer, fonts);
    resources = {&renderer, nullptr, &fonts, glyphs.get()};
  }
  // Draws the label in a box of w x h (under a node of that scale) and gives the size it used.
  int Drawn(UiText& label, float w, float h, float scale = 1) {
    DrawContext context(resources);
    context.space = Space::Screen;
    context.rect = {0, 0, w, h};
    // The rectangle is not multiplied by the scale here: a caller passes a box that is already
    // scaled, as the last test does.
    context.scale = {scale, scale};
    renderer.BeginFrame(Rgba8::Black());
    label.Draw(context);
    renderer.EndFrame();
    return label.DrawnFontSize();
  }
  // The laid-out size at a font size.
  Vec2 Measured(const UiText& label, int size, float w) {
    TextDraw draw;
    draw.text = label.text;
    draw.face = fonts.Face(label.font).get();
    draw.size = size;
    draw.layout.boxWidth = w;
    draw.layout.wrap = label.wrap;
    const TextLayoutResult r = MeasureText(*glyphs, draw);
    return {r.contentWidth, r.contentHeight};
  }

  TempDir user;
  std::unique_ptr<FileSystem> fs;
  FontLibrary fonts;
  NullRenderer renderer{640, 360};
  // Built on renderer and fonts, so it is declared after them and destroyed before them.
  std::unique_ptr<GlyphCache> glyphs;
  DrawResources resources;
};

TEST_F(TextFit, ALongTextShrinksUntilItFitsAndNoFurther) {
  UiText label;
  label.text = "Opera active: each holder of Evasion adds 10% more dodge; Borrowed Life's chance +100%.";
  label.fontSize = 17;
  label.bestFit = true;
  label.minFontSize = 8;
  const float w = 340, h = 40;
  ASSERT_GT(Measured(label, 17, w).y, h) << "the fixture must overflow at its own size";
  const int size = Drawn(label, w, h);
  EXPECT_LT(size, 17);
  EXPECT_GE(size, 8);
  EXPECT_LE(Measured(label, size, w).y, h + 0.5f) << "the size used fits";
  // Together with the check above this pins the result to the largest whole size that fits; the
  // 0.5 absorbs fractions of a pixel.
  EXPECT_GT(Measured(label, size + 1, w).y, h + 0.5f) << "one point larger would not";

  struct Case {
    const char* what;
    std::string text;
    bool bestFit;
    int minFontSize;
    int expected;
  };
  const Case cases[] = {
      {"a short text keeps its size", "Nezha", true, 8, 17},
      {"without best fit the size stays", label.text, false, 8, 17},
      {"never below the smallest size", label.text + " " + label.text + " " + label.text, true, 14, 14},
  };
  // One label serves all the cases, so a size kept from an earlier text would show. The tripled
  // text must stop at 14, its minimum, even if it still overflows the box there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    label.text = c.text;
    label.bestFit = c.bestFit;
    label.minFontSize = c.minFontSize;
    label.fontSize = 17;
    EXPECT_EQ(Drawn(label, w, h), c.expected);
  }
  // A wider box after a fit is measured again.
  label.text = "Opera active: each holder of Evasion adds 10% more dodge; Borrowed Life's chance +100%.";
  label.minFontSize = 8;
  label.bestFit = true;
  const int narrow = Drawn(label, w, h);
  // The height is the same, but at 900 instead of 340 wide the text needs fewer lines, so a larger
  // size must come out.
  EXPECT_GT(Drawn(label, 900, h), narrow);
}

// A card drawn at half size keeps its texts in proportion: same lines, half the glyphs.
TEST_F(TextFit, ATextUnderAScaledNodeIsDrawnToThatScale) {
  UiText label;
  label.text = "Qin Xianglian";
  label.fontSize = 26;
  label.wrap = true;
  const auto inked = [&](float scale) {
    Drawn(label, 240 * scale, 56 * scale, scale);
    // The bounds start inverted, so the first quad replaces them. With no quads the width would be
    // about -2e9, which the ASSERT_GT below rejects.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& r : renderer.LastFrame()) {
      x0 = std::min(x0, r.dest.x), y0 = std::min(y0, r.dest.y);
      x1 = std::max(x1, r.dest.x + r.dest.w), y1 = std::max(y1, r.dest.y + r.dest.h);
    }
    return Vec2{x1 - x0, y1 - y0};
  };
  const Vec2 whole = inked(1), half = inked(0.5f);
  ASSERT_GT(whole.x, 0);
  EXPECT_NEAR(half.x, whole.x / 2, 2) << "one line at half the width, not wrapped into the smaller box";
  EXPECT_NEAR(half.y, whole.y / 2, 2);
  // LastFrame is the half-size frame here, as it was drawn last. The text has 3 + 9 = 12 visible
  // letters, and the count does not rely on a quad for the space.
  EXPECT_TRUE(renderer.LastFrame().size() >= 12u);
}

}  // namespace
}  // namespace engine
