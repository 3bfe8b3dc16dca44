#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Renders nothing; records what each frame drew, in pixels, so headless tests can read it.
class NullRenderer : public Renderer {
 public:
  struct Record {
    enum class Kind { Sprite, Rect, Line, Geometry } kind;
    const Texture* texture = nullptr;
    RectF dest;  // sprite and rect: the pixel rectangle; line: from (x, y) to (w, h); geometry: bounds
    Rgba8 color;
    bool flipX = false, flipY = false;
    std::optional<RectF> clip;
    float rotationDegrees = 0;  // sprite: clockwise about the centre of dest
  };

  NullRenderer(int width, int height) : width_(width), height_(height) {}
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }

  int OutputWidth() const override { return width_; }
  int OutputHeight() const override { return height_; }
  std::shared_ptr<Texture> CreateTexture(const Image& image) override {
    return std::make_shared<Texture>(image.width, image.height);
  }
  Image Screenshot() override { return {}; }

  const std::vector<Record>& LastFrame() const { return last_; }
  int FramesPresented() const { return frames_; }

 protected:
  void BackendClear(Rgba8) override { building_.clear(); }
  void BackendClip(const std::optional<RectF>& pixels) override { clip_ = pixels; }
  void BackendSprite(const Texture& texture, const RectF&, const RectF& dest, Rgba8 color, bool flipX, bool flipY,
                     float rotationDegrees) override {
    building_.push_back({Record::Kind::Sprite, &texture, dest, color, flipX, flipY, clip_, rotationDegrees});
  }
  void BackendRect(const RectF& rect, Rgba8 color) override {
    building_.push_back({Record::Kind::Rect, nullptr, rect, color, false, false, clip_});
  }
  void BackendLine(Vec2 from, Vec2 to, Rgba8 color) override {
    building_.push_back({Record::Kind::Line, nullptr, {from.x, from.y, to.x, to.y}, color, false, false, clip_});
  }
  void BackendGeometry(const Texture* texture, std::span<const Vertex> vertices, std::span<const int>) override {
    // The record keeps the bounding box of the vertices, so tests can see where a shape landed.
    RectF box{};
    if (!vertices.empty()) {
      float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
      for (const Vertex& v : vertices) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
      }
      box = {x0, y0, x1 - x0, y1 - y0};
    }
    building_.push_back(
        {Record::Kind::Geometry, texture, box, vertices.empty() ? Rgba8{} : vertices[0].color, false, false, clip_});
  }
  void BackendPresent() override {
    last_ = std::move(building_);
    building_.clear();
    ++frames_;
  }

 private:
  int width_, height_;
  int frames_ = 0;
  std::optional<RectF> clip_;
  std::vector<Record> building_, last_;
};

}  // namespace engine
