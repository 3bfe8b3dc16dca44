#pragma once

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal: Left or Right; vertical: Bottom or Top; radial: Top, Right, Bottom or Left.
enum class FillOrigin { Left, Right, Bottom, Top };

// A sprite by resource path (or a plain colour without one), cut by a fill amount.
class UiImage : public Graphic {
 public:
  std::string sprite;  // resource path; empty draws a plain rectangle
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;

  void SetSprite(std::string path) { sprite = std::move(path); }
  void SetFillAmount(float amount);

  void Draw(const DrawContext& context) override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;

  // Points of the radial fill's fan over a unit square (0..1, y downwards), centre first.
  static std::vector<Vec2> RadialFan(float amount, FillOrigin origin, bool clockwise);
};

}  // namespace engine
