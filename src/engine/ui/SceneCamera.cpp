/*
 * Turns the scene's camera and canvas scaler settings into the renderer's own structs. Loading
 * fills each component from its JSON object and rejects zero or negative sizes with a SceneError.
 * At draw time ApplySceneView converts the first live component of each type and overwrites the
 * renderer's copy, so edits to a component take effect the next time it runs.
 */
#include "engine/ui/SceneCamera.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/UiProps.h"

namespace engine {
namespace {

// Checks the shape before any element is converted, so a wrong length or a non-number ends in a
// SceneError that quotes the value rather than in a JSON library exception.
NormalisedViewport ReadViewport(const nlohmann::json& v) {
  if (!v.is_array() || v.size() != 4) throw SceneError(fmt::format("expects [x, y, width, height], got {}", v.dump()));
  for (const auto& n : v)
    if (!n.is_number()) throw SceneError(fmt::format("expects [x, y, width, height], got {}", v.dump()));
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
}

// With several live candidates the order of FindComponents settles which one wins; null means
// there is none.
template <class T>
T* FirstLive(World& world) {
  for (T* c : world.FindComponents<T>())
    if (ComponentLive(*c)) return c;
  return nullptr;
}

}  // namespace

OrthoCamera CameraComponent::Ortho() const {
  OrthoCamera camera;
  const Vec3 at = GetNode().WorldPosition();
  camera.position = {at.x, at.y};
  camera.orthographicSize = orthographicSize;
  camera.viewport = viewport;
  return camera;
}

void CameraComponent::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<CameraComponent> table{
      Key<CameraComponent>("orthographicSize", &CameraComponent::orthographicSize),
      {"viewport", [](CameraComponent& c, const nlohmann::json& v, LoadContext&) { c.viewport = ReadViewport(v); }},
  };
  ReadPropTable(*this, table, object, context);
  // Checked after the whole table has run; an absent key leaves the default of 5, which passes.
  if (orthographicSize <= 0)
    throw SceneError(fmt::format("key 'orthographicSize': expects a positive size, got {}", orthographicSize));
}

CanvasScaler CanvasScalerComponent::Scaler() const {
  CanvasScaler scaler;
  scaler.referenceWidth = referenceResolution.x;
  scaler.referenceHeight = referenceResolution.y;
  scaler.matchWidthOrHeight = matchWidthOrHeight;
  return scaler;
}

void CanvasScalerComponent::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<CanvasScalerComponent> table{
      Key<CanvasScalerComponent>("referenceResolution", &CanvasScalerComponent::referenceResolution),
      Key<CanvasScalerComponent>("matchWidthOrHeight", &CanvasScalerComponent::matchWidthOrHeight),
  };
  ReadPropTable(*this, table, object, context);
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
    throw SceneError(fmt::format("key 'referenceResolution': expects a positive size, got [{}, {}]",
                                 referenceResolution.x, referenceResolution.y));
}

void ApplySceneView(World& world, Renderer& renderer) {
  if (const CameraComponent* camera = FirstLive<CameraComponent>(world)) renderer.Camera() = camera->Ortho();
  if (const CanvasScalerComponent* scaler = FirstLive<CanvasScalerComponent>(world))
    renderer.Canvas() = scaler->Scaler();
}

}  // namespace engine
