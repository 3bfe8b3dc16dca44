#include "engine/ui/SceneCamera.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/SceneError.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SceneDraw.h"

namespace uitest {
namespace {

using engine::NormalisedViewport;

using SceneCameraTest = UiTest;

// The fits a scene runs at its start (letter/pillar box to 16:9, canvas match decided in integers),
// applied to the scene's components and from them to the renderer and the pointer.
TEST_F(SceneCameraTest, CameraAndCanvasFitEveryOutputAndAnEmptyOutputChangesNothing) {
  struct Case {
    int w, h;
    NormalisedViewport viewport;
    float match;
  };
  const Case cases[] = {
      {2560, 1080, {0.125f, 0, 0.75f, 1}, 1},          // wider: bars left and right, match height
      {1600, 1200, {0, 0.125f, 1, 0.75f}, 0},          // taller: bars above and below
      {1920, 1080, {0, 0, 1, 1}, 0},                   // exactly 16:9
      {1280, 720, {0, 0, 1, 1}, 0},                    // 16:9, smaller
      {1080, 1920, {0, 0.341797f, 1, 0.316406f}, 0},   // portrait
      {1366, 768, {0.000244f, 0, 0.999512f, 1}, 1},    // a hair wider than 16:9
      {2160, 1080, {0.0555556f, 0, 0.888889f, 1}, 1},  // 2:1
      {2560, 0, {0.0555556f, 0, 0.888889f, 1}, 1},     // minimised: the last fit (2:1) stays
      {0, 1080, {0.0555556f, 0, 0.888889f, 1}, 1},
  };
  Load("camera");
  auto& camera = Get<engine::CameraComponent>("Main Camera");
  auto& scaler = Get<engine::CanvasScalerComponent>("Canvas");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    camera.viewport = engine::FitViewport(camera.viewport, c.w, c.h, 16.0f / 9.0f);
    scaler.matchWidthOrHeight = engine::FitCanvasMatch(scaler.matchWidthOrHeight, c.w, c.h);
    EXPECT_NEAR(camera.viewport.x, c.viewport.x, 1e-6);
    EXPECT_NEAR(camera.viewport.y, c.viewport.y, 1e-6);
    EXPECT_NEAR(camera.viewport.w, c.viewport.w, 1e-6);
    EXPECT_NEAR(camera.viewport.h, c.viewport.h, 1e-6);
    EXPECT_EQ(scaler.matchWidthOrHeight, c.match);

    if (c.w == 0 || c.h == 0) continue;
    engine::NullRenderer renderer(c.w, c.h);
    engine::DrawResources resources{&renderer};
    engine::DrawScene(*world, resources);
    EXPECT_EQ(renderer.Camera().viewport, camera.viewport);
    EXPECT_EQ(renderer.Canvas().matchWidthOrHeight, c.match);
    EXPECT_EQ(renderer.Camera().position, (engine::Vec2{3, 1}));
    EXPECT_FLOAT_EQ(renderer.Camera().orthographicSize, 5.4f);
    // The pointer maps through the same scaler: the top-right corner widget sits at the output's corner.
    const engine::Vec2 corner = driver->ScreenCentre("Canvas/Corner");
    const float k = renderer.Canvas().ScaleFactor(static_cast<float>(c.w), static_cast<float>(c.h));
    EXPECT_NEAR(corner.x, c.w - 50 * k, 0.01);
    EXPECT_NEAR(corner.y, 50 * k, 0.01);
  }
}

TEST(CanvasMatch, IntegerRuleAgreesWithTheFloatAspectTestOnEverySizeNearSixteenByNine) {
  // Sizes on both sides of the 16:9 line, up to 8K: the integer rule and w / h > 1.7777778f (as
  // floats) pick the same match.
  int checked = 0;
  for (int h = 1; h <= 4320; ++h) {
    const int edge = h * 16 / 9;
    for (int w = edge - 1; w <= edge + 2; ++w) {
      if (w <= 0) continue;
      const float floatRule = static_cast<float>(w) / static_cast<float>(h) > 1.7777778f ? 1.0f : 0.0f;
      ASSERT_EQ(engine::FitCanvasMatch(0.5f, w, h), floatRule) << w << "x" << h;
      ++checked;
    }
  }
  EXPECT_GT(checked, 17000);
}

TEST_F(SceneCameraTest, ABadViewportFailsTheSceneWithItsKey) {
  try {
    world->LoadSceneNow("bad_camera");
    FAIL() << "loaded";
  } catch (const engine::SceneError& e) {
    EXPECT_NE(std::string(e.what()).find("viewport"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Main Camera"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace uitest
