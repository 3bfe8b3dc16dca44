// The edge around a text: black digits must read on dark ground, and the edge stays under the glyph.
#include <gtest/gtest.h>

#include "engine/io/TempDir.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

// A dash on black ground, with an edge of the given colour and width.
Image DrawDash(Rgba8 text, Rgba8 edge, float width) {
  TempDir user;
  auto fs = FileSystem::Mount({std::string(OPERA_SOURCE_DIR) + "/assets", user.path()});
  EXPECT_TRUE(fs);
  FontLibrary fonts;
  EXPECT_TRUE(fonts.LoadMapping(*fs));
  auto face = fonts.Face("font/cn/huiwenmingchao SDF");
  EXPECT_TRUE(face);
  std::string error;
  auto renderer = SdlRenderer::Offscreen(120, 80, &error);
  EXPECT_TRUE(renderer) << error;
  if (!face || !renderer) return {};
  GlyphCache glyphs(*renderer, fonts);
  TextDraw draw;
  draw.text = "—";
  draw.face = face.get();
  draw.size = 60;
  draw.color = text;
  draw.outline = edge;
  draw.outlineWidth = width;
  draw.origin = {0, 0};
  draw.layout.boxWidth = 120;
  draw.layout.boxHeight = 80;
  draw.layout.hAlign = HAlign::Center;
  draw.layout.vAlign = VAlign::Middle;
  renderer->BeginFrame({0, 0, 0, 255});
  DrawText(*renderer, glyphs, draw);
  renderer->EndFrame();
  return renderer->Screenshot();
}

// Pixels clearly brighter than the ground.
long Lit(const Image& shot) {
  long n = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) n += shot.At(x, y).r > 60;
  return n;
}

TEST(TextOutline, AnEdgeShowsADarkTextOnDarkGroundAndStaysUnderTheGlyph) {
  const Rgba8 black{0, 0, 0, 255}, white{255, 255, 255, 255};
  EXPECT_EQ(Lit(DrawDash(black, white, 0)), 0) << "black on black without an edge";
  const Image thin = DrawDash(black, white, 2), wide = DrawDash(black, white, 4);
  EXPECT_GT(Lit(thin), 40);
  EXPECT_GT(Lit(wide), Lit(thin)) << "a wider edge covers more";
  // The glyph's core (its brightest pixel drawn white) stays black over its edge.
  const Image glyph = DrawDash(white, white, 0);
  ASSERT_FALSE(glyph.Empty());
  int coreX = 0, coreY = 0;
  for (int y = 0; y < glyph.height; ++y)
    for (int x = 0; x < glyph.width; ++x)
      if (glyph.At(x, y).r > glyph.At(coreX, coreY).r) coreX = x, coreY = y;
  ASSERT_GT(glyph.At(coreX, coreY).r, 200);
  EXPECT_LT(wide.At(coreX, coreY).r, 60);
  EXPECT_EQ(Lit(DrawDash(black, {255, 255, 255, 0}, 4)), 0) << "a transparent edge draws nothing";
  EXPECT_EQ(Lit(DrawDash({0, 0, 0, 0}, white, 4)), 0) << "a faded-out text takes its edge along";
}

}  // namespace
}  // namespace engine
