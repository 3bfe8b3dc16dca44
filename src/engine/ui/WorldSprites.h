#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Drawable.h"
#include "engine/ui/UiProps.h"

namespace engine {

// A sprite on the stage, centred on its node, in world units (pixels / pixelsPerUnit, times the
// node's scale). Without a texture it draws a plain rectangle of `size`.
class SpriteRenderer : public Component, public Tintable, public Drawable {
 public:
  std::string sprite;
  Color color;
  bool flipX = false, flipY = false;
  int sortingOrder = 0;
  float pixelsPerUnit = 100;
  Vec2 size{1, 1};  // world units when there is no texture

  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  int SortingOrder() const override { return sortingOrder; }
  // World rectangle (x, y the bottom-left corner).
  RectF WorldBounds(const DrawResources* resources) const;

  void Draw(const DrawContext& context) override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
};

// A rich text on the stage, centred on its node; `pixelsPerUnit` text pixels make one world unit.
class WorldText : public Component, public Tintable, public Drawable {
 public:
  std::string text;
  std::string font = "font/cn/huiwenmingchao SDF";
  int fontSize = 32;
  Color color;
  int sortingOrder = 0;
  float pixelsPerUnit = 100;
  float width = 0;  // text pixels; 0 keeps each paragraph on one line
  // Text pixels; with a width, the size steps down (to a third of fontSize at least) until the
  // wrapped lines fit this height and no word is wider than the width. 0 keeps fontSize.
  float height = 0;
  HAlign hAlign = HAlign::Center;

  void SetText(std::string t) { text = std::move(t); }
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  int SortingOrder() const override { return sortingOrder; }

  void Draw(const DrawContext& context) override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
  // The layout kept from the last draw.
  const TextLayoutCache& LayoutCache() const { return layout_; }
  // The size the last draw used: fontSize, or less where the box made it shrink.
  int DrawnSize() const { return fitted_.size ? fitted_.size : fontSize; }

 private:
  int FitSize(GlyphCache& glyphs, TextDraw draw);

  TextLayoutCache layout_;
  // The last fit, kept until the text, its face, size or box change.
  struct Fit {
    std::string text;
    const void* face = nullptr;
    int fontSize = 0;
    float width = 0, height = 0;
    int size = 0;
  } fitted_;
};

// Makes a stage object take the pointer: a world rectangle centred on the node (plus offset); with
// no size of its own it takes the bounds of the node's sprite.
class PointerArea : public Component {
 public:
  Vec2 size{0, 0};
  Vec2 offset{0, 0};
  int order = 0;  // higher is on top; the sprite's sorting order when it has a sprite

  bool Contains(Vec2 world, const DrawResources* resources = nullptr) const;
  int Order() const;
  RectF WorldRect(const DrawResources* resources = nullptr) const;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;
};

}  // namespace engine
