/*
 * Queues a frame's draws, sorts them and replays them to a backend in output pixels. BeginFrame
 * empties the queue and sets the clear colour, the Draw overloads append, and EndFrame sorts,
 * clears, runs the commands, takes a requested capture and presents. Each Run overload sets the
 * clip, converts coordinates with ToScreen and calls one backend hook. Camera and canvas are read
 * while EndFrame runs, so changes made after a Draw still affect it.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace engine {

void Renderer::BeginFrame(Rgba8 clear) {
  clear_ = clear;
  queue_.clear();
}

void Renderer::Draw(SpriteDraw draw) {
  // Run dereferences the texture, so a sprite without one must not reach the queue.
  if (!draw.texture) return;
  const SortKey key = draw.sort;
  queue_.push_back({key, queue_.size(), std::move(draw)});
}
void Renderer::Draw(RectDraw draw) { queue_.push_back({draw.sort, queue_.size(), std::move(draw)}); }
void Renderer::Draw(LineDraw draw) { queue_.push_back({draw.sort, queue_.size(), std::move(draw)}); }
void Renderer::Draw(GeometryDraw draw) {
  if (draw.vertices.empty()) return;
  const SortKey key = draw.sort;
  queue_.push_back({key, queue_.size(), std::move(draw)});
}

void Renderer::EndFrame() {
  // Sort positions, not the draws themselves: cheaper, and the draws stay where they were queued.
  order_.resize(queue_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // The layer decides before the order: (layer 0, order 50) runs before (layer 1, order 0) and so
  // ends up beneath it.
  std::stable_sort(order_.begin(), order_.end(), [this](std::size_t a, std::size_t b) {
    const SortKey& ka = queue_[a].key;
    const SortKey& kb = queue_[b].key;
    if (ka.layer != kb.layer) return ka.layer < kb.layer;
    return ka.order < kb.order;
  });
  // currentClip_ has two levels: outer empty means nothing is known yet, inner empty means
  // unclipped. The reset makes the first draw send its clip even when it equals the last one of
  // the previous frame.
  currentClip_.reset();
  BackendClip(std::nullopt);
  BackendClear(clear_);
  for (std::size_t index : order_) {
    std::visit([this](const auto& draw) { Run(draw); }, queue_[index].command);
  }
  queue_.clear();
  BackendClip(std::nullopt);
  if (captureNext_) {
    captureNext_ = false;
    capture_ = Screenshot();
  }
  BackendPresent();
}

std::optional<Image> Renderer::TakeCapture() {
  std::optional<Image> taken = std::move(capture_);
  // A moved-from optional still counts as holding a value, so without the reset a second call
  // would return a leftover image instead of nothing.
  capture_.reset();
  return taken;
}

RectF Renderer::ToScreen(const RectF& rect, Space space) const {
  const float w = static_cast<float>(OutputWidth()), h = static_cast<float>(OutputHeight());
  switch (space) {
    case Space::Screen: return rect;
    case Space::Canvas: return canvas_.CanvasRectToScreen(rect, w, h);
    case Space::World: return camera_.WorldRectToScreen(rect, w, h);
  }
  return rect;
}

Vec2 Renderer::ToScreen(Vec2 point, Space space) const {
  const float w = static_cast<float>(OutputWidth()), h = static_cast<float>(OutputHeight());
  switch (space) {
    case Space::Screen: return point;
    case Space::Canvas: {
      // With a scale factor of 1.5 the canvas point (100, 20) lands on pixel (150, 30).
      const float s = canvas_.ScaleFactor(w, h);
      return {point.x * s, point.y * s};
    }
    case Space::World: return camera_.WorldToScreen(point, w, h);
  }
  return point;
}

void Renderer::ClipFor(Space space) {
  std::optional<RectF> clip;
  if (space == Space::World) {
    clip = camera_.ViewportPixels(static_cast<float>(OutputWidth()), static_cast<float>(OutputHeight()));
  }
  // Consecutive draws with the same clip cost one backend call.
  if (currentClip_ && *currentClip_ == clip) return;
  currentClip_ = clip;
  BackendClip(clip);
}

void Renderer::Run(const SpriteDraw& draw) {
  ClipFor(draw.space);
  RectF source = draw.source;
  if (source.Empty())
    source = {0, 0, static_cast<float>(draw.texture->Width()), static_cast<float>(draw.texture->Height())};
  BackendSprite(*draw.texture, source, ToScreen(draw.dest, draw.space), draw.color, draw.flipX, draw.flipY,
                draw.rotationDegrees);
}

void Renderer::Run(const RectDraw& draw) {
  ClipFor(draw.space);
  BackendRect(ToScreen(draw.rect, draw.space), draw.color);
}

void Renderer::Run(const LineDraw& draw) {
  ClipFor(draw.space);
  BackendLine(ToScreen(draw.from, draw.space), ToScreen(draw.to, draw.space), draw.color);
}

void Renderer::Run(const GeometryDraw& draw) {
  std::vector<Vertex>& vertices = screenVertices_;
  vertices.assign(draw.vertices.begin(), draw.vertices.end());
  for (Vertex& v : vertices) v.position = ToScreen(v.position, draw.space);
  if (draw.clip) {
    // Remembered so that the next draw's ClipFor notices the difference and replaces this clip. A
    // draw's own clip is used instead of the camera viewport, also in World space.
    currentClip_ = draw.clip;
    BackendClip(draw.clip);
  } else {
    ClipFor(draw.space);
  }
  BackendGeometry(draw.texture.get(), vertices, draw.indices);
}

}  // namespace engine
