/*
 * Enters the UI component types in the type registry, each under a name and with a base type. The
 * name is the one a scene file gives as "type" and need not match the class: UiImage is "Image"
 * and CameraComponent is "Camera". Renaming a class is therefore harmless to scenes, while
 * changing a string here is not. Bases stand above the types that build on them; keep that order
 * when adding one.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneCamera.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WorldSprites.h"

namespace engine {

void RegisterUiTypes() {
  auto& r = TypeRegistry::Instance();
  r.Register<RectTransform, Component>("RectTransform");
  r.Register<Canvas, Component>("Canvas");
  r.Register<CanvasGroup, Component>("CanvasGroup");
  r.Register<Mask, Component>("Mask");
  r.Register<Graphic, Component>("Graphic");
  r.Register<UiImage, Graphic>("Image");
  r.Register<UiText, Graphic>("Text");
  r.Register<Selectable, Component>("Selectable");
  r.Register<Button, Selectable>("Button");
  r.Register<Toggle, Selectable>("Toggle");
  r.Register<ToggleGroup, Component>("ToggleGroup");
  r.Register<Slider, Selectable>("Slider");
  r.Register<Dropdown, Selectable>("Dropdown");
  // LayoutGroup is abstract and serves here as the base of the groups below. The row and column
  // types name it directly, so LinearLayoutGroup, which lies between them in C++, has no entry.
  r.Register<LayoutGroup, Component>("LayoutGroup");
  r.Register<HorizontalLayoutGroup, LayoutGroup>("HorizontalLayoutGroup");
  r.Register<VerticalLayoutGroup, LayoutGroup>("VerticalLayoutGroup");
  r.Register<GridLayoutGroup, LayoutGroup>("GridLayoutGroup");
  r.Register<ContentSizeFitter, Component>("ContentSizeFitter");
  r.Register<ScrollRect, Component>("ScrollRect");
  r.Register<EventTrigger, Component>("EventTrigger");
  r.Register<SpriteRenderer, Component>("SpriteRenderer");
  r.Register<WorldText, Component>("WorldText");
  r.Register<PointerArea, Component>("PointerArea");
  r.Register<CameraComponent, Component>("Camera");
  r.Register<CanvasScalerComponent, Component>("CanvasScaler");
}

}  // namespace engine
