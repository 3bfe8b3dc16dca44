#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>

#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

// Rendered glyphs by face, pixel size and code point, as textures of one renderer. Glyphs are
// white with coverage in alpha; draws tint them.
class GlyphCache {
 public:
  struct Glyph {
    std::shared_ptr<Texture> texture;  // none for blank glyphs (spaces)
    float advance = 0;
    float ascent = 0;  // of the font: the texture's top is this far above the baseline
  };

  GlyphCache(Renderer& renderer, FontLibrary& fonts);

  // Distinct for every cache made in the process: glyph pointers kept elsewhere name the cache
  // they came from. A glyph's address stays the same as long as its cache lives.
  std::uint64_t Id() const { return id_; }

  const Glyph* Get(const FontFace& face, int size, char32_t codePoint);
  float Ascent(const FontFace& face, int size);
  float LineHeight(const FontFace& face, int size);
  std::size_t Size() const { return glyphs_.size(); }

  // Layout metrics of one face from this cache.
  class Metrics : public GlyphMetricsSource {
   public:
    Metrics(GlyphCache& cache, const FontFace& face) : cache_(cache), face_(face) {}
    float Advance(char32_t codePoint, int size) override;
    float Ascent(int size) override { return cache_.Ascent(face_, size); }
    float LineHeight(int size) override { return cache_.LineHeight(face_, size); }

   private:
    GlyphCache& cache_;
    const FontFace& face_;
  };

 private:
  using Key = std::tuple<std::string, long, int, char32_t>;
  Renderer& renderer_;
  FontLibrary& fonts_;
  std::uint64_t id_;
  std::map<Key, Glyph> glyphs_;
};

}  // namespace engine
