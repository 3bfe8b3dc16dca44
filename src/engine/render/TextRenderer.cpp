#include "engine/render/TextRenderer.h"

#include <cmath>

namespace engine {
namespace {

float PixelsPerSpaceUnit(Renderer& renderer, Space space) {
  const float w = static_cast<float>(renderer.OutputWidth()), h = static_cast<float>(renderer.OutputHeight());
  switch (space) {
    case Space::Screen: return 1;
    case Space::Canvas: return renderer.Canvas().ScaleFactor(w, h);
    case Space::World: return renderer.Camera().PixelsPerUnit(w, h);
  }
  return 1;
}

}  // namespace

TextLayoutResult MeasureText(GlyphCache& glyphs, const TextDraw& draw) {
  if (!draw.face) return {};
  GlyphCache::Metrics metrics(glyphs, *draw.face);
  // The label's alpha is applied over every tag's colour when drawing, so parse it opaque.
  const Rgba8 opaque{draw.color.r, draw.color.g, draw.color.b, 255};
  return LayoutText(ParseRichText(draw.text, opaque, draw.size), draw.layout, metrics);
}

TextLayoutResult DrawText(Renderer& renderer, GlyphCache& glyphs, const TextDraw& draw) {
  TextLayoutResult layout = MeasureText(glyphs, draw);
  if (!draw.face || draw.color.a == 0) return layout;
  // Output pixels per text pixel: glyphs are rasterised at that size so they stay sharp.
  const float zoom = draw.scale * PixelsPerSpaceUnit(renderer, draw.space);
  const float alpha = draw.color.a / 255.0f;
  for (const PlacedGlyph& placed : layout.glyphs) {
    const int pixelSize = std::max(1, static_cast<int>(std::lround(placed.size * zoom)));
    const GlyphCache::Glyph* glyph = glyphs.Get(*draw.face, pixelSize, placed.codePoint);
    if (!glyph || !glyph->texture) continue;
    // Texture size in text pixels.
    const float w = glyph->texture->Width() / zoom * draw.scale, h = glyph->texture->Height() / zoom * draw.scale;
    const float left = draw.origin.x + placed.pen.x * draw.scale;
    const float topFromBox = (placed.pen.y - glyph->ascent / zoom) * draw.scale;
    SpriteDraw sprite;
    sprite.texture = glyph->texture;
    sprite.color = placed.color;
    sprite.color.a = static_cast<std::uint8_t>(std::lround(placed.color.a * alpha));
    sprite.space = draw.space;
    sprite.sort = draw.sort;
    if (draw.space == Space::World) {
      sprite.dest = {left, draw.origin.y - topFromBox - h, w, h};
    } else {
      sprite.dest = {left, draw.origin.y + topFromBox, w, h};
    }
    renderer.Draw(std::move(sprite));
  }
  return layout;
}

}  // namespace engine
