#pragma once

#include <memory>
#include <string>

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
  TextLayoutOptions layout;
  Vec2 origin;  // the box's top-left corner in the space
  float scale = 1;
  Space space = Space::Screen;
  SortKey sort;
};

// Lays the label out, queues one sprite per glyph and gives back the layout (in text pixels).
TextLayoutResult DrawText(Renderer& renderer, GlyphCache& glyphs, const TextDraw& draw);

// The layout alone, for size-to-content boxes that need no drawing.
TextLayoutResult MeasureText(GlyphCache& glyphs, const TextDraw& draw);

}  // namespace engine
