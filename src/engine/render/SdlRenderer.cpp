/*
 * Draws the renderer's pixel-space commands with SDL, either into a window or into a memory
 * surface. The two factories build the SDL renderer and hand it to the private constructor, which
 * decides whether flipped sprites go through cached mirrored textures. Sprites and geometry set
 * the texture's colour and alpha mod before drawing, and rectangles and lines set the draw colour,
 * so no hook relies on state left by an earlier one. Textures passed to the hooks must be
 * SdlTexture objects, because they are cast without a check.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace engine {

SdlTexture::~SdlTexture() {
  // Slots stay null until a flip of that kind was drawn, so many textures have nothing to free
  // here.
  for (SDL_Texture* m : mirrored_)
    if (m) SDL_DestroyTexture(m);
  if (texture_) SDL_DestroyTexture(texture_);
}

namespace {

// Sets the mod only when it differs from what the texture has, so that plain draws of plain
// textures (white and opaque) make no mod calls at all. The texture is asked, not remembered:
// code drawing through SDL directly may change it.
void SetMod(SDL_Texture* texture, Rgba8 wanted) {
  // Plain white is assumed if SDL cannot report the current values.
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(texture, &a);
  if (r != wanted.r || g != wanted.g || b != wanted.b) SDL_SetTextureColorMod(texture, wanted.r, wanted.g, wanted.b);
  if (a != wanted.a) SDL_SetTextureAlphaMod(texture, wanted.a);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
  SDL_RendererInfo info;
  // Mirrors are drawn by rendering into a texture, so a software renderer without render target
  // support has to flip per draw.
  keepsMirrors_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0 &&
                  SDL_RenderTargetSupported(renderer_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool software, std::string* error) {
  const Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  // A caller that asked for acceleration still gets a renderer when only the software one can be
  // created.
  if (!renderer && !software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
  // Applies to filled rectangles and lines, whose alpha SDL ignores by default. Textures carry
  // their own blend mode.
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height, std::string* error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    if (error) *error = std::string("cannot create a surface: ") + SDL_GetError();
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    if (error) *error = std::string("cannot create the software renderer: ") + SDL_GetError();
    // Nothing owns the surface yet at this point. After success the SdlRenderer does, since the
    // software renderer keeps drawing into it.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::~SdlRenderer() {
  // The renderer goes first because an offscreen one draws into the surface. For a window surface_
  // is null.
  SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

int SdlRenderer::OutputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlRenderer::OutputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(const Image& image) {
  // An image without pixels gives no texture, and Renderer::Draw then drops sprites that use the
  // null result.
  if (image.Empty()) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
  // Set explicitly so that the image's alpha takes effect when it is drawn.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_shared<SdlTexture>(texture, image.width, image.height);
}

Image SdlRenderer::Screenshot() {
  Image image;
  image.width = OutputWidth();
  image.height = OutputHeight();
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  // The buffer is packed, so its pitch is width * 4. A failed read returns an empty image rather
  // than a black one.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4) != 0) {
    return {};
  }
  return image;
}

void SdlRenderer::BackendClear(Rgba8 c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::BackendClip(const std::optional<RectF>& pixels) {
  if (!pixels) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Position and size are rounded separately: x 10.4 and w 20.5 become 10 and 21.
  SDL_Rect rect{static_cast<int>(std::lround(pixels->x)), static_cast<int>(std::lround(pixels->y)),
                static_cast<int>(std::lround(pixels->w)), static_cast<int>(std::lround(pixels->h))};
  SDL_RenderSetClipRect(renderer_, &rect);
}

SDL_Texture* SdlRenderer::Mirrored(const SdlTexture& texture, int flip) {
  const int index = flip == SDL_FLIP_HORIZONTAL ? 0 : flip == SDL_FLIP_VERTICAL ? 1 : 2;
  // A reference to the cache slot, so the assignment to m further down fills the cache. The slots
  // are mutable because draws see the texture as const.
  SDL_Texture*& m = texture.mirrored_[index];
  if (!m && !texture.mirrorFailed_[index]) {
    // Drawn once into a target of the same format: no blending, no mod, so the pixels are moved
    // exactly as a mirrored copy would move them.
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_QueryTexture(texture.texture_, &format, nullptr, &w, &h);
    SDL_Texture* made = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    // This runs in the middle of a frame, so the current target is remembered and put back before
    // the sprite itself is drawn.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture.texture_, &blend);
    bool ok = made && SDL_SetRenderTarget(renderer_, made) == 0;
    if (ok) {
      // The source may still hold the tint of its last draw, which would be baked into the copy.
      // It need not be restored, since sprite and geometry draws set the mod themselves.
      SetMod(texture.texture_, Rgba8::White());
      // With blending on, the pixels would mix with the new target's undefined contents instead of
      // replacing them.
      SDL_SetTextureBlendMode(texture.texture_, SDL_BLENDMODE_NONE);
      ok = SDL_RenderCopyEx(renderer_, texture.texture_, nullptr, nullptr, 0, nullptr,
                            static_cast<SDL_RendererFlip>(flip)) == 0;
      SDL_SetTextureBlendMode(texture.texture_, blend);
      SDL_SetRenderTarget(renderer_, previous);
    }
    if (ok) {
      // The copy has to blend like its source, or flipped sprites would look different from
      // unflipped ones.
      SDL_SetTextureBlendMode(made, blend);
      m = made;
    } else {
      if (made) SDL_DestroyTexture(made);
      texture.mirrorFailed_[index] = true;  // mirror per draw from now on
    }
  }
  return m;
}

void SdlRenderer::BackendSprite(const Texture& texture, const RectF& source, const RectF& dest, Rgba8 color, bool flipX,
                                bool flipY, float rotationDegrees) {
  const auto& sdl = static_cast<const SdlTexture&>(texture);
  SDL_Texture* native = sdl.Get();
  // Texel coordinates are cut to whole numbers, as SDL takes an integer source rectangle.
  SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
               static_cast<int>(source.h)};
  const SDL_FRect dst{dest.x, dest.y, dest.w, dest.h};
  int flip = SDL_FLIP_NONE;
  if (flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (flipY) flip |= SDL_FLIP_VERTICAL;
  if (flip != SDL_FLIP_NONE && keepsMirrors_) {
    if (SDL_Texture* mirrored = Mirrored(sdl, flip)) {
      // The same texels, counted from the mirrored side.
      if (flipX) src.x = texture.Width() - src.x - src.w;
      // A 16-high source at y 8 in a 64-high texture lies at 64 - 8 - 16 = 40 in the upside-down
      // copy.
      if (flipY) src.y = texture.Height() - src.y - src.h;
      native = mirrored;
      // The texels are mirrored already; leaving the flag set would flip them back.
      flip = SDL_FLIP_NONE;
    }
  }
  // Done after the choice above because a mirrored copy has mods of its own.
  SetMod(native, color);
  if (flip == SDL_FLIP_NONE && rotationDegrees == 0) {
    SDL_RenderCopyF(renderer_, native, &src, &dst);
  } else {
    // The null centre makes SDL rotate about the middle of dst, clockwise for positive degrees.
    SDL_RenderCopyExF(renderer_, native, &src, &dst, rotationDegrees, nullptr, static_cast<SDL_RendererFlip>(flip));
  }
}

void SdlRenderer::BackendRect(const RectF& rect, Rgba8 c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  const SDL_FRect r{rect.x, rect.y, rect.w, rect.h};
  SDL_RenderFillRectF(renderer_, &r);
}

void SdlRenderer::BackendLine(Vec2 from, Vec2 to, Rgba8 c) {
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLineF(renderer_, from.x, from.y, to.x, to.y);
}

void SdlRenderer::BackendGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
  // Resizing keeps the capacity, so later geometry draws of the same size or smaller allocate
  // nothing.
  vertices_.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    vertices_[i] =
        SDL_Vertex{{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
  }
  const auto* sdl = static_cast<const SdlTexture*>(texture);
  SDL_Texture* tex = sdl ? sdl->Get() : nullptr;
  // The vertex colours tint; the texture's own mod must be plain.
  if (tex) SetMod(tex, Rgba8::White());
  // Without indices SDL takes the vertices in order, three to a triangle. A null texture gives
  // plain coloured triangles.
  SDL_RenderGeometry(renderer_, tex, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::BackendPresent() { SDL_RenderPresent(renderer_); }

}  // namespace engine
