// Text through the software renderer, compared with committed images. Regenerate them with
// OPERA_REGENERATE_GOLDEN=1; a mismatch leaves the actual image beside the expected one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/io/TempDir.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

struct GoldenCase {
  const char* name;
  const char* font;
  const char* text;
  HAlign align;
  float lineSpacing;
};

// Alignment and spacing vary along with the language, so the few images also cover left, centred
// and right lines and tighter and looser spacing. Changing a text, font or setting here calls for
// a new image of that case.
const GoldenCase kCases[] = {
    {"cn", "font/cn/huiwenmingchao SDF",
     "<color=#0056FF>攻击力</color>提升<size=40>20</size>%，锣鼓一响登台去，水袖轻扬唱旧情。灯下青衣回眸笑，满堂喝彩到天明。",
     HAlign::Center, 0},
    {"jp", "font/jp/huiwenmingchao jp SDF",
     "<color=#FF5500>幕が上がる</color>。太鼓の音が響きわたり、<size=20>すこし</size>遅れて、役者たちが静かに舞台へ歩み出る。",
     HAlign::Left, -15},
    {"trcn", "font/trcn/huiwenmingchao TR SDF",
     "<size=36>戲票</size>增加<color=#22AA22>99</color>，一擊必殺開啟中，點我關閉。茶水歸零。", HAlign::Right, 10},
    {"en", "font/cn/huiwenmingchao SDF",
     "The <color=#CC2222>monster</color> takes <size=40>120</size> damage, and the warriors move on to the next act.",
     HAlign::Left, 0},
};

class GoldenText : public ::testing::TestWithParam<GoldenCase> {};

// Draws one case offscreen, then either stores the result as the new expected image or compares it
// with the stored one. A mismatch leaves a file behind for inspection and a match removes it.
TEST_P(GoldenText, MatchesTheCommittedImage) {
  const GoldenCase& c = GetParam();
  TempDir user;
  auto fs = FileSystem::Mount({std::string(OPERA_SOURCE_DIR) + "/assets", user.path()});
  ASSERT_TRUE(fs);
  FontLibrary fonts;
  ASSERT_TRUE(fonts.LoadMapping(*fs));
  auto face = fonts.Face(c.font);
  ASSERT_TRUE(face);
  std::string error;
  auto renderer = SdlRenderer::Offscreen(420, 220, &error);
  ASSERT_TRUE(renderer) << error;
  // Declared after the renderer and the fonts it is given, so it is destroyed before either of
  // them.
  GlyphCache glyphs(*renderer, fonts);

  TextDraw draw;
  draw.text = c.text;
  // A raw pointer: the local face has to stay alive until the text is drawn.
  draw.face = face.get();
  draw.size = 26;
  draw.color = {240, 232, 210, 255};
  draw.origin = {10, 10};
  // The box leaves a margin of 10 pixels on every side of the 420x220 image.
  draw.layout.boxWidth = 400;
  draw.layout.boxHeight = 200;
  draw.layout.hAlign = c.align;
  draw.layout.lineSpacing = c.lineSpacing;
  renderer->BeginFrame({40, 24, 24, 255});
  TextLayoutResult layout = DrawText(*renderer, glyphs, draw);
  renderer->EndFrame();
  EXPECT_GE(layout.lines.size(), 2u) << "every case wraps";
  EXPECT_LE(layout.contentWidth, 400);

  // Taken after the frame has ended, so that the queued draws are in the picture.
  const Image actual = renderer->Screenshot();
  ASSERT_FALSE(actual.Empty());
  const std::filesystem::path expectedFile = std::filesystem::path(OPERA_TEST_DATA_DIR) / "render" / (std::string(c.name) + ".png");
  const std::filesystem::path actualFile = std::filesystem::path(OPERA_TEST_DATA_DIR) / "render" / (std::string(c.name) + ".actual.png");
  const char* regenerate = std::getenv("OPERA_REGENERATE_GOLDEN");
  // Only the exact value 1 regenerates. The test then skips, since comparing the image with the
  // file just written from it would prove nothing.
  if (regenerate && std::string(regenerate) == "1") {
    ASSERT_TRUE(SavePng(actual, expectedFile.string(), &error)) << error;
    GTEST_SKIP() << "regenerated " << expectedFile;
  }
  std::optional<Image> expected = LoadPng(expectedFile.string(), &error);
  ASSERT_TRUE(expected) << expectedFile << ": " << error << " (run with OPERA_REGENERATE_GOLDEN=1 to create it)";
  // Small differences in anti-aliasing are allowed; a moved or missing glyph is not.
  const ImageDifference diff = CompareImages(actual, *expected, 24);
  // One pixel in 500 may differ: 420 * 220 / 500 gives 184 after integer division.
  const long allowed = static_cast<long>(actual.width) * actual.height / 500;
  const bool same = diff.sameSize && diff.pixelsOverTolerance <= allowed;
  if (!same) {
    // The result of saving is not checked; the comparison below fails the test either way.
    SavePng(actual, actualFile.string());
  } else {
    std::error_code ec;
    // Clears the image left by an earlier failure. The error code overload keeps the usual case,
    // where no such file exists, from throwing.
    std::filesystem::remove(actualFile, ec);
  }
  EXPECT_TRUE(same) << c.name << ": " << diff.pixelsOverTolerance << " pixels differ (max channel delta "
                    << diff.maxChannelDelta << "); actual image written to " << actualFile;
}

// The generator turns case names into readable test names ending in /cn or /jp instead of an
// index.
INSTANTIATE_TEST_SUITE_P(Languages, GoldenText, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ImageCompare, CountsPixelsBeyondTheTolerance) {
  Image a{2, 1, {10, 10, 10, 255, 0, 0, 0, 255}};
  Image b{2, 1, {12, 10, 10, 255, 0, 90, 0, 255}};
  ImageDifference d = CompareImages(a, b, 5);
  // The first pixel is 2 levels off in red, within the tolerance of 5; the second is 90 off in
  // green, so just one pixel counts.
  EXPECT_TRUE(d.sameSize);
  EXPECT_EQ(d.pixelsOverTolerance, 1);
  EXPECT_EQ(d.maxChannelDelta, 90);
  EXPECT_FALSE(CompareImages(a, Image{1, 1, {0, 0, 0, 0}}, 5).sameSize);
}

}  // namespace
}  // namespace engine
