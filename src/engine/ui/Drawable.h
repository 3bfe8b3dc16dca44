#pragma once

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
  float alpha = 1;              // product of the group alphas above the component
  std::optional<RectF> clip;    // canvas units: a mask above the component
  RectF rect;                   // canvas units: the node's rectangle (canvas draws only)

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

}  // namespace engine
