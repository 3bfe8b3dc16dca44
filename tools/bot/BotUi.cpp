/*
 * Turns UI nodes into screen points and asks the UI system what lies on top there, which decides
 * whether a button counts as clickable. ClickableButtons, ClickNode and WhyNotClickable share that
 * one test, so they agree on what is covered. A click goes in as a pointer move, a press and a
 * release, followed by one game frame.
 */
#include "BotUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/view/ViewPack.h"
#include "support/GameHarness.h"

namespace bot {

namespace {

// The middle of the node's rectangle in screen units. A rectangle at 100, 40 sized 60 by 20 gives
// the canvas point 130, 50, which is then converted. A node without a frame or without area gives
// nothing.
std::optional<engine::Vec2> ScreenCentre(engine::World& world, const engine::Node& node) {
  auto& ui = engine::UiSystem::Of(world);
  ui.Refresh();
  const auto frame = engine::FrameOf(node);
  if (!frame) return std::nullopt;
  const engine::RectF r = frame->rect;
  if (r.w <= 0 || r.h <= 0) return std::nullopt;
  return ui.CanvasToScreen({r.x + r.w / 2, r.y + r.h / 2});
}

// A hit on a descendant counts too, such as a label inside the button; a hit on the node's parent
// does not.
bool Reaches(engine::World& world, const engine::Node& node, engine::Vec2 at) {
  engine::Node* hit = engine::UiSystem::Of(world).Raycast(at);
  return hit && (hit == &node || node.IsAncestorOf(*hit));
}

}  // namespace

std::vector<Clickable> ClickableButtons(engine::World& world, const std::string& root) {
  std::vector<Clickable> out;
  for (engine::Node* top : world.RootNodes()) {
    if (!root.empty() && top->Name() != root) continue;
    if (!top->ActiveInHierarchy()) continue;
    for (engine::Button* button : top->GetComponentsInChildren<engine::Button>()) {
      engine::Node& node = button->GetNode();
      if (!node.ActiveInHierarchy() || !button->IsInteractable()) continue;
      const auto at = ScreenCentre(world, node);
      if (!at || !Reaches(world, node, *at)) continue;
      out.push_back({&node, node.Path(), node.Name()});
    }
  }
  return out;
}

bool ClickNode(GameHarness& game, engine::Node& node) {
  engine::World& world = game.World();
  auto& ui = engine::UiSystem::Of(world);
  const auto at = ScreenCentre(world, node);
  bool reached = false;
  if (at) {
    ui.PointerMove(*at);
    // Asked before the press, because the click itself may hide or remove the node.
    reached = Reaches(world, node, *at);
    ui.PointerDown();
    ui.PointerUp();
  }
  game.Step(1);
  return reached;
}

std::vector<std::string> VisibleViews(engine::World& world) {
  std::vector<std::string> out;
  for (engine::View* view : engine::ViewPack::Of(world).AllViews())
    if (view->IsVisible()) out.push_back(view->ViewName());
  return out;
}

// "Pages/WinLoseBox/WinBox" looks for the top-level node "Pages", then hands "WinLoseBox/WinBox"
// to FindChild. The first top-level node of that name decides, even when the rest of the path is
// not under it.
engine::Node* NodeAt(engine::World& world, const std::string& path) {
  const auto slash = path.find('/');
  for (engine::Node* root : world.RootNodes())
    if (root->Name() == path.substr(0, slash))
      return slash == std::string::npos ? root : root->FindChild(path.substr(slash + 1));
  return nullptr;
}

bool Shown(engine::World& world, const std::string& path) {
  engine::Node* n = NodeAt(world, path);
  return n && n->ActiveInHierarchy();
}

std::string WhyNotClickable(engine::World& world, const std::string& path) {
  engine::Node* n = NodeAt(world, path);
  if (!n) return "no such node";
  if (!n->ActiveInHierarchy()) return "hidden";
  // A node without a Button skips this test and is judged by its size and cover alone.
  auto* button = n->GetComponent<engine::Button>();
  if (button && !button->IsInteractable()) return "not interactable";
  const auto at = ScreenCentre(world, *n);
  if (!at) return "has no size";
  if (Reaches(world, *n, *at)) return "";
  engine::Node* hit = engine::UiSystem::Of(world).Raycast(*at);
  return hit ? "covered by " + hit->Path() : "nothing under its centre takes a click";
}

}  // namespace bot
