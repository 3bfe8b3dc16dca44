#pragma once

#include "engine/render/Geometry.h"

namespace engine {

// A rectangle of the output in fractions of its size, measured from the bottom left.
struct NormalisedViewport {
  float x = 0, y = 0, w = 1, h = 1;
  friend bool operator==(const NormalisedViewport&, const NormalisedViewport&) = default;
};

// Letter-box or pillar-box a target aspect (width / height) inside a screen of another aspect.
NormalisedViewport ViewportForAspect(float screenWidth, float screenHeight, float targetAspect);

// The fits a scene runs when it starts. An output of width or height 0 (a minimised window) keeps
// the current value: there is no aspect to fit to.
NormalisedViewport FitViewport(const NormalisedViewport& current, int outputWidth, int outputHeight,
                               float targetAspect);
// Match height (1) when the output is wider than 16:9, else width (0). Decided in integers
// (w * 9 > h * 16), so an exact 16:9 size never tips over through float rounding.
float FitCanvasMatch(float current, int outputWidth, int outputHeight);

// Orthographic camera over the world: y grows upwards, orthographicSize is half the visible height
// in world units; the visible width follows from the viewport's aspect.
struct OrthoCamera {
  Vec2 position;
  float orthographicSize = 5;
  NormalisedViewport viewport;

  // The viewport in output pixels, from the top left.
  RectF ViewportPixels(float outputWidth, float outputHeight) const;
  float PixelsPerUnit(float outputWidth, float outputHeight) const;
  Vec2 WorldToScreen(Vec2 world, float outputWidth, float outputHeight) const;
  Vec2 ScreenToWorld(Vec2 screen, float outputWidth, float outputHeight) const;
  // A world rectangle (x, y its bottom-left corner) in output pixels.
  RectF WorldRectToScreen(const RectF& world, float outputWidth, float outputHeight) const;
};

// Scales a canvas laid out at a reference resolution to the screen, matching its width (0), its
// height (1) or a blend of the two in log space. Canvas units run from the top left, y downwards.
struct CanvasScaler {
  float referenceWidth = 1920;
  float referenceHeight = 1080;
  float matchWidthOrHeight = 0;

  float ScaleFactor(float screenWidth, float screenHeight) const;
  Vec2 CanvasSize(float screenWidth, float screenHeight) const;
  RectF CanvasRectToScreen(const RectF& canvas, float screenWidth, float screenHeight) const;
  Vec2 ScreenToCanvas(Vec2 screen, float screenWidth, float screenHeight) const;
};

}  // namespace engine
