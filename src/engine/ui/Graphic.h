#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/UiProps.h"

namespace engine {

class Selectable;

// A widget that draws on the canvas with a colour: images and texts. Colour fades drive it.
class Graphic : public Component, public Tintable, public Drawable {
 public:
  Color color;
  bool raycastTarget = true;

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }

  // The colour it draws with: its own, times the tint of the selectable that drives it, times the
  // group alphas above it.
  Rgba8 DrawColor(const DrawContext& context) const;
  Color TintedColor() const;
  void SetTintSource(Selectable* source);
  // Whether the pointer at this canvas point hits it (its rectangle by default).
  virtual bool HitTest(Vec2 canvasPoint, const RectF& rect) const { return rect.Contains(canvasPoint); }

  static const PropTable<Graphic>& Props();

 private:
  Handle<Selectable> tintSource_;
};

}  // namespace engine
