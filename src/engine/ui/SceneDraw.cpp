/*
 * Draws a frame in two passes: the node trees outside canvases, then the canvases. Before either,
 * the renderer takes the scene's view and the UiSystem gets the resources and screen and is
 * refreshed. Each live Drawable gets a fresh DrawContext with its space and sort key; canvas draws
 * also carry the alpha, clip and rectangle found by WalkCanvas.
 */
#include "engine/ui/SceneDraw.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/SceneCamera.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

bool UnderCanvas(const Node& node) { return node.GetComponentInParent<Canvas>() != nullptr; }

// An inactive or destroyed node, or one with a Canvas, ends the descent, so its whole subtree is
// left out of the world pass.
void DrawWorldTree(Node& node, DrawResources& resources) {
  if (!node.ActiveSelf() || node.IsDestroyed() || node.GetComponent<Canvas>()) return;
  for (const auto& c : node.Components()) {
    auto* d = dynamic_cast<Drawable*>(c.get());
    if (!d || !ComponentLive(*c)) continue;
    DrawContext context(resources);
    context.space = Space::World;
    context.sort = {0, d->SortingOrder()};
    d->Draw(context);
  }
  for (Node* child : node.Children()) DrawWorldTree(*child, resources);
}

}  // namespace

void DrawScene(World& world, DrawResources& resources) {
  if (!resources.renderer) return;
  Renderer& r = *resources.renderer;
  ApplySceneView(world, r);
  UiSystem& ui = UiSystem::Of(world);
  ui.SetResources(&resources);
  // Reads back the canvas and camera settings that ApplySceneView may just have replaced, so it
  // must come after that call.
  ui.SetScreen(static_cast<float>(r.OutputWidth()), static_cast<float>(r.OutputHeight()), r.Canvas(), r.Camera());
  ui.Refresh();

  for (Node* root : world.RootNodes())
    if (!UnderCanvas(*root)) DrawWorldTree(*root, resources);

  for (Canvas* canvas : CanvasesInOrder(world)) {
    WalkCanvas(*canvas, [&](const CanvasVisit& v) {
      const Mask* mask = v.node->GetComponent<Mask>();
      for (const auto& c : v.node->Components()) {
        auto* d = dynamic_cast<Drawable*>(c.get());
        if (!d || !ComponentLive(*c)) continue;
        if (mask && !mask->showMaskGraphic) continue;
        DrawContext context(resources);
        context.space = Space::Canvas;
        // A canvas with sortOrder 3 gets layer 1048576 + 3 = 1048579, while stage draws use layer
        // 0.
        context.sort = {kCanvasSortLayer + canvas->sortOrder, 0};
        context.alpha = v.alpha;
        context.clip = v.clip;
        context.rect = v.frame.rect;
        context.scale = v.frame.scale;
        d->Draw(context);
      }
      return true;
    });
  }
}

}  // namespace engine
