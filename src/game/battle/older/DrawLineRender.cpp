/*
 * Bends a line renderer along a quadratic curve from this object to a target and scrolls its
 * texture every frame. SetLine works out the curve once from the object's position at that moment,
 * so it must be called again when either end moves.
 */
#include "game/battle/older/DrawLineRender.h"

#include "engine/anim/Effects.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

void DrawLineRender::Start() {
  // A renderer already assigned through the bound field is kept.
  if (!lineRenderer) lineRenderer = GetNode().GetComponent<engine::LineRenderer>();
}

void DrawLineRender::SetLine(engine::Vec3 targetTran) {
  const engine::Vec3 start = GetNode().WorldPosition();
  FromPos = start;
  const engine::Vec3 control{(start.x + targetTran.x) / 2, (start.y + targetTran.y) / 2 + centerPoint,
                             start.z + (start.z + targetTran.z) / 2};
  std::vector<engine::Vec3> points = GetBeizerList(start, control, targetTran, _segmentNum);
  if (lineRenderer) lineRenderer->SetPositions(std::move(points));
}

std::vector<engine::Vec3> DrawLineRender::GetBeizerList(engine::Vec3 startPoint, engine::Vec3 controlPoint,
                                                        engine::Vec3 endPoint, int segmentNum) {
  std::vector<engine::Vec3> points;
  // This also keeps the division below from dividing by zero.
  if (segmentNum < 1) return points;
  points.reserve(static_cast<std::size_t>(segmentNum));
  // Counting from 1 makes the last t exactly 1, so the line ends on the target; with 20 segments
  // the first t is 0.05.
  for (int i = 1; i <= segmentNum; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
    points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
    // The renderer grows with the curve, point by point.
    if (lineRenderer) {
      lineRenderer->points.resize(static_cast<std::size_t>(i));
      lineRenderer->points.back() = points.back();
    }
  }
  return points;
}

engine::Vec3 DrawLineRender::CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2) {
  const float u = 1 - t;
  // The weights add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25, so the curve's middle rises
  // by half of centerPoint.
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

void DrawLineRender::Update() {
  m_offset -= m_speed * GetWorld().Time().dt;
  if (lineRenderer) lineRenderer->textureOffset = {m_offset, 0};
}

void DrawLineRender::Bind(engine::Binder<DrawLineRender>& b) {
  using D = DrawLineRender;
  b.Field("FromPos", &D::FromPos)
      .Field("ToPos", &D::ToPos)
      .Field("lineRenderer", &D::lineRenderer)
      .Field("centerPoint", &D::centerPoint)
      .Field("_segmentNum", &D::_segmentNum)
      .Field("m_offset", &D::m_offset)
      .Field("m_speed", &D::m_speed);
}
