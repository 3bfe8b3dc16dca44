/*
 * Works out the colour a widget draws with, reading the selectable's tint at each call, so a tint
 * change needs no refresh here.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Selectable.h"

namespace engine {

const PropTable<Graphic>& Graphic::Props() {
  static const PropTable<Graphic> table{
      Key<Graphic>("color", &Graphic::color),
      Key<Graphic>("raycastTarget", &Graphic::raycastTarget),
  };
  return table;
}

void Graphic::SetTintSource(Selectable* source) { tintSource_ = Handle<Selectable>(source); }

Color Graphic::TintedColor() const {
  Color c = color;
  // With no live source the own colour stands; red 0.5 under a tint of 0.5 gives 0.25.
  if (const Selectable* s = tintSource_.Get()) {
    const Color t = s->CurrentTint();
    c = {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
  }
  return c;
}

Rgba8 Graphic::DrawColor(const DrawContext& context) const { return ToRgba8(TintedColor(), context.alpha); }

}  // namespace engine
