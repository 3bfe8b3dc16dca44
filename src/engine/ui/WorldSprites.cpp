/*
 * Draws sprites and text placed in the world, and answers whether a world point falls on a pointer
 * rectangle. Scene data passes through a static property table into plain fields, and each draw or
 * hit test then reads the node's position and scale afresh, so a moved node needs no notice. Text
 * alone keeps state between draws: its layout and the last size that fitted its box. A pointer
 * area without a size or order of its own borrows them from the sprite on the same node, so what
 * is seen and what is hit agree.
 */
#include "engine/ui/WorldSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/UiText.h"

namespace engine {

void SpriteRenderer::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<SpriteRenderer> table{
      ResourceKey<SpriteRenderer>("sprite", &SpriteRenderer::sprite, ResourceKind::Sprite),
      Key<SpriteRenderer>("color", &SpriteRenderer::color),
      Key<SpriteRenderer>("flipX", &SpriteRenderer::flipX),
      Key<SpriteRenderer>("flipY", &SpriteRenderer::flipY),
      Key<SpriteRenderer>("sortingOrder", &SpriteRenderer::sortingOrder),
      Key<SpriteRenderer>("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit),
      Key<SpriteRenderer>("size", &SpriteRenderer::size),
  };
  ReadPropTable(*this, table, object, context);
  // The value divides texture pixels in WorldBounds, so zero would give an endless rectangle and a
  // negative value one with negative sides.
  if (pixelsPerUnit <= 0)
    throw SceneError(fmt::format("key 'pixelsPerUnit': expects more than 0, got {}", pixelsPerUnit));
}

RectF SpriteRenderer::WorldBounds(const DrawResources* resources) const {
  Vec2 s = size;
  // A texture found here replaces `size`: 200 x 100 pixels at 100 pixels per unit become 2 x 1
  // world units.
  if (resources && resources->textures && !sprite.empty())
    if (auto t = resources->textures->Get(sprite)) s = {t->Width() / pixelsPerUnit, t->Height() / pixelsPerUnit};
  const Vec3 scale = GetNode().WorldScale();
  const Vec3 p = GetNode().WorldPosition();
  // The sign of the scale only mirrors, so it is dropped here to keep width and height positive;
  // Draw turns it into a flip.
  const float w = s.x * std::fabs(scale.x), h = s.y * std::fabs(scale.y);
  return {p.x - w / 2, p.y - h / 2, w, h};
}

void SpriteRenderer::Draw(const DrawContext& context) {
  std::shared_ptr<Texture> texture;
  if (context.resources.textures && !sprite.empty()) texture = context.resources.textures->Get(sprite);
  // A flip and a negative scale on the same axis cancel out, hence the != in the call below.
  const Vec3 scale = GetNode().WorldScale();
  // A negative scale mirrors, as flipping does.
  context.Quad(texture, {}, WorldBounds(&context.resources), ToRgba8(color, context.alpha), flipX != (scale.x < 0),
               flipY != (scale.y < 0));
}

void WorldText::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<WorldText> table{
      Key<WorldText>("text", &WorldText::text),
      Key<WorldText>("font", &WorldText::font),
      Key<WorldText>("fontSize", &WorldText::fontSize),
      Key<WorldText>("color", &WorldText::color),
      Key<WorldText>("sortingOrder", &WorldText::sortingOrder),
      Key<WorldText>("pixelsPerUnit", &WorldText::pixelsPerUnit),
      Key<WorldText>("width", &WorldText::width),
      Key<WorldText>("height", &WorldText::height),
      {"alignment",
       [](WorldText& t, const nlohmann::json& v, LoadContext&) {
         // The text is centred on its node vertically, so only the horizontal half of the
         // alignment is kept.
         VAlign unused;
         ReadTextAlignment(v, t.hAlign, unused);
       }},
  };
  ReadPropTable(*this, table, object, context);
  if (pixelsPerUnit <= 0)
    throw SceneError(fmt::format("key 'pixelsPerUnit': expects more than 0, got {}", pixelsPerUnit));
  if (fontSize <= 0) throw SceneError(fmt::format("key 'fontSize': expects a positive size, got {}", fontSize));
}

void WorldText::Draw(const DrawContext& context) {
  if (!context.resources.fonts || !context.resources.glyphs || text.empty()) return;
  auto face = context.resources.fonts->Face(font);
  if (!face) return;
  TextDraw draw;
  draw.text = text;
  draw.face = face.get();
  draw.size = fontSize;
  draw.color = ToRgba8(color, context.alpha);
  draw.layout.boxWidth = width;
  draw.layout.wrap = width > 0;
  draw.layout.hAlign = hAlign;
  // Clearing the kept size makes DrawnSize report fontSize again once the box is gone.
  if (width > 0 && height > 0) draw.size = FitSize(*context.resources.glyphs, draw);
  else fitted_.size = 0;
  // World units per text pixel: 100 pixels per unit and a scale of 1.5 give 0.015. Only the x
  // scale counts, so letters keep their proportions.
  draw.scale = 1 / pixelsPerUnit * std::fabs(GetNode().WorldScale().x);
  draw.space = Space::World;
  draw.sort = context.sort;
  // Without a width the box is the text's own width, which centres it as the layout already does.
  const TextLayoutResult& layout = layout_.Layout(*context.resources.glyphs, draw);
  const float boxW = width > 0 ? width : layout.contentWidth;
  const Vec3 p = GetNode().WorldPosition();
  // The origin is the top left corner of the box: 400 x 60 text pixels at scale 0.01 around (0, 0)
  // start at (-2, 0.3).
  draw.origin = {p.x - boxW * draw.scale / 2, p.y + layout.contentHeight * draw.scale / 2};
  DrawText(context.R(), *context.resources.glyphs, draw, layout_);
}

int WorldText::FitSize(GlyphCache& glyphs, TextDraw draw) {
  if (fitted_.size && fitted_.text == text && fitted_.face == draw.face && fitted_.fontSize == fontSize &&
      fitted_.width == width && fitted_.height == height)
    return fitted_.size;
  // With fontSize 32 the floor is 10: sizes 32 down to 11 are measured, and 10 is taken unmeasured
  // when none of them fits. The max keeps sizes 1 and 2 from giving a floor of 0.
  const int smallest = std::max(1, fontSize / 3);
  int size = fontSize;
  for (; size > smallest; --size) {
    draw.size = size;
    const TextLayoutResult layout = MeasureText(glyphs, draw);
    if (layout.contentHeight <= height && layout.contentWidth <= width + 0.5f) break;
  }
  fitted_ = {text, draw.face, fontSize, width, height, size};
  return size;
}

void PointerArea::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<PointerArea> table{
      Key<PointerArea>("size", &PointerArea::size),
      Key<PointerArea>("offset", &PointerArea::offset),
      Key<PointerArea>("order", &PointerArea::order),
  };
  ReadPropTable(*this, table, object, context);
}

RectF PointerArea::WorldRect(const DrawResources* resources) const {
  const Vec3 scale = GetNode().WorldScale();
  const Vec3 p = GetNode().WorldPosition();
  // One side of zero or less is enough to fall back on the sprite, whose bounds are already
  // centred and scaled; only the offset is added.
  if (size.x <= 0 || size.y <= 0) {
    if (const auto* sprite = GetNode().GetComponent<SpriteRenderer>()) {
      RectF r = sprite->WorldBounds(resources);
      r.x += offset.x * scale.x;
      r.y += offset.y * scale.y;
      return r;
    }
  }
  const float w = size.x * std::fabs(scale.x), h = size.y * std::fabs(scale.y);
  return {p.x + offset.x * scale.x - w / 2, p.y + offset.y * scale.y - h / 2, w, h};
}

bool PointerArea::Contains(Vec2 world, const DrawResources* resources) const {
  const RectF r = WorldRect(resources);
  return world.x >= r.x && world.x <= r.x + r.w && world.y >= r.y && world.y <= r.y + r.h;
}

int PointerArea::Order() const {
  // Zero means unset, so an explicit 0 still yields to the sprite's sorting order.
  if (order != 0) return order;
  const auto* sprite = GetNode().GetComponent<SpriteRenderer>();
  return sprite ? sprite->sortingOrder : 0;
}

}  // namespace engine
