/*
 * Draws rich-text labels as sprites. A cache parses the text and lays it out in text pixels, then
 * finds the glyphs at their output size, and each glyph that has a texture is queued, outline
 * copies first. Layout must run before Glyphs, which walks whatever result the last layout left.
 */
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

// The label's alpha is applied over every tag's colour when drawing, so it is parsed opaque.
Rgba8 ParseColor(const TextDraw& draw) { return {draw.color.r, draw.color.g, draw.color.b, 255}; }

}  // namespace

// Needs a face. Faces are compared by file and index, so another FontFace object with the same
// values still matches. A different glyph cache does not, which also drops the glyph pointers
// obtained from the old one.
bool TextLayoutCache::Matches(const GlyphCache& glyphs, const TextDraw& draw) const {
  return valid_ && glyphCache_ == glyphs.Id() && size_ == draw.size && color_ == ParseColor(draw) &&
         options_ == draw.layout && faceIndex_ == draw.face->index && faceFile_ == draw.face->file &&
         text_ == draw.text;
}

const TextLayoutResult& TextLayoutCache::Layout(GlyphCache& glyphs, const TextDraw& draw) {
  // Without a face the result is emptied, so a label that loses its font measures zero instead of
  // keeping its old size.
  if (!draw.face) {
    valid_ = false;
    result_ = {};
    glyphs_.clear();
    return result_;
  }
  if (Matches(glyphs, draw)) return result_;
  GlyphCache::Metrics metrics(glyphs, *draw.face);
  result_ = LayoutText(ParseRichText(draw.text, ParseColor(draw), draw.size), draw.layout, metrics);
  ++layouts_;
  valid_ = true;
  glyphCache_ = glyphs.Id();
  text_ = draw.text;
  faceFile_ = draw.face->file;
  faceIndex_ = draw.face->index;
  size_ = draw.size;
  color_ = ParseColor(draw);
  options_ = draw.layout;
  // A new layout can have as many glyphs as the old one at the same zoom, so the zoom is reset as
  // well to make Glyphs look them up again.
  zoom_ = 0;
  glyphs_.clear();
  return result_;
}

const std::vector<const GlyphCache::Glyph*>& TextLayoutCache::Glyphs(GlyphCache& glyphs, const FontFace& face,
                                                                     float zoom) {
  if (zoom_ == zoom && glyphs_.size() == result_.glyphs.size()) return glyphs_;
  glyphs_.clear();
  for (const PlacedGlyph& placed : result_.glyphs) {
    // Size 32 at a zoom of 1.5 asks for 48 pixels; the floor of 1 keeps a tiny label from asking
    // for size 0.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(placed.size * zoom)));
    // Null results are stored too, so that index i means the same glyph here and in the layout.
    glyphs_.push_back(glyphs.Get(face, pixelSize, placed.codePoint));
  }
  zoom_ = zoom;
  return glyphs_;
}

TextLayoutResult MeasureText(GlyphCache& glyphs, const TextDraw& draw) {
  TextLayoutCache once;
  return once.Layout(glyphs, draw);
}

// The layout is returned by value because the cache holding it ends with this call.
TextLayoutResult DrawText(Renderer& renderer, GlyphCache& glyphs, const TextDraw& draw) {
  TextLayoutCache once;
  return DrawText(renderer, glyphs, draw, once);
}

const TextLayoutResult& DrawText(Renderer& renderer, GlyphCache& glyphs, const TextDraw& draw, TextLayoutCache& cache) {
  const TextLayoutResult& layout = cache.Layout(glyphs, draw);
  // An invisible label is still laid out, so the caller gets its size, but no glyphs are looked
  // up.
  if (!draw.face || draw.color.a == 0) return layout;
  // Output pixels per text pixel: glyphs are rasterised at that size so they stay sharp.
  const float zoom = draw.scale * PixelsPerSpaceUnit(renderer, draw.space);
  // With a scale of 0.01 and 200 output pixels per world unit the zoom is 2: size 32 is fetched at
  // 64, and dividing by zoom below brings texture measures back to text pixels.
  const std::vector<const GlyphCache::Glyph*>& found = cache.Glyphs(glyphs, *draw.face, zoom);
  const float alpha = draw.color.a / 255.0f;
  // Glyph textures are white: one texture serves the edge (tinted, shifted) and the glyph itself.
  const auto drawGlyphs = [&](Vec2 shift, const Rgba8* tint) {
    for (std::size_t i = 0; i < layout.glyphs.size(); ++i) {
      const PlacedGlyph& placed = layout.glyphs[i];
      const GlyphCache::Glyph* glyph = found[i];
      if (!glyph || !glyph->texture) continue;
      // Texture size in text pixels.
      const float w = glyph->texture->Width() / zoom * draw.scale, h = glyph->texture->Height() / zoom * draw.scale;
      const float left = draw.origin.x + (placed.pen.x + shift.x) * draw.scale;
      const float topFromBox = (placed.pen.y + shift.y - glyph->ascent / zoom) * draw.scale;
      SpriteDraw sprite;
      sprite.texture = glyph->texture;
      const Rgba8 colour = tint ? *tint : placed.color;
      sprite.color = colour;
      // Both alphas multiply: an outline alpha of 200 under a label alpha of 51 gives 40.
      sprite.color.a = static_cast<std::uint8_t>(std::lround(colour.a * alpha));
      sprite.space = draw.space;
      sprite.sort = draw.sort;
      // World y grows upwards, so the distance down from the box top is subtracted, and h as well
      // to reach the lower edge.
      if (draw.space == Space::World) {
        sprite.dest = {left, draw.origin.y - topFromBox - h, w, h};
      } else {
        sprite.dest = {left, draw.origin.y + topFromBox, w, h};
      }
      renderer.Draw(std::move(sprite));
    }
  };
  if (draw.outline.a > 0 && draw.outlineWidth > 0) {
    // Eight shifted copies under the text (the queue keeps submission order within a sort key).
    const float d = draw.outlineWidth, e = d * 0.7071f;
    // The diagonal step is d divided by the square root of 2, which puts all eight copies equally
    // far out: 1.414 each way for a width of 2.
    for (const Vec2 shift :
         {Vec2{-d, 0}, Vec2{d, 0}, Vec2{0, -d}, Vec2{0, d}, Vec2{-e, -e}, Vec2{e, -e}, Vec2{-e, e}, Vec2{e, e}})
      drawGlyphs(shift, &draw.outline);
  }
  drawGlyphs({0, 0}, nullptr);
  return layout;
}

}  // namespace engine
