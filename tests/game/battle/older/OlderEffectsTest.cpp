/*
 * Checks the timed removal of explosion objects and the shape and scrolling of the drawn line.
 * Explosions and scrolling advance with the frames, at 60 a second, so their tests count frames;
 * the curve is computed at once when SetLine is called. SetLine needs the line renderer that the
 * script picks up in its first frame, so a frame must run before it.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "OlderSceneFixture.h"
#include "engine/anim/Effects.h"
#include "game/battle/older/BallBoomControll.h"
#include "game/battle/older/BallBoomControll2.h"
#include "game/battle/older/DrawLineRender.h"

namespace {

using engine::Vec3;

TEST_F(OlderSceneTest, EachExplosionRemovesItsObjectAfterItsHideTime) {
  struct Case {
    const char* node;
    float hideTime;  // the constructor's 0.5 unless the scene holds another
  };
  for (const Case& c : {Case{"Boom", 0.5f}, Case{"Boom2", 0.8f}}) {
    SCOPED_TRACE(c.node);
    engine::Node* node = world->Find(c.node);
    ASSERT_NE(node, nullptr);
    auto* boom = node->GetComponent<BallBoomControll>();
    ASSERT_NE(boom, nullptr);
    EXPECT_FLOAT_EQ(boom->HideTime, c.hideTime);
    // The handle is taken while the node exists. The plain pointer must not be used after the
    // removal, but the handle can still be asked whether its node is there.
    engine::Handle<engine::Node> held(node);
    boom->InitBoom();
    const int frames = static_cast<int>(std::lround(c.hideTime * 60));
    // The checks stand on both sides of the due frame to allow for rounding of summed frame times.
    // For 0.5 s, due at frame 30, the object must exist at 28 and be gone at 31; for 0.8 s the
    // frames are 46 and 49.
    Frames(frames - 2);
    EXPECT_TRUE(held.Valid());
    Frames(3);
    EXPECT_FALSE(held.Valid());
    EXPECT_EQ(world->Find(c.node), nullptr);
  }
}

struct CurveCase {
  float t;
  Vec3 p0, p1, p2, expected;
};

TEST(DrawLineRenderCurve, PointsAreOnTheQuadraticCurveThroughTheControlPoint) {
  // (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2: a cubic would give other points at t = 0.25 and 0.5.
  for (const CurveCase& c : {CurveCase{0, {1, 2, 3}, {5, 9, 0}, {-4, 0, 8}, {1, 2, 3}},
                             CurveCase{1, {1, 2, 3}, {5, 9, 0}, {-4, 0, 8}, {-4, 0, 8}},
                             CurveCase{0.5f, {0, 0, 0}, {2, 4, 0}, {4, 0, 0}, {2, 2, 0}},
                             CurveCase{0.25f, {0, 0, 0}, {0, 8, 0}, {8, 0, 0}, {0.5f, 3, 0}},
                             CurveCase{0.5f, {-2, 1, 0}, {0, 1.6f, 0}, {2, 1, 0}, {0, 1.3f, 0}}}) {
    SCOPED_TRACE(c.t);
    const Vec3 p = DrawLineRender::CalculateCubicBezierPoint(c.t, c.p0, c.p1, c.p2);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(p.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(p.z, c.expected.z, 1e-5f);
  }
}

TEST_F(OlderSceneTest, ALineToItsOwnStartIsTwentyPointsOnABumpAboveIt) {
  auto* line = world->Find("Line")->GetComponent<DrawLineRender>();
  Frames(1);  // Start takes the line renderer of the object
  ASSERT_TRUE(line->lineRenderer);
  const Vec3 start = line->GetNode().WorldPosition();

  // With both ends at the same place, x stays constant and the height comes from the control point
  // alone, which makes each point easy to predict.
  line->SetLine(start);

  EXPECT_EQ(line->FromPos, start);
  const std::vector<Vec3>& points = line->lineRenderer->points;
  ASSERT_EQ(points.size(), 20u);
  // The start (t = 0) is not drawn; the last point is the target.
  EXPECT_NE(points.front(), start);
  EXPECT_NEAR(points.back().x, start.x, 1e-5f);
  EXPECT_NEAR(points.back().y, start.y, 1e-5f);
  // The control point stands 0.6 above, so the curve peaks halfway at 0.3.
  EXPECT_NEAR(points[9].y, start.y + 0.3f, 1e-5f);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Point i stands for t = (i + 1) / 20, so the list runs from 0.05 to 1, and points[9] is the
    // halfway point.
    const float t = static_cast<float>(i + 1) / 20;
    // The three weights add up to 1, so the common height start.y comes out whole and just the
    // middle weight, 2 (1 - t) t, multiplies the 0.6 bump.
    EXPECT_NEAR(points[i].y, start.y + 2 * (1 - t) * t * 0.6f, 1e-5f) << i;
    EXPECT_NEAR(points[i].x, start.x, 1e-5f) << i;
  }
}

TEST_F(OlderSceneTest, ALineBulgesBetweenItsEndsAndItsListGrowsWithTheSegments) {
  auto* line = world->Find("Line")->GetComponent<DrawLineRender>();
  Frames(1);
  const Vec3 start = line->GetNode().WorldPosition();  // (-4, -4, 0)
  const Vec3 target{2, -2, 0};
  line->_segmentNum = 4;
  line->SetLine(target);
  const std::vector<Vec3>& points = line->lineRenderer->points;
  ASSERT_EQ(points.size(), 4u);
  // The control point is the midpoint raised by 0.6: from (-4, -4) to (2, -2) it is (-1, -2.4),
  // and the curve then passes through y = -2.7 at half way.
  const Vec3 control{(start.x + target.x) / 2, (start.y + target.y) / 2 + 0.6f, 0};
  for (int i = 0; i < 4; ++i) {
    const Vec3 expected = DrawLineRender::CalculateCubicBezierPoint((i + 1) / 4.0f, start, control, target);
    EXPECT_NEAR(points[i].x, expected.x, 1e-5f);
    EXPECT_NEAR(points[i].y, expected.y, 1e-5f);
  }
  EXPECT_NEAR(points[1].y, -3 + 0.3f, 1e-5f);  // halfway: midpoint height plus half the bump
  // Zero segments must give an empty list, without dividing by the count.
  EXPECT_TRUE(line->GetBeizerList(start, control, target, 0).empty());
}

TEST_F(OlderSceneTest, TheLineTextureScrollsBackByItsSpeedEachSecond) {
  auto* line = world->Find("Line")->GetComponent<DrawLineRender>();
  Frames(60);  // one second at the default 0.5
  EXPECT_NEAR(line->m_offset, -0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(line->lineRenderer->textureOffset.x, line->m_offset);
  EXPECT_FLOAT_EQ(line->lineRenderer->textureOffset.y, 0);
  line->m_speed = 2;
  Frames(30);
  // The offset is summed frame by frame at the current speed: half a second at 2 takes off 1 more,
  // giving -1.5. Speed times total time would give -3 and make the texture jump when the speed
  // changes.
  EXPECT_NEAR(line->m_offset, -1.5f, 1e-3f);
}

}  // namespace
