#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

class World;

// The scene's camera ("Camera"): half the visible height in world units and the normalised
// viewport ("viewport": [x, y, width, height] from the bottom left), looking from its node.
class CameraComponent : public Component {
 public:
  float orthographicSize = 5;
  NormalisedViewport viewport;

  OrthoCamera Ortho() const;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
};

// How the scene's canvases scale to the output ("CanvasScaler"): the reference resolution and the
// match between width (0) and height (1).
class CanvasScalerComponent : public Component {
 public:
  Vec2 referenceResolution{1920, 1080};
  float matchWidthOrHeight = 0;

  CanvasScaler Scaler() const;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
};

// Puts the scene's first live camera and canvas scaler into the renderer, so the frame is drawn and
// the pointer is mapped through them at the current output size. A scene without them keeps the
// renderer's own.
void ApplySceneView(World& world, Renderer& renderer);

}  // namespace engine
