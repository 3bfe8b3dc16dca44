#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal: Left or Right; vertical: Bottom or Top; radial: Top, Right, Bottom or Left.
enum class FillOrigin { Left, Right, Bottom, Top };
// Simple stretches the whole sprite; sliced keeps the borders of "<sprite>.slice.json" unstretched.
enum class ImageType { Simple, Sliced };

// Borders of a sliced sprite, in texels.
struct SliceBorders {
  float left = 0, right = 0, top = 0, bottom = 0;
};

// A sprite by resource path (or a plain colour without one), cut by a fill amount.
class UiImage : public Graphic {
 public:
  std::string sprite;  // resource path; empty draws a plain rectangle
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::Left;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  ImageType type = ImageType::Simple;
  bool fillCenter = true;  // sliced: draw the middle part

  void SetSprite(std::string path) { sprite = std::move(path); }
  void SetFillAmount(float amount);

  void Draw(const DrawContext& context) override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;

  // Points of the radial fill's fan over a unit square (0..1, y downwards), centre first.
  static std::vector<Vec2> RadialFan(float amount, FillOrigin origin, bool clockwise);
  // The nine (source, destination) rectangles of a sliced draw; borders wider or taller than the
  // destination shrink in proportion, and empty parts are left out.
  static std::vector<std::pair<RectF, RectF>> SliceParts(const SliceBorders& borders, float textureWidth,
                                                         float textureHeight, RectF dest, bool fillCenter);

 private:
  // The borders of the current sprite, read once per sprite path; none when its file is missing.
  const std::optional<SliceBorders>& Borders();
  std::string bordersFor_;
  bool bordersRead_ = false;
  std::optional<SliceBorders> borders_;
};

}  // namespace engine
