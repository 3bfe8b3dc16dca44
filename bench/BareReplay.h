#pragma once
// The simplest SDL loop for a picture: each draw of a frame written down once as a plain SDL call
// (a copy, a turned or mirrored copy for a rectangle, triangles only for other shapes, colour and
// alpha mod only where the colour is not white and opaque), then replayed with nothing in between.

#include <SDL.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/render/TurnedRect.h"

namespace busyfight {

struct BareCall {
  enum class Kind { Copy, CopyEx, Triangles, Fill } kind = Kind::Copy;
  SDL_Texture* texture = nullptr;
  SDL_Rect source{};
  SDL_FRect dest{};
  double degrees = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  engine::Rgba8 color;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
};

// Writes down what our renderer asks of its backend in one frame, in screen pixels, with the
// textures of the SDL renderer it stands in for.
class CallRecorder : public engine::Renderer {
 public:
  explicit CallRecorder(engine::SdlRenderer& target) : target_(target) {
    Camera() = target.Camera();
    Canvas() = target.Canvas();
  }
  int OutputWidth() const override { return target_.OutputWidth(); }
  int OutputHeight() const override { return target_.OutputHeight(); }
  std::shared_ptr<engine::Texture> CreateTexture(const engine::Image& image) override {
    return target_.CreateTexture(image);
  }
  engine::Image Screenshot() override { return {}; }

  engine::Rgba8 clear;
  std::vector<BareCall> calls;

 protected:
  void BackendClear(engine::Rgba8 c) override {
    clear = c;
    calls.clear();
  }
  // The world's viewport is the whole output here: no clip to replay.
  void BackendClip(const std::optional<engine::RectF>&) override {}
  void BackendSprite(const engine::Texture& texture, const engine::RectF& source, const engine::RectF& dest,
                     engine::Rgba8 color, bool flipX, bool flipY, float degrees) override {
    BareCall call;
    call.texture = Native(&texture);
    call.source = {static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.w),
                   static_cast<int>(source.h)};
    call.dest = {dest.x, dest.y, dest.w, dest.h};
    call.degrees = degrees;
    call.flip = static_cast<SDL_RendererFlip>((flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0));
    call.kind = call.flip == SDL_FLIP_NONE && degrees == 0 ? BareCall::Kind::Copy : BareCall::Kind::CopyEx;
    call.color = color;
    calls.push_back(std::move(call));
  }
  void BackendRect(const engine::RectF& rect, engine::Rgba8 color) override {
    BareCall call;
    call.kind = BareCall::Kind::Fill;
    call.dest = {rect.x, rect.y, rect.w, rect.h};
    call.color = color;
    calls.push_back(std::move(call));
  }
  void BackendLine(engine::Vec2, engine::Vec2, engine::Rgba8) override {}
  void BackendGeometry(const engine::Texture* texture, std::span<const engine::Vertex> vertices,
                       std::span<const int> indices) override {
    if (texture && IsWholeTextureQuad(vertices, indices)) {
      const std::array<engine::Vec2, 4> corners{vertices[0].position, vertices[1].position, vertices[2].position,
                                                vertices[3].position};
      if (auto r = engine::QuadAsTurnedRect(corners)) {
        BareCall call;
        call.kind = BareCall::Kind::CopyEx;
        call.texture = Native(texture);
        call.source = {0, 0, texture->Width(), texture->Height()};
        call.dest = {r->center.x - r->width / 2, r->center.y - r->height / 2, r->width, r->height};
        call.degrees = r->degrees;
        call.flip = r->flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
        call.color = vertices[0].color;
        calls.push_back(std::move(call));
        return;
      }
    }
    BareCall call;
    call.kind = BareCall::Kind::Triangles;
    call.texture = texture ? Native(texture) : nullptr;
    for (const engine::Vertex& v : vertices)
      call.vertices.push_back(
          {{v.position.x, v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}});
    call.indices.assign(indices.begin(), indices.end());
    calls.push_back(std::move(call));
  }
  void BackendPresent() override {}

 private:
  static SDL_Texture* Native(const engine::Texture* t) { return static_cast<const engine::SdlTexture*>(t)->Get(); }
  // One colour, texture corners in order: what a sprite attachment sends.
  static bool IsWholeTextureQuad(std::span<const engine::Vertex> v, std::span<const int> i) {
    if (v.size() != 4 || i.size() != 6) return false;
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int k = 0; k < 6; ++k)
      if (i[static_cast<std::size_t>(k)] != order[k]) return false;
    const engine::Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (std::size_t k = 0; k < 4; ++k)
      if (!(v[k].uv == uv[k]) || !(v[k].color == v[0].color)) return false;
    return true;
  }
  engine::SdlRenderer& target_;
};

inline void SetMod(SDL_Texture* texture, engine::Rgba8 c) {
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

// One frame of the written-down calls. Mods are set only on draws that are not white and opaque,
// and put back after, so every other draw of the texture stays plain.
inline void RunBare(SDL_Renderer* r, engine::Rgba8 clear, const std::vector<BareCall>& calls) {
  SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(r);
  for (const BareCall& c : calls) {
    const bool tinted = !(c.color == engine::Rgba8::White());
    switch (c.kind) {
      case BareCall::Kind::Copy:
      case BareCall::Kind::CopyEx:
        if (tinted) SetMod(c.texture, c.color);
        if (c.kind == BareCall::Kind::Copy) SDL_RenderCopyF(r, c.texture, &c.source, &c.dest);
        else SDL_RenderCopyExF(r, c.texture, &c.source, &c.dest, c.degrees, nullptr, c.flip);
        if (tinted) SetMod(c.texture, engine::Rgba8::White());
        break;
      case BareCall::Kind::Triangles:
        SDL_RenderGeometry(r, c.texture, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                           static_cast<int>(c.indices.size()));
        break;
      case BareCall::Kind::Fill:
        SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
        SDL_RenderFillRectF(r, &c.dest);
        break;
    }
  }
  SDL_RenderPresent(r);
}

}  // namespace busyfight
