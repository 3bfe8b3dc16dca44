// The sliced (nine-part) image: borders stay unstretched, shrink in proportion when they do not fit,
// and a sprite without its slice file is drawn whole. The golden image is regenerated only with
// OPERA_REGENERATE_GOLDEN=1; a mismatch leaves the actual image beside the expected one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/io/TempDir.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/UiImage.h"

namespace engine {
namespace {

// Mounted as the asset root by SlicedDraw and also the folder of the golden image, so a mismatch
// or a regeneration writes into the test data directory itself.
const std::filesystem::path kData = std::filesystem::path(OPERA_TEST_DATA_DIR) / "ui" / "sliced";

TEST(SliceParts, KeepsBordersAndStretchesTheMiddle) {
  struct Case {
    const char* name;
    RectF dest;
    bool fillCenter;
    std::size_t parts;
    RectF firstDest, lastDest;
  };
  // Left, right, top, bottom. In the 300 x 100 case the last corner is therefore 20 x 15 and
  // starts at 300 - 20 = 280 and 100 - 15 = 85.
  const SliceBorders b{10, 20, 5, 15};  // texture 100 x 50
  for (const Case& c : {
           Case{"larger", {0, 0, 300, 100}, true, 9, {0, 0, 10, 5}, {280, 85, 20, 15}},
           Case{"no centre", {0, 0, 300, 100}, false, 8, {0, 0, 10, 5}, {280, 85, 20, 15}},
           // 15 wide for 30 texels of border: both sides halve; the middle column vanishes.
           Case{"narrow", {0, 0, 15, 100}, true, 6, {0, 0, 5, 5}, {5, 85, 10, 15}},
           // 10 high for 20 texels: top and bottom halve.
           Case{"flat", {100, 100, 300, 10}, true, 6, {100, 100, 10, 2.5f}, {380, 102.5f, 20, 7.5f}},
       }) {
    const auto parts = UiImage::SliceParts(b, 100, 50, c.dest, c.fillCenter);
    // Fatal, because front() and back() below are undefined on an empty vector. The narrow case
    // has 6 parts: the borders scale by 15 / 30, giving columns of 5 and 10 with none between
    // them, times three rows.
    ASSERT_EQ(parts.size(), c.parts) << c.name;
    EXPECT_EQ(parts.front().second, c.firstDest) << c.name;
    EXPECT_EQ(parts.back().second, c.lastDest) << c.name;
    float area = 0;
    for (const auto& [s, d] : parts) area += d.w * d.h;
    // Without the centre the parts cannot add up to the whole: the 300 x 100 case then lacks its
    // 270 x 80 middle, so the sum is compared only when the centre is filled.
    if (c.fillCenter) {
      EXPECT_FLOAT_EQ(area, c.dest.w * c.dest.h) << c.name << ": the parts tile the rectangle";
    }
  }
  // Source rectangles: corners are the border texels, the middle is what lies between.
  const auto parts = UiImage::SliceParts(b, 100, 50, {0, 0, 300, 100}, true);
  EXPECT_EQ(parts[0].first, (RectF{0, 0, 10, 5}));
  // Index 4 is the centre of nine: it starts after the left and top borders and measures 100 - 10
  // - 20 = 70 by 50 - 5 - 15 = 30 texels.
  EXPECT_EQ(parts[4].first, (RectF{10, 5, 70, 30}));
  EXPECT_EQ(parts[8].first, (RectF{80, 35, 20, 15}));
}

using SlicedScene = uitest::UiTest;

TEST_F(SlicedScene, SetsTheImageTypeAndTheCentre) {
  Load("sliced");
  const UiImage& panel = Get<UiImage>("Canvas/Panel");
  EXPECT_EQ(panel.type, ImageType::Sliced);
  EXPECT_FALSE(panel.fillCenter);
  const UiImage& plain = Get<UiImage>("Canvas/Plain");
  EXPECT_EQ(plain.type, ImageType::Simple);
  EXPECT_TRUE(plain.fillCenter);
}

class SlicedDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    fs = FileSystem::Mount({kData, user.path()});
    ASSERT_TRUE(fs);
  }
  // Declared before fs, and so destroyed after it: the directory outlives the file system mounted
  // on it.
  TempDir user;
  std::unique_ptr<FileSystem> fs;
};

TEST_F(SlicedDraw, MissingSliceFileDrawsTheSpriteWholeAndLogsOnce) {
  NullRenderer renderer(400, 300);
  TextureLibrary textures(renderer);
  DrawResources resources{&renderer, &textures, nullptr, nullptr};
  DrawContext context(resources);
  context.space = Space::Screen;
  context.rect = {10, 10, 300, 200};
  UiImage image;
  image.type = ImageType::Sliced;
  image.sprite = "UI/noslice";
  LogCapture capture;
  // Several frames with the same image: the fallback is one quad over the full rectangle in each,
  // while the message must not repeat per frame.
  for (int frame = 0; frame < 3; ++frame) {
    renderer.BeginFrame(Rgba8::Black());
    image.Draw(context);
    renderer.EndFrame();
    ASSERT_EQ(renderer.LastFrame().size(), 1u);
    EXPECT_EQ(renderer.LastFrame()[0].dest, context.rect);
  }
  EXPECT_EQ(capture.Count("UI/noslice.slice.json is missing"), 1);

  // The same image object moves on to a sprite that has its slice file, so the earlier fallback
  // must not stick: 9 quads, then 8 once the centre is dropped.
  image.sprite = "UI/frame";
  renderer.BeginFrame(Rgba8::Black());
  image.Draw(context);
  renderer.EndFrame();
  EXPECT_EQ(renderer.LastFrame().size(), 9u);
  image.fillCenter = false;
  renderer.BeginFrame(Rgba8::Black());
  image.Draw(context);
  renderer.EndFrame();
  EXPECT_EQ(renderer.LastFrame().size(), 8u);
}

TEST_F(SlicedDraw, FrameAtThreeSizesMatchesTheGoldenImage) {
  std::string error;
  auto renderer = SdlRenderer::Offscreen(560, 300, &error);
  ASSERT_TRUE(renderer) << error;
  TextureLibrary textures(*renderer);
  DrawResources resources{renderer.get(), &textures, nullptr, nullptr};
  UiImage image;
  image.type = ImageType::Sliced;
  image.sprite = "UI/frame";
  renderer->BeginFrame({60, 44, 40, 255});
  // Larger than the picture, long and flat, and smaller than its borders (which shrink).
  for (RectF rect : {RectF{10, 10, 300, 280}, RectF{320, 10, 230, 90}, RectF{320, 120, 48, 40}}) {
    DrawContext context(resources);
    context.space = Space::Screen;
    context.rect = rect;
    image.Draw(context);
  }
  renderer->EndFrame();
  const Image actual = renderer->Screenshot();
  ASSERT_FALSE(actual.Empty());
  const std::filesystem::path expectedFile = kData / "golden.png";
  const std::filesystem::path actualFile = kData / "golden.actual.png";
  const char* regenerate = std::getenv("OPERA_REGENERATE_GOLDEN");
  // The run ends as skipped after saving, since comparing the picture with a file just written
  // from it would prove nothing.
  if (regenerate && std::string(regenerate) == "1") {
    ASSERT_TRUE(SavePng(actual, expectedFile.string(), &error)) << error;
    GTEST_SKIP() << "regenerated " << expectedFile;
  }
  std::optional<Image> expected = LoadPng(expectedFile.string(), &error);
  ASSERT_TRUE(expected) << expectedFile << ": " << error << " (run with OPERA_REGENERATE_GOLDEN=1 to create it)";
  const ImageDifference diff = CompareImages(actual, *expected, 24);
  // A pixel counts once it differs by more than the tolerance of 24, and up to one in 500 may: 560
  // x 300 / 500 = 336 pixels.
  const bool same = diff.sameSize && diff.pixelsOverTolerance <= static_cast<long>(actual.width) * actual.height / 500;
  // A match deletes the picture left by an earlier failure, so an actual image on disk points to a
  // mismatch.
  if (!same) SavePng(actual, actualFile.string());
  else std::filesystem::remove(actualFile);
  EXPECT_TRUE(same) << diff.pixelsOverTolerance << " pixels differ; actual image written to " << actualFile;
}

}  // namespace
}  // namespace engine
