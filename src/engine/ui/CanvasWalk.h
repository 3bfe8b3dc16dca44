#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/Canvas.h"

namespace engine {

class World;

// One node of a canvas, met in drawing order (parents before children, siblings in order).
struct CanvasVisit {
  Node* node = nullptr;
  UiFrame frame;
  float alpha = 1;                 // group alphas above and on the node
  std::optional<RectF> clip;       // masks above the node (not its own)
  bool raycasts = true;            // no group above or on it lets the pointer through
};

// Active nodes of the canvas's subtree; a visit returning false skips the node's children.
void WalkCanvas(Canvas& canvas, const std::function<bool(const CanvasVisit&)>& visit);
// Canvases on active nodes, lowest sortOrder first (ties in tree order).
std::vector<Canvas*> CanvasesInOrder(const World& world);
// Enabled and not destroyed: a disabled behaviour neither draws nor takes the pointer.
bool ComponentLive(const Component& component);

}  // namespace engine
