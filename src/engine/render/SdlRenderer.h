#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;

namespace engine {

class SdlTexture : public Texture {
 public:
  SdlTexture(SDL_Texture* texture, int width, int height) : Texture(width, height), texture_(texture) {}
  ~SdlTexture() override;
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;
  SDL_Texture* Get() const { return texture_; }

 private:
  friend class SdlRenderer;
  SDL_Texture* texture_;
  // Made on the first mirrored draw: index 0 mirrored left to right, 1 upside down, 2 both.
  mutable SDL_Texture* mirrored_[3] = {nullptr, nullptr, nullptr};
  mutable bool mirrorFailed_[3] = {false, false, false};
};

// The SDL_Renderer backend: over a window's renderer, or over a surface with SDL's software
// renderer (no video device needed; what the golden-image tests and the benchmark use).
class SdlRenderer : public Renderer {
 public:
  // Takes over a renderer made for a window (the window stays the caller's).
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool software, std::string* error = nullptr);
  static std::unique_ptr<SdlRenderer> Offscreen(int width, int height, std::string* error = nullptr);
  ~SdlRenderer() override;

  int OutputWidth() const override;
  int OutputHeight() const override;
  std::shared_ptr<Texture> CreateTexture(const Image& image) override;
  Image Screenshot() override;
  SDL_Renderer* Native() const { return renderer_; }

 protected:
  void BackendClear(Rgba8 color) override;
  void BackendClip(const std::optional<RectF>& pixels) override;
  void BackendSprite(const Texture& texture, const RectF& source, const RectF& dest, Rgba8 color, bool flipX,
                     bool flipY, float rotationDegrees) override;
  void BackendRect(const RectF& rect, Rgba8 color) override;
  void BackendLine(Vec2 from, Vec2 to, Rgba8 color) override;
  void BackendGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) override;
  void BackendPresent() override;

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
  // The texture that draws a mirrored copy without mirroring per draw; none when it cannot be made.
  SDL_Texture* Mirrored(const SdlTexture& texture, int flip);

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // owned when offscreen
  // SDL's software renderer mirrors through a temporary surface on every flipped copy; it draws
  // from mirrored textures made once instead. Other renderers mirror for free.
  bool keepsMirrors_ = false;
  std::vector<SDL_Vertex> vertices_;  // reused by every geometry draw
};

}  // namespace engine
