#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/Renderer.h"

namespace engine {

class TextureLibrary;
class GlyphCache;
class FontLibrary;

// What drawing needs beyond the renderer; any of the libraries may be missing (headless tests draw
// plain rectangles and skip glyphs).
struct DrawResources {
  Renderer* renderer = nullptr;
  TextureLibrary* textures = nullptr;
  FontLibrary* fonts = nullptr;
  GlyphCache* glyphs = nullptr;
};

// One draw of one component, prepared by the scene walk.
struct DrawContext {
  explicit DrawContext(DrawResources& r) : resources(r) {}
  DrawResources& resources;
  Space space = Space::World;
  SortKey sort;
  float alpha = 1;            // product of the group alphas above the component
  std::optional<RectF> clip;  // canvas units: a mask above the component
  RectF rect;                 // canvas units: the node's rectangle (canvas draws only)
  Vec2 scale{1, 1};           // the node's accumulated scale (canvas draws only): texts shrink with it

  Renderer& R() const { return *resources.renderer; }
  // Queues a textured quad (or a plain rectangle without a texture), clipped by the mask.
  void Quad(const std::shared_ptr<Texture>& texture, RectF source, RectF dest, Rgba8 color, bool flipX = false,
            bool flipY = false) const;
  // Queues triangles in the context's space, clipped by the mask.
  void Triangles(const std::shared_ptr<Texture>& texture, std::vector<Vertex> vertices, std::vector<int> indices) const;
};

// Anything the scene walk draws. Under a canvas it draws in tree order in canvas units; elsewhere in
// the world, ordered by sorting order.
class Drawable {
 public:
  virtual ~Drawable() = default;
  virtual void Draw(const DrawContext& context) = 0;
  // World draws only: higher draws later (on top).
  virtual int SortingOrder() const { return 0; }
};

Rgba8 ToRgba8(const Color& c, float alpha = 1);

// Inline: the animation module draws through this header without linking the UI module.

inline Rgba8 ToRgba8(const Color& c, float alpha) {
  auto channel = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a * alpha)};
}

inline void DrawContext::Quad(const std::shared_ptr<Texture>& texture, RectF source, RectF dest, Rgba8 color,
                              bool flipX, bool flipY) const {
  if (dest.Empty() || color.a == 0) return;
  if (clip && space == Space::Canvas) {
    // Cut the quad to the mask, moving the texture coordinates with it.
    const float x0 = std::max(dest.x, clip->x), y0 = std::max(dest.y, clip->y);
    const float x1 = std::min(dest.x + dest.w, clip->x + clip->w), y1 = std::min(dest.y + dest.h, clip->y + clip->h);
    if (x1 <= x0 || y1 <= y0) return;
    if (x0 != dest.x || y0 != dest.y || x1 != dest.x + dest.w || y1 != dest.y + dest.h) {
      auto u = [&](float x) {
        float t = (x - dest.x) / dest.w;
        return flipX ? 1 - t : t;
      };
      auto v = [&](float y) {
        float t = (y - dest.y) / dest.h;
        return flipY ? 1 - t : t;
      };
      float su0 = 0, sv0 = 0, su1 = 1, sv1 = 1;
      if (texture && !source.Empty()) {
        su0 = source.x / texture->Width(), sv0 = source.y / texture->Height();
        su1 = (source.x + source.w) / texture->Width(), sv1 = (source.y + source.h) / texture->Height();
      }
      auto mapU = [&](float x) { return su0 + (su1 - su0) * u(x); };
      auto mapV = [&](float y) { return sv0 + (sv1 - sv0) * v(y); };
      std::vector<Vertex> quad{{{x0, y0}, color, {mapU(x0), mapV(y0)}},
                               {{x1, y0}, color, {mapU(x1), mapV(y0)}},
                               {{x1, y1}, color, {mapU(x1), mapV(y1)}},
                               {{x0, y1}, color, {mapU(x0), mapV(y1)}}};
      Triangles(texture, std::move(quad), {0, 1, 2, 0, 2, 3});
      return;
    }
  }
  if (!texture) {
    RectDraw rect;
    rect.rect = dest;
    rect.color = color;
    rect.space = space;
    rect.sort = sort;
    R().Draw(rect);
    return;
  }
  SpriteDraw sprite;
  sprite.texture = texture;
  sprite.source = source;
  sprite.dest = dest;
  sprite.color = color;
  sprite.flipX = flipX;
  sprite.flipY = flipY;
  sprite.space = space;
  sprite.sort = sort;
  R().Draw(std::move(sprite));
}

inline void DrawContext::Triangles(const std::shared_ptr<Texture>& texture, std::vector<Vertex> vertices,
                                   std::vector<int> indices) const {
  GeometryDraw draw;
  draw.texture = texture;
  draw.vertices = std::move(vertices);
  draw.indices = std::move(indices);
  draw.space = space;
  draw.sort = sort;
  if (clip && space == Space::Canvas) draw.clip = R().ToScreen(*clip, Space::Canvas);
  R().Draw(std::move(draw));
}

}  // namespace engine
