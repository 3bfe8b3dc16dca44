#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/TurnedRect.h"

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979f;

// Where a turned copy puts the texture's corners: the rectangle around its centre, the texture
// mirrored first when flipped, then turned clockwise (y downwards) about the centre.
std::array<Vec2, 4> CornersOfCopy(const TurnedRect& r) {
  const float hw = r.width / 2, hh = r.height / 2;
  std::array<Vec2, 4> local{Vec2{-hw, -hh}, Vec2{hw, -hh}, Vec2{hw, hh}, Vec2{-hw, hh}};
  if (r.flipX)
    for (Vec2& p : local) p.x = -p.x;
  const float a = r.degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
  for (Vec2& p : local) p = {r.center.x + p.x * c - p.y * s, r.center.y + p.x * s + p.y * c};
  return local;
}

// A w x h texture placed by a linear map (x axis to `ax`, y axis to `ay`) around a centre.
std::array<Vec2, 4> Place(Vec2 centre, float w, float h, Vec2 ax, Vec2 ay) {
  std::array<Vec2, 4> out;
  const Vec2 local[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
  for (int i = 0; i < 4; ++i)
    out[static_cast<std::size_t>(i)] = {centre.x + local[i].x * ax.x + local[i].y * ay.x,
                                        centre.y + local[i].x * ax.y + local[i].y * ay.y};
  return out;
}

TEST(TurnedRect, TurnedScaledAndMirroredQuadsBecomeCopiesThatLandOnTheSameCorners) {
  for (float degrees : {0.0f, 30.0f, 90.0f, 135.0f, -60.0f, 180.0f, 271.0f}) {
    for (bool mirrored : {false, true}) {
      for (Vec2 scale : {Vec2{1, 1}, Vec2{2.5f, 0.4f}}) {
        SCOPED_TRACE(testing::Message() << degrees << " degrees, mirrored " << mirrored << ", scale " << scale.x);
        const float a = degrees * kPi / 180;
        const Vec2 ax{std::cos(a) * scale.x * (mirrored ? -1.0f : 1.0f),
                      std::sin(a) * scale.x * (mirrored ? -1.0f : 1.0f)};
        const Vec2 ay{-std::sin(a) * scale.y, std::cos(a) * scale.y};
        const auto quad = Place({300, 200}, 40, 20, ax, ay);
        const std::optional<TurnedRect> r = QuadAsTurnedRect(quad);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->flipX, mirrored);
        EXPECT_NEAR(r->width, 40 * scale.x, 1e-3);
        EXPECT_NEAR(r->height, 20 * scale.y, 1e-3);
        const auto drawn = CornersOfCopy(*r);
        for (std::size_t i = 0; i < 4; ++i) {
          EXPECT_NEAR(drawn[i].x, quad[i].x, 1e-3) << "corner " << i;
          EXPECT_NEAR(drawn[i].y, quad[i].y, 1e-3) << "corner " << i;
        }
      }
    }
  }
}

TEST(TurnedRect, ShearedDegenerateAndNonParallelQuadsStayTriangles) {
  // A turned child under a squashed parent: the texture's axes are no longer square.
  const float a = 40 * kPi / 180;
  const auto sheared =
      Place({0, 0}, 10, 10, {2 * std::cos(a), 0.5f * std::sin(a)}, {-2 * std::sin(a), 0.5f * std::cos(a)});
  EXPECT_FALSE(QuadAsTurnedRect(sheared));
  EXPECT_FALSE(QuadAsTurnedRect({Vec2{0, 0}, Vec2{0, 0}, Vec2{0, 5}, Vec2{0, 5}}));    // no width
  EXPECT_FALSE(QuadAsTurnedRect({Vec2{0, 0}, Vec2{10, 0}, Vec2{12, 7}, Vec2{0, 5}}));  // a corner off
  EXPECT_TRUE(QuadAsTurnedRect({Vec2{0, 0}, Vec2{10, 0}, Vec2{10, 5}, Vec2{0, 5}}));   // the plain one
}

}  // namespace
}  // namespace engine
