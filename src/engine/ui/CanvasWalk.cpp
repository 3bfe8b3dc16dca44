/*
 * Visits a canvas tree depth first, handing each node its frame, alpha, clip and raycast state,
 * and lists the root canvases in drawing order. Every child gets its own copy of the inherited
 * state, so siblings cannot affect each other.
 */
#include "engine/ui/CanvasWalk.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace engine {
namespace {

bool Walk(Node& node, const CanvasVisit& here, const std::function<bool(const CanvasVisit&)>& visit) {
  if (!visit(here)) return true;
  std::optional<RectF> clip = here.clip;
  if (node.GetComponent<Mask>()) {
    const RectF r = here.frame.rect;
    if (clip) {
      const float x0 = std::max(r.x, clip->x), y0 = std::max(r.y, clip->y);
      const float x1 = std::min(r.x + r.w, clip->x + clip->w), y1 = std::min(r.y + r.h, clip->y + clip->h);
      // Without overlap the size is held at zero: a mask ending at x 100 under a clip starting at
      // 150 gives width 0, not -50. The empty clip is still passed on, so it is not mistaken for
      // having no mask.
      clip = RectF{x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    } else {
      clip = r;
    }
  }
  for (Node* child : node.Children()) {
    // Checking the child's own flag is enough, because WalkCanvas checked the root's whole
    // hierarchy and every level in between was tested on the way down.
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    CanvasVisit next;
    next.node = child;
    next.frame = ChildFrame(here.frame, *child);
    next.alpha = here.alpha;
    next.clip = clip;
    next.raycasts = here.raycasts;
    for (CanvasGroup* g : child->GetComponents<CanvasGroup>()) {
      next.alpha *= g->alpha;
      // Once a group turns this off it stays off for the whole subtree; a group further down
      // cannot turn it back on.
      next.raycasts = next.raycasts && g->blocksRaycasts;
    }
    Walk(*child, next, visit);
  }
  return true;
}

}  // namespace

void WalkCanvas(Canvas& canvas, const std::function<bool(const CanvasVisit&)>& visit) {
  Node& root = canvas.GetNode();
  if (!root.ActiveInHierarchy()) return;
  CanvasVisit here;
  here.node = &root;
  here.frame = CanvasFrame(canvas);
  for (CanvasGroup* g : root.GetComponents<CanvasGroup>()) {
    here.alpha *= g->alpha;
    here.raycasts = here.raycasts && g->blocksRaycasts;
  }
  Walk(root, here, visit);
}

std::vector<Canvas*> CanvasesInOrder(const World& world) {
  std::vector<Canvas*> all;
  for (Canvas* c : world.FindComponents<Canvas>())
    // A canvas nested in another draws as part of it.
    if (!c->GetNode().Parent() || !c->GetNode().Parent()->GetComponentInParent<Canvas>()) all.push_back(c);
  std::stable_sort(all.begin(), all.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return all;
}

bool ComponentLive(const Component& component) {
  if (component.IsDestroyed()) return false;
  // Only behaviours have an enabled state, so any other component counts as live until it is
  // destroyed.
  if (const auto* b = dynamic_cast<const Behaviour*>(&component)) return b->Enabled();
  return true;
}

}  // namespace engine
