#pragma once

#include "engine/ui/Drawable.h"

namespace engine {

class World;

// Sort layers: the stage's draws sit below every canvas.
constexpr int kCanvasSortLayer = 1 << 20;

// Queues one frame of the world into the renderer: stage objects by sorting order (ties in tree
// order), then every canvas by sortOrder, each in tree order with group alpha and masks applied.
// The scene's camera and canvas scaler components go into the renderer first; canvases and the
// pointer's screen follow the renderer's output size.
void DrawScene(World& world, DrawResources& resources);

}  // namespace engine
