/*
 * Turns pointer positions, presses and wheel steps into handler calls on nodes, and keeps canvas
 * sizes and layouts current. A position arrives in screen pixels, is converted to canvas and world
 * coordinates, and a raycast picks one node; that node and its ancestors then supply the hover
 * chain and the nearest handler for a press, click, drag or scroll. The targets of a press are
 * kept as handles from PointerDown to PointerUp and resolved again at each use, because a handler
 * may destroy nodes. PointerMove must supply a position before a press or a scroll has any effect.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WorldSprites.h"

namespace engine {
namespace {

// Only live components count, so a node whose sole handler is not live is passed over and the
// search goes on to its parent.
template <class H>
bool HasHandler(const Node& node) {
  for (const auto& c : node.Components())
    if (dynamic_cast<H*>(c.get()) && ComponentLive(*c)) return true;
  return false;
}

// Starts at the hit node itself, so a press on a label inside a button finds the button; a null
// hit gives null.
template <class H>
Node* FindHandlerUp(Node* hit) {
  for (Node* n = hit; n; n = n->Parent())
    if (HasHandler<H>(*n)) return n;
  return nullptr;
}

// Every live handler on the node; a handler that throws is logged and the others still run.
template <class H, class F>
void Send(Node* node, std::string_view handler, F&& call) {
  if (!node || node->IsDestroyed()) return;
  // Targets are gathered as handles before the first call, because a handler may add or remove
  // components and change the list being walked.
  std::vector<Handle<Component>> targets;
  for (const auto& c : node->Components())
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  for (auto& h : targets) {
    Component* c = h.Get();
    // Tested again right before each call: an earlier handler on this node may have destroyed or
    // switched off this one.
    if (!c || !ComponentLive(*c)) continue;
    GuardedCall(c, handler, [&] { call(*dynamic_cast<H*>(c)); });
  }
}

}  // namespace

UiSystem::UiSystem(World& world) : world_(world) {}

// Only stores the values: the conversions use them at once, but canvases take the new size at the
// next Refresh.
void UiSystem::SetScreen(float width, float height, const CanvasScaler& scaler, const OrthoCamera& camera) {
  screenW_ = width;
  screenH_ = height;
  scaler_ = scaler;
  camera_ = camera;
}

Vec2 UiSystem::CanvasSize() const { return scaler_.CanvasSize(screenW_, screenH_); }
Vec2 UiSystem::ScreenToCanvas(Vec2 s) const { return scaler_.ScreenToCanvas(s, screenW_, screenH_); }
Vec2 UiSystem::CanvasToScreen(Vec2 c) const {
  const float k = scaler_.ScaleFactor(screenW_, screenH_);
  return {c.x * k, c.y * k};
}
Vec2 UiSystem::ScreenToWorld(Vec2 s) const { return camera_.ScreenToWorld(s, screenW_, screenH_); }
Vec2 UiSystem::WorldToScreen(Vec2 w) const { return camera_.WorldToScreen(w, screenW_, screenH_); }

// Each canvas gets its size before its layout is rebuilt, so the rebuild works from the current
// screen.
void UiSystem::Refresh() {
  const Vec2 size = CanvasSize();
  for (Canvas* canvas : CanvasesInOrder(world_)) {
    canvas->size = size;
    LayoutRebuilder::RebuildChanged(canvas->GetNode(), resources_);
  }
}

// Layout comes first, so the hover raycast tests this frame's rectangles and not the last one's.
void UiSystem::StepFrame(const EngineTime&) {
  Refresh();
  // Things move under a still pointer: hover follows them.
  if (pointer_) UpdateHover(Raycast(*pointer_));
}

// Canvases are tried from the last in order to the first. Within one canvas each later hit
// overwrites top, so the last hit in walk order wins, and the first canvas with a hit ends the
// search.
Node* UiSystem::RaycastUi(Vec2 point) const {
  auto canvases = CanvasesInOrder(world_);
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Node* top = nullptr;
    WalkCanvas(**it, [&](const CanvasVisit& v) {
      if (v.clip && !v.clip->Contains(point)) return true;  // hidden by a mask: its children may be too
      if (!v.raycasts) return true;
      // A blocking group takes the pointer over its whole rectangle even where nothing is drawn; a
      // node visited later can still replace it.
      for (CanvasGroup* g : v.node->GetComponents<CanvasGroup>())
        if (g->blocksInput && v.frame.rect.Contains(point)) top = v.node;
      for (Graphic* g : v.node->GetComponents<Graphic>())
        if (g->raycastTarget && ComponentLive(*g) && g->HitTest(point, v.frame.rect)) top = v.node;
      return true;
    });
    if (top) return top;
  }
  return nullptr;
}

Node* UiSystem::RaycastWorld(Vec2 point) const {
  Node* best = nullptr;
  // Has no meaning until best is set, so an area with a negative order can still win. Orders 2, 5,
  // 5 pick the third area.
  int bestOrder = 0;
  for (PointerArea* area : world_.FindComponents<PointerArea>()) {
    if (!ComponentLive(*area) || !area->Contains(point, resources_)) continue;
    // Later in the tree wins a tie, as it draws later.
    if (!best || area->Order() >= bestOrder) {
      best = &area->GetNode();
      bestOrder = area->Order();
    }
  }
  return best;
}

Node* UiSystem::Raycast(Vec2 screen) const {
  if (Node* ui = RaycastUi(ScreenToCanvas(screen))) return ui;
  return RaycastWorld(ScreenToWorld(screen));
}

Node* UiSystem::Hovered() const { return hovered_.empty() ? nullptr : hovered_.front().Get(); }

// Without a pointer position the event reports screen point (0, 0). Delta and scroll are left for
// the caller to fill in.
PointerEvent UiSystem::MakeEvent(Node* hit) const {
  PointerEvent e;
  e.screen = pointer_.value_or(Vec2{});
  e.canvas = ScreenToCanvas(e.screen);
  e.world = ScreenToWorld(e.screen);
  e.hit = hit;
  return e;
}

// Compares the old and new chains from hit node to root, so only the difference gets events:
// moving from Panel/A to Panel/B sends an exit to A and an enter to B, and nothing to Panel.
void UiSystem::UpdateHover(Node* hit) {
  std::vector<Handle<Node>> chain;
  for (Node* n = hit; n; n = n->Parent()) chain.emplace_back(n);
  auto contains = [](const std::vector<Handle<Node>>& list, const Node* n) {
    return std::any_of(list.begin(), list.end(), [n](const Handle<Node>& h) { return h.Get() == n; });
  };
  const PointerEvent e = MakeEvent(hit);
  const auto old = hovered_;
  // Replaced before any event goes out, so a handler that asks for Hovered already sees the new
  // state.
  hovered_ = chain;
  for (const auto& h : old)
    if (Node* n = h.Get(); n && !contains(chain, n))
      Send<PointerExitHandler>(n, "OnPointerExit", [&](PointerExitHandler& x) { x.OnPointerExit(e); });
  // Enters run from the root down to the hit node, the reverse of the exits above.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (Node* n = it->Get(); n && !contains(old, n))
      Send<PointerEnterHandler>(n, "OnPointerEnter", [&](PointerEnterHandler& x) { x.OnPointerEnter(e); });
}

void UiSystem::PointerMove(Vec2 screen) {
  const Vec2 before = lastCanvas_;
  pointer_ = screen;
  lastCanvas_ = ScreenToCanvas(screen);
  Node* hit = Raycast(screen);
  UpdateHover(hit);
  if (!down_) return;
  Node* drag = dragNode_.Get();
  if (!drag) return;
  PointerEvent e = MakeEvent(hit);
  e.delta = {lastCanvas_.x - before.x, lastCanvas_.y - before.y};
  if (!dragging_) {
    const float dx = lastCanvas_.x - pressCanvas_.x, dy = lastCanvas_.y - pressCanvas_.y;
    if (std::sqrt(dx * dx + dy * dy) < dragThreshold) return;
    dragging_ = true;
    // The first delta covers the whole way from the press, so the distance held back by the
    // threshold is not lost. With a threshold of 5, a press at x 100 and moves to 103 and 107 send
    // nothing, then a delta of 7, not 4.
    e.delta = {dx, dy};
    Send<DragHandler>(drag, "OnBeginDrag", [&](DragHandler& d) { d.OnBeginDrag(e); });
  }
  // The move that begins a drag also sends OnDrag, with the same delta. The node is looked up
  // again because OnBeginDrag may have destroyed it.
  Send<DragHandler>(dragNode_.Get(), "OnDrag", [&](DragHandler& d) { d.OnDrag(e); });
}

void UiSystem::PointerDown() {
  if (!pointer_ || down_) return;
  down_ = true;
  dragging_ = false;
  pressCanvas_ = lastCanvas_;
  Node* hit = Raycast(*pointer_);
  UpdateHover(hit);
  const PointerEvent e = MakeEvent(hit);
  // The three targets can be different nodes: in a scrolling list, a button can take the click
  // while the list takes the drag. They stay fixed until the release, wherever the pointer goes.
  pressNode_ = Handle<Node>(FindHandlerUp<PointerDownHandler>(hit));
  clickNode_ = Handle<Node>(FindHandlerUp<PointerClickHandler>(hit));
  dragNode_ = Handle<Node>(FindHandlerUp<DragHandler>(hit));
  Send<PointerDownHandler>(pressNode_.Get(), "OnPointerDown", [&](PointerDownHandler& d) { d.OnPointerDown(e); });
}

void UiSystem::PointerUp() {
  if (!down_) return;
  // Cleared before the events, so a handler that calls PointerUp again returns at once.
  down_ = false;
  Node* hit = pointer_ ? Raycast(*pointer_) : nullptr;
  const PointerEvent e = MakeEvent(hit);
  Send<PointerUpHandler>(pressNode_.Get(), "OnPointerUp", [&](PointerUpHandler& u) { u.OnPointerUp(e); });
  if (dragging_) Send<DragHandler>(dragNode_.Get(), "OnEndDrag", [&](DragHandler& d) { d.OnEndDrag(e); });
  // A click needs the release over the node that took the press, and no drag in between.
  Node* click = clickNode_.Get();
  // Handler nodes are compared, not hit nodes: pressing a button's icon and releasing over its
  // label still clicks.
  if (click && !dragging_ && FindHandlerUp<PointerClickHandler>(hit) == click)
    Send<PointerClickHandler>(click, "OnPointerClick", [&](PointerClickHandler& c) { c.OnPointerClick(e); });
  dragging_ = false;
  pressNode_.Reset();
  clickNode_.Reset();
  dragNode_.Reset();
}

void UiSystem::Scroll(float steps) {
  if (!pointer_) return;
  Node* hit = Raycast(*pointer_);
  PointerEvent e = MakeEvent(hit);
  e.scroll = steps;
  Send<ScrollHandler>(FindHandlerUp<ScrollHandler>(hit), "OnScroll", [&](ScrollHandler& s) { s.OnScroll(e); });
}

// The release comes first, while the position is still known, so a running drag gets its
// OnEndDrag. The position is dropped last, so the exit events still report where the pointer was.
void UiSystem::PointerLeave() {
  if (down_) PointerUp();
  UpdateHover(nullptr);
  pointer_.reset();
}

}  // namespace engine
