/*
 * Rasterises glyphs on first request and keeps them for later lookups. Get opens the font,
 * measures the glyph, uploads its picture through the renderer and stores the result in a map.
 * Metrics forwards layout queries here, so measuring text also fills the cache.
 */
#include "engine/render/GlyphCache.h"

#include <SDL_ttf.h>

#include <atomic>

namespace engine {

GlyphCache::GlyphCache(Renderer& renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {
  static std::atomic<std::uint64_t> made{0};
  id_ = ++made;
}

const GlyphCache::Glyph* GlyphCache::Get(const FontFace& face, int size, char32_t codePoint) {
  Key key{face.file, face.index, size, codePoint};
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  TTF_Font* font = fonts_.Open(face, size);
  // A font that does not open leaves no entry behind, so the next Get tries again.
  if (!font) return nullptr;
  Glyph glyph;
  glyph.ascent = static_cast<float>(TTF_FontAscent(font));
  int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
  if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) == 0) {
    glyph.advance = static_cast<float>(advance);
  }
  // If the metrics call failed, the box is still 0 by 0: no texture is made and the glyph is
  // cached with advance 0.
  if (maxX > minX && maxY > minY) {
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (auto image = ImageFromSurface(surface)) glyph.texture = renderer_.CreateTexture(*image);
  }
  // Map nodes do not move on insertion, so pointers returned earlier stay valid.
  return &glyphs_.emplace(key, std::move(glyph)).first->second;
}

float GlyphCache::Ascent(const FontFace& face, int size) {
  TTF_Font* font = fonts_.Open(face, size);
  return font ? static_cast<float>(TTF_FontAscent(font)) : 0;
}

float GlyphCache::LineHeight(const FontFace& face, int size) {
  TTF_Font* font = fonts_.Open(face, size);
  return font ? static_cast<float>(TTF_FontHeight(font)) : 0;
}

float GlyphCache::Metrics::Advance(char32_t codePoint, int size) {
  const Glyph* glyph = cache_.Get(face_, size, codePoint);
  return glyph ? glyph->advance : 0;
}

}  // namespace engine
