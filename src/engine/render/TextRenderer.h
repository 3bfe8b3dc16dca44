#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlyphCache.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

// One rich-text label. Layout works in text pixels (the font size); `scale` turns text pixels into
// units of the space (1 on the screen and the canvas, e.g. 0.01 in the world), and glyphs are
// rasterised at the size they finally have on the output.
struct TextDraw {
  std::string text;
  const FontFace* face = nullptr;
  int size = 32;
  Rgba8 color = Rgba8::White();  // the text's colour outside colour tags; its alpha fades every tag
  // An edge drawn under every glyph, outlineWidth text pixels wide, so the text reads on any ground;
  // none while its alpha or width is 0. The text's alpha fades it too.
  Rgba8 outline{0, 0, 0, 0};
  float outlineWidth = 0;
  TextLayoutOptions layout;
  Vec2 origin;  // the box's top-left corner in the space
  float scale = 1;
  Space space = Space::Screen;
  SortKey sort;
};

// A label's layout kept across frames: parsing and laying out happen again only when the text, the
// face, the size, the colour outside tags or the box change, and the glyphs are looked up again
// only when the label's size on the output changes too. Fades (alpha), moves and order are free.
class TextLayoutCache {
 public:
  const TextLayoutResult& Layout(GlyphCache& glyphs, const TextDraw& draw);
  // The glyph of every placed glyph of the current layout at an output size (pixels per text pixel).
  const std::vector<const GlyphCache::Glyph*>& Glyphs(GlyphCache& glyphs, const FontFace& face, float zoom);
  // How many times it has laid the text out.
  int LayoutCount() const { return layouts_; }

 private:
  bool Matches(const GlyphCache& glyphs, const TextDraw& draw) const;

  bool valid_ = false;
  std::uint64_t glyphCache_ = 0;
  std::string text_, faceFile_;
  long faceIndex_ = 0;
  int size_ = 0;
  Rgba8 color_;
  TextLayoutOptions options_;
  TextLayoutResult result_;
  int layouts_ = 0;
  float zoom_ = 0;  // of glyphs_; 0 when they are not looked up
  std::vector<const GlyphCache::Glyph*> glyphs_;
};

// Lays the label out, queues one sprite per glyph and gives back the layout (in text pixels).
TextLayoutResult DrawText(Renderer& renderer, GlyphCache& glyphs, const TextDraw& draw);
// The same with the layout kept in a cache that the label owns.
const TextLayoutResult& DrawText(Renderer& renderer, GlyphCache& glyphs, const TextDraw& draw, TextLayoutCache& cache);

// The layout alone, for size-to-content boxes that need no drawing.
TextLayoutResult MeasureText(GlyphCache& glyphs, const TextDraw& draw);

}  // namespace engine
