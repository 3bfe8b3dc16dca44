/*
 * Converts between world units, canvas units and output pixels. The fit functions pick a viewport
 * or a canvas match from the output size. The camera derives its viewport in pixels, then a
 * pixels-per-unit scale, and builds its point and rectangle conversions on those; the scaler
 * derives its conversions from ScaleFactor. Nothing is cached, so callers pass the current output
 * size with each call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

NormalisedViewport ViewportForAspect(float screenWidth, float screenHeight, float targetAspect) {
  // Without a usable size or aspect the default viewport, the whole output, is returned.
  if (screenWidth <= 0 || screenHeight <= 0 || targetAspect <= 0) return {};
  const float aspect = screenWidth / screenHeight;
  if (aspect > targetAspect) {
    // Screen too wide, bars left and right: 2000x1000 with a target of 1 gives w = 0.5 and x =
    // 0.25.
    const float w = targetAspect / aspect;
    return {(1 - w) / 2, 0, w, 1};
  }
  // Screen too tall or an exact fit: 1000x2000 with a target of 1 gives h = 0.5 and y = 0.25.
  const float h = aspect / targetAspect;
  return {0, (1 - h) / 2, 1, h};
}

NormalisedViewport FitViewport(const NormalisedViewport& current, int outputWidth, int outputHeight,
                               float targetAspect) {
  if (outputWidth <= 0 || outputHeight <= 0) return current;
  return ViewportForAspect(static_cast<float>(outputWidth), static_cast<float>(outputHeight), targetAspect);
}

float FitCanvasMatch(float current, int outputWidth, int outputHeight) {
  if (outputWidth <= 0 || outputHeight <= 0) return current;
  // 1920x1080 gives 17280 on both sides, which is not wider, so the result is 0. The 64-bit
  // products cannot overflow for any int size.
  return static_cast<std::int64_t>(outputWidth) * 9 > static_cast<std::int64_t>(outputHeight) * 16 ? 1.0f : 0.0f;
}

RectF OrthoCamera::ViewportPixels(float outputWidth, float outputHeight) const {
  // The viewport counts y from the bottom and pixels count from the top: y = 0, h = 0.5 on a
  // height of 1000 starts at pixel 500.
  return {viewport.x * outputWidth, (1 - viewport.y - viewport.h) * outputHeight, viewport.w * outputWidth,
          viewport.h * outputHeight};
}

float OrthoCamera::PixelsPerUnit(float outputWidth, float outputHeight) const {
  if (orthographicSize <= 0) return 0;
  // A viewport 1000 pixels high with orthographicSize 5 shows 10 units, so 100 pixels each.
  return ViewportPixels(outputWidth, outputHeight).h / (2 * orthographicSize);
}

Vec2 OrthoCamera::WorldToScreen(Vec2 world, float outputWidth, float outputHeight) const {
  const RectF vp = ViewportPixels(outputWidth, outputHeight);
  const float ppu = PixelsPerUnit(outputWidth, outputHeight);
  // The camera's position lands in the viewport's centre; y is subtracted because world y grows up
  // and screen y down.
  return {vp.x + vp.w / 2 + (world.x - position.x) * ppu, vp.y + vp.h / 2 - (world.y - position.y) * ppu};
}

Vec2 OrthoCamera::ScreenToWorld(Vec2 screen, float outputWidth, float outputHeight) const {
  const RectF vp = ViewportPixels(outputWidth, outputHeight);
  const float ppu = PixelsPerUnit(outputWidth, outputHeight);
  // A scale of 0 cannot be inverted, so the camera's own position stands in.
  if (ppu <= 0) return position;
  return {position.x + (screen.x - vp.x - vp.w / 2) / ppu, position.y - (screen.y - vp.y - vp.h / 2) / ppu};
}

RectF OrthoCamera::WorldRectToScreen(const RectF& world, float outputWidth, float outputHeight) const {
  // World y grows upwards, so the top edge is y + h.
  const Vec2 topLeft = WorldToScreen({world.x, world.y + world.h}, outputWidth, outputHeight);
  const float ppu = PixelsPerUnit(outputWidth, outputHeight);
  return {topLeft.x, topLeft.y, world.w * ppu, world.h * ppu};
}

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
  if (screenWidth <= 0 || screenHeight <= 0 || referenceWidth <= 0 || referenceHeight <= 0) return 1;
  const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  const float logWidth = std::log2(screenWidth / referenceWidth);
  const float logHeight = std::log2(screenHeight / referenceHeight);
  // Blending logarithms gives a weighted geometric mean: 3840x1080 against 1920x1080 has logs 1
  // and 0, so a match of 0.5 gives 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Vec2 CanvasScaler::CanvasSize(float screenWidth, float screenHeight) const {
  const float s = ScaleFactor(screenWidth, screenHeight);
  return {screenWidth / s, screenHeight / s};
}

RectF CanvasScaler::CanvasRectToScreen(const RectF& canvas, float screenWidth, float screenHeight) const {
  const float s = ScaleFactor(screenWidth, screenHeight);
  return {canvas.x * s, canvas.y * s, canvas.w * s, canvas.h * s};
}

Vec2 CanvasScaler::ScreenToCanvas(Vec2 screen, float screenWidth, float screenHeight) const {
  const float s = ScaleFactor(screenWidth, screenHeight);
  return {screen.x / s, screen.y / s};
}

}  // namespace engine
