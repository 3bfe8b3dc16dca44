/*
 * Checks what a frame hands to the output, using a renderer that records draws instead of showing
 * them. Draws are queued after BeginFrame, and EndFrame sorts them, converts them to pixels and
 * empties the queue. The records are then read from LastFrame. A separate test covers the
 * conversion of float colours to bytes.
 */
#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"

namespace engine {
namespace {

// Opaque white. The cast comes first so that the whole product is computed as size_t.
Image Pixels(int w, int h) {
  Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(static_cast<std::size_t>(w) * h * 4, 255);
  return image;
}

SpriteDraw Sprite(std::shared_ptr<Texture> texture, RectF dest, SortKey sort = {}, Space space = Space::Screen) {
  SpriteDraw draw;
  draw.texture = std::move(texture);
  draw.dest = dest;
  draw.sort = sort;
  draw.space = space;
  return draw;
}

// Keys are {layer, order}, and the draws are submitted almost backwards. The sprite in layer 1
// comes last despite its order of 0, and the rectangle stays behind b in the list because both
// have {0, 5}.
TEST(Renderer, RunsDrawsByLayerThenOrderKeepingSubmissionOrderForTies) {
  NullRenderer renderer(800, 600);
  auto a = renderer.CreateTexture(Pixels(4, 4));
  auto b = renderer.CreateTexture(Pixels(4, 4));
  auto c = renderer.CreateTexture(Pixels(4, 4));
  renderer.BeginFrame(Rgba8::Black());
  renderer.Draw(Sprite(c, {0, 0, 4, 4}, {1, 0}));   // UI layer
  renderer.Draw(Sprite(b, {0, 0, 4, 4}, {0, 5}));   // character over its sprite
  renderer.Draw(Sprite(a, {0, 0, 4, 4}, {0, 4}));
  renderer.Draw(RectDraw{{1, 1, 2, 2}, {9, 9, 9, 255}, Space::Screen, {0, 5}});
  renderer.Draw(Sprite(nullptr, {0, 0, 4, 4}));  // nothing to draw: dropped
  // Five calls but four entries: the sprite without a texture is rejected at Draw, not at
  // EndFrame.
  EXPECT_EQ(renderer.QueuedDraws(), 4u);
  renderer.EndFrame();

  const auto& frame = renderer.LastFrame();
  ASSERT_EQ(frame.size(), 4u);
  EXPECT_EQ(frame[0].texture, a.get());
  EXPECT_EQ(frame[1].texture, b.get());
  EXPECT_EQ(frame[2].kind, NullRenderer::Record::Kind::Rect);
  EXPECT_EQ(frame[3].texture, c.get());
  EXPECT_EQ(renderer.QueuedDraws(), 0u);
}

TEST(Renderer, ConvertsEverySpaceToPixelsAndClipsTheWorldToTheViewport) {
  NullRenderer renderer(2560, 1080);
  renderer.Camera().viewport = ViewportForAspect(2560, 1080, 16.0f / 9.0f);
  renderer.Camera().orthographicSize = 5;
  // Matching the height of 1080 gives a scale of 1, so the canvas rectangle below keeps its
  // numbers. It is not moved by the viewport's left bar either.
  renderer.Canvas().matchWidthOrHeight = 1;
  auto tex = renderer.CreateTexture(Pixels(2, 2));
  renderer.BeginFrame(Rgba8::Black());
  SpriteDraw world = Sprite(tex, {0, 0, 1, 1}, {}, Space::World);
  world.flipX = true;
  renderer.Draw(world);
  renderer.Draw(Sprite(tex, {960, 540, 100, 50}, {}, Space::Canvas));
  renderer.Draw(Sprite(tex, {5, 6, 7, 8}));
  renderer.EndFrame();

  const auto& frame = renderer.LastFrame();
  ASSERT_EQ(frame.size(), 3u);
  // World origin is the screen's centre, (1280, 540), and a unit is 108 pixels, so the top edge
  // lies at 540 - 108 = 432.
  EXPECT_EQ(frame[0].dest, (RectF{1280, 432, 108, 108}));
  EXPECT_TRUE(frame[0].flipX);
  ASSERT_TRUE(frame[0].clip);
  EXPECT_EQ(*frame[0].clip, (RectF{320, 0, 1920, 1080}));
  EXPECT_EQ(frame[1].dest, (RectF{960, 540, 100, 50}));
  EXPECT_FALSE(frame[1].clip);
  EXPECT_EQ(frame[2].dest, (RectF{5, 6, 7, 8}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(Rgba8, ConvertsFromTheFloatColourOfFadesRoundingAndClamping) {
  // 0.5 * 255 is 127.5 and 0.25 * 255 is 63.75; cutting off the fraction would give 127 and 63.
  EXPECT_EQ(Rgba8::From(Color{1, 0.5f, 0, 0.25f}), (Rgba8{255, 128, 0, 64}));
  EXPECT_EQ(Rgba8::From(Color{2, -1, 1, 1}), (Rgba8{255, 0, 255, 255}));
  EXPECT_EQ(Rgba8::FromHex("#0056FF")->ToColor(), (Color{0, 0x56 / 255.0f, 1, 1}));
}

}  // namespace
}  // namespace engine
