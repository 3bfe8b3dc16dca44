#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class CanvasScalerComponent;
}  // namespace engine

// Letter- or pillar-boxes its node's camera to the target aspect, once when the scene starts.
class CameraControll : public engine::Behaviour {
 public:
  float targetAspect = 16.0f / 9.0f;

  void Start() override;
  void AdjustCameraForAspect();

  static void Bind(engine::Binder<CameraControll>& b);
};

// Tells its canvas to match height on screens wider than 16:9, width otherwise, once at scene start.
class UICanvasScaler : public engine::Behaviour {
 public:
  engine::Handle<engine::CanvasScalerComponent> canvasScaler;

  void Start() override;

  static void Bind(engine::Binder<UICanvasScaler>& b);
};

// Registers the settings page and the two fits by name.
void RegisterScreenFitTypes();
