/*
 * Works through the mappings that put things on a screen: a viewport of fixed aspect centred in
 * any window, world units to pixels inside that viewport, and canvas units to pixels. The camera
 * test takes its viewport from the function tested before it, so a wrong viewport also shows up
 * there as shifted pixels.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ViewportForAspect, LetterAndPillarBoxesToSixteenByNine) {
  struct Case {
    float w, h;
    NormalisedViewport expected;
  };
  const float t = 16.0f / 9.0f;
  const Case cases[] = {
      {2560, 1080, {0.125f, 0, 0.75f, 1}},  // wider: bars left and right
      {1600, 1200, {0, 0.125f, 1, 0.75f}},  // taller: bars above and below
      {1920, 1080, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    // At 2560x1080 the picture is 1080 * 16/9 = 1920 pixels wide, so w is 1920/2560 = 0.75 and
    // each bar takes half the rest, 0.125.
    const NormalisedViewport v = ViewportForAspect(c.w, c.h, t);
    EXPECT_NEAR(v.x, c.expected.x, 1e-6);
    EXPECT_NEAR(v.y, c.expected.y, 1e-6);
    EXPECT_NEAR(v.w, c.expected.w, 1e-6);
    EXPECT_NEAR(v.h, c.expected.h, 1e-6);
  }
  // A window without width has no usable aspect and gets the default viewport.
  EXPECT_EQ(ViewportForAspect(0, 1080, t), NormalisedViewport{});
}

TEST(OrthoCamera, MapsWorldToPixelsInsideItsViewportAndBack) {
  OrthoCamera camera;
  camera.position = {10, 2};
  camera.orthographicSize = 5;  // 10 units tall
  camera.viewport = ViewportForAspect(2560, 1080, 16.0f / 9.0f);
  const RectF vp = camera.ViewportPixels(2560, 1080);
  EXPECT_FLOAT_EQ(vp.x, 320);
  EXPECT_FLOAT_EQ(vp.w, 1920);
  // 1080 pixels over 10 world units.
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(2560, 1080), 108);

  const Vec2 centre = camera.WorldToScreen({10, 2}, 2560, 1080);
  EXPECT_FLOAT_EQ(centre.x, 1280);
  EXPECT_FLOAT_EQ(centre.y, 540);
  const Vec2 upRight = camera.WorldToScreen({11, 3}, 2560, 1080);
  EXPECT_FLOAT_EQ(upRight.x, 1388);
  EXPECT_FLOAT_EQ(upRight.y, 432);  // y goes up in the world, down on the screen
  const Vec2 back = camera.ScreenToWorld(upRight, 2560, 1080);
  EXPECT_FLOAT_EQ(back.x, 11);
  EXPECT_FLOAT_EQ(back.y, 3);

  // The world rectangle's y is its bottom edge. Its top, at world y 3, becomes the screen
  // rectangle's y of 432.
  const RectF r = camera.WorldRectToScreen({10, 2, 1, 1}, 2560, 1080);
  EXPECT_EQ(r, (RectF{1280, 432, 108, 108}));
}

TEST(CanvasScaler, MatchesWidthHeightOrABlend) {
  struct Case {
    float w, h, match, scale;
  };
  // The blend is geometric: 960x1080 has a width ratio of 0.5 and a height ratio of 1, and halfway
  // between them is the square root of 0.5, not 0.75.
  const Case cases[] = {
      {1920, 1080, 0, 1},   {3840, 2160, 1, 2},    {2560, 1080, 1, 1},
      {2560, 1080, 0, 2560.0f / 1920},               {960, 1080, 0.5f, 0.70710677f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
    CanvasScaler scaler;
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactor(c.w, c.h), c.scale, 1e-5);
  }
  CanvasScaler height{1920, 1080, 1};
  const Vec2 size = height.CanvasSize(2560, 1080);
  EXPECT_FLOAT_EQ(size.x, 2560);
  EXPECT_FLOAT_EQ(size.y, 1080);
  // Matching the height gives 2160/1080 = 2, and every value doubles; canvas y is not flipped as
  // world y is.
  EXPECT_EQ(height.CanvasRectToScreen({100, 200, 50, 60}, 3840, 2160), (RectF{200, 400, 100, 120}));
}

}  // namespace
}  // namespace engine
