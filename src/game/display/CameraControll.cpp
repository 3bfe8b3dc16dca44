/*
 * Fits a camera's viewport and a canvas's match value to the current screen, and registers the
 * types involved by name. Each fit runs from Start and writes its result back into the component,
 * so a later change of screen size is not picked up by itself.
 */
#include "game/display/CameraControll.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/SceneCamera.h"
#include "game/display/SetResolution.h"
#include "game/display/TempItem.h"

void CameraControll::Start() { AdjustCameraForAspect(); }

void CameraControll::AdjustCameraForAspect() {
  auto* camera = GetNode().GetComponent<engine::CameraComponent>();
  if (!camera) {
    engine::Log::Error("No Camera component found!");
    return;
  }
  const engine::Screen* screen = engine::Screen::Current();
  if (!screen) return;
  // The present viewport is an input as well as the result, so a second call starts from the
  // already fitted one.
  camera->viewport = engine::FitViewport(camera->viewport, screen->Width(), screen->Height(), targetAspect);
}

void CameraControll::Bind(engine::Binder<CameraControll>& b) { b.Field("targetAspect", &CameraControll::targetAspect); }

void UICanvasScaler::Start() {
  const engine::Screen* screen = engine::Screen::Current();
  // With no scaler bound or no screen, the match value stays as it was and nothing is logged.
  if (!canvasScaler || !screen) return;
  canvasScaler->matchWidthOrHeight =
      engine::FitCanvasMatch(canvasScaler->matchWidthOrHeight, screen->Width(), screen->Height());
}

void UICanvasScaler::Bind(engine::Binder<UICanvasScaler>& b) { b.Field("canvasScaler", &UICanvasScaler::canvasScaler); }

void RegisterScreenFitTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<CameraControll, engine::Behaviour>("CameraControll");
  registry.Register<UICanvasScaler, engine::Behaviour>("UICanvasScaler");
  registry.Register<SetResolution, engine::Behaviour>("SetResolution");
  registry.Register<TempItem, engine::Behaviour>("TempItem");
}
