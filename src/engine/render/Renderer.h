#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Geometry.h"
#include "engine/render/Image.h"

namespace engine {

class Texture {
 public:
  Texture(int width, int height) : width_(width), height_(height) {}
  virtual ~Texture() = default;
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  int width_, height_;
};

// Coordinates a draw is given in. Screen: output pixels from the top left. Canvas: units of the UI
// canvas (reference resolution, scaled by the canvas scaler), from the top left. World: world units
// through the camera, y upwards, clipped to the camera's viewport.
enum class Space { Screen, Canvas, World };

struct Vertex {
  Vec2 position;
  Rgba8 color;
  Vec2 uv;  // 0..1 over the texture
};

// Draws are collected over a frame and run at its end ordered by (layer, order); equal keys keep the
// order they were given in.
struct SortKey {
  int layer = 0;
  int order = 0;
};

struct SpriteDraw {
  std::shared_ptr<Texture> texture;
  RectF source;  // texels; empty means the whole texture
  RectF dest;    // in the draw's space; for World x, y is the bottom-left corner
  Rgba8 color = Rgba8::White();
  bool flipX = false;
  bool flipY = false;
  float rotationDegrees = 0;  // clockwise on screen, about the centre
  Space space = Space::Screen;
  SortKey sort;
};

struct RectDraw {
  RectF rect;
  Rgba8 color;
  Space space = Space::Screen;
  SortKey sort;
};

struct LineDraw {
  Vec2 from, to;
  Rgba8 color;
  Space space = Space::Screen;
  SortKey sort;
};

struct GeometryDraw {
  std::shared_ptr<Texture> texture;  // may be empty: plain coloured triangles
  std::vector<Vertex> vertices;      // in the draw's space
  std::vector<int> indices;
  std::optional<RectF> clip;  // in screen pixels
  Space space = Space::Screen;
  SortKey sort;
};

// Backend-neutral 2D renderer. Subclasses draw in screen pixels only; this class keeps the frame's
// queue, the camera, the canvas scaler and the conversion of every space to pixels.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual int OutputWidth() const = 0;
  virtual int OutputHeight() const = 0;
  virtual std::shared_ptr<Texture> CreateTexture(const Image& image) = 0;
  // The last presented frame; empty when the backend keeps no pixels.
  virtual Image Screenshot() = 0;

  OrthoCamera& Camera() { return camera_; }
  CanvasScaler& Canvas() { return canvas_; }

  void BeginFrame(Rgba8 clear);
  void Draw(SpriteDraw draw);
  void Draw(RectDraw draw);
  void Draw(LineDraw draw);
  void Draw(GeometryDraw draw);
  // Runs the frame's draws in order and presents.
  void EndFrame();
  std::size_t QueuedDraws() const { return queue_.size(); }
  // The next EndFrame reads its pixels after the draws and before presenting (after a present a
  // window's back buffer is undefined); TakeCapture hands them over once. A backend that keeps no
  // pixels captures an empty image.
  void CaptureNextFrame() { captureNext_ = true; }
  std::optional<Image> TakeCapture();

  // Converts a rectangle or point of a space to output pixels.
  RectF ToScreen(const RectF& rect, Space space) const;
  Vec2 ToScreen(Vec2 point, Space space) const;

 protected:
  virtual void BackendClear(Rgba8 color) = 0;
  virtual void BackendClip(const std::optional<RectF>& pixels) = 0;
  virtual void BackendSprite(const Texture& texture, const RectF& source, const RectF& dest, Rgba8 color, bool flipX,
                             bool flipY, float rotationDegrees) = 0;
  virtual void BackendRect(const RectF& rect, Rgba8 color) = 0;
  virtual void BackendLine(Vec2 from, Vec2 to, Rgba8 color) = 0;
  virtual void BackendGeometry(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;
  virtual void BackendPresent() = 0;

 private:
  using Command = std::variant<SpriteDraw, RectDraw, LineDraw, GeometryDraw>;
  struct Queued {
    SortKey key;
    std::size_t sequence;
    Command command;
  };
  void Run(const SpriteDraw& draw);
  void Run(const RectDraw& draw);
  void Run(const LineDraw& draw);
  void Run(const GeometryDraw& draw);
  void ClipFor(Space space);

  OrthoCamera camera_;
  CanvasScaler canvas_;
  Rgba8 clear_ = Rgba8::Black();
  std::vector<Queued> queue_;
  std::vector<std::size_t> order_;
  std::optional<std::optional<RectF>> currentClip_;
  bool captureNext_ = false;
  std::optional<Image> capture_;
  std::vector<Vertex> screenVertices_;  // one geometry draw's, reused
};

}  // namespace engine
