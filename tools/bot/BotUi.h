#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/World.h"

class GameHarness;

namespace bot {

// A button a player could click now: shown, interactable, and the topmost thing under its centre.
struct Clickable {
  engine::Node* node = nullptr;
  std::string path;  // "Pages/WinLoseBox/WinBox/WinContinueBtn"
  std::string name;
};

// Every clickable button under the top-level node of that name (all top-level nodes when empty).
std::vector<Clickable> ClickableButtons(engine::World& world, const std::string& root = "");

// Presses and releases at the node's centre, as a player's click, then runs one frame. False when
// something else lay on top (nothing is clicked then... the click still lands on what is on top).
bool ClickNode(GameHarness& game, engine::Node& node);

// The views showing under the top-level node "Pages" and the title's canvas, by view name.
std::vector<std::string> VisibleViews(engine::World& world);

engine::Node* NodeAt(engine::World& world, const std::string& path);
bool Shown(engine::World& world, const std::string& path);
// Why the node at that path is not clickable now ("no such node", "hidden", "not interactable",
// "covered by <path>", "has no size"); empty when it is.
std::string WhyNotClickable(engine::World& world, const std::string& path);

}  // namespace bot
