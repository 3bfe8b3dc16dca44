#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
}

// A curved line from its object to a target point, bulging upwards by centerPoint, whose texture
// scrolls along it.
class DrawLineRender : public engine::Behaviour {
 public:
  engine::Vec3 FromPos;
  engine::Vec3 ToPos;  // not read
  engine::Handle<engine::LineRenderer> lineRenderer;
  float centerPoint = 0.6f;
  int _segmentNum = 20;
  float m_offset = 0;
  float m_speed = 0.5f;

  void Start() override;
  void SetLine(engine::Vec3 targetTran);
  // segmentNum points of the curve at t = 1/segmentNum ... 1; the start itself is not among them.
  std::vector<engine::Vec3> GetBeizerList(engine::Vec3 startPoint, engine::Vec3 controlPoint, engine::Vec3 endPoint,
                                          int segmentNum);
  // Despite the name, the quadratic curve through p0, control point p1 and p2.
  static engine::Vec3 CalculateCubicBezierPoint(float t, engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2);
  void Update() override;

  static void Bind(engine::Binder<DrawLineRender>& b);
};
