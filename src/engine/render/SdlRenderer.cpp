#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <cstring>

namespace engine {

SdlTexture::~SdlTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool software, std::string* error) {
  const Uint32 flags = software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  if (!renderer && !software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    if (error) *error = std::string("cannot create a renderer: ") + SDL_GetError();
    return nullptr;
  }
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
    SDL_FreeSurface(surface);
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::~SdlRenderer() {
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
  if (image.Empty()) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return std::make_shared<SdlTexture>(texture, image.width, image.height);
}

Image SdlRenderer::Screenshot() {
  Image image;
  image.width = OutputWidth();
  image.height = OutputHeight();
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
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
  SDL_Rect rect{static_cast<int>(std::lround(pixels->x)), static_cast<int>(std::lround(pixels->y)),
                static_cast<int>(std::lround(pixels->w)), static_cast<int>(std::lround(pixels->h))};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::BackendSprite(const Texture& texture, const RectF& source, const RectF& dest, Rgba8 color,
                                bool flipX, bool flipY, float rotationDegrees) {
  SDL_Texture* native = static_cast<const SdlTexture&>(texture).Get();
  SDL_SetTextureColorMod(native, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(native, color.a);
  const SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
                     static_cast<int>(source.h)};
  const SDL_FRect dst{dest.x, dest.y, dest.w, dest.h};
  int flip = SDL_FLIP_NONE;
  if (flipX) flip |= SDL_FLIP_HORIZONTAL;
  if (flipY) flip |= SDL_FLIP_VERTICAL;
  if (flip == SDL_FLIP_NONE && rotationDegrees == 0) {
    SDL_RenderCopyF(renderer_, native, &src, &dst);
  } else {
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

void SdlRenderer::BackendGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  std::vector<SDL_Vertex> native(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    native[i] = SDL_Vertex{{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
  }
  SDL_Texture* tex = texture ? static_cast<const SdlTexture*>(texture)->Get() : nullptr;
  if (tex) {
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
  }
  SDL_RenderGeometry(renderer_, tex, native.data(), static_cast<int>(native.size()),
                     indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::BackendPresent() { SDL_RenderPresent(renderer_); }

}  // namespace engine
