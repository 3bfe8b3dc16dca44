// A label that shrinks to its box: one box serves four languages whose texts differ in length.
#include <gtest/gtest.h>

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

class TextFit : public ::testing::Test {
 protected:
  void SetUp() override {
    fs = FileSystem::Mount({std::string(OPERA_SOURCE_DIR) + "/assets", user.path()});
    ASSERT_TRUE(fs);
    ASSERT_TRUE(fonts.LoadMapping(*fs));
    glyphs = std::make_unique<GlyphCache>(renderer, fonts);
    resources = {&renderer, nullptr, &fonts, glyphs.get()};
  }
  // Draws the label in a box of w x h and gives the size it used.
  int Drawn(UiText& label, float w, float h) {
    DrawContext context(resources);
    context.space = Space::Screen;
    context.rect = {0, 0, w, h};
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
  EXPECT_GT(Drawn(label, 900, h), narrow);
}

}  // namespace
}  // namespace engine
