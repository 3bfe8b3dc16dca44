#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "game/display/GUIManager.h"

// Small helpers the run's pages share: showing a scene object that may be missing from a layout.
namespace run_page {

using VC = GUIManager::ViewCategory;
using VN = GUIManager::VieName;

inline void Show(const engine::Handle<engine::Node>& node, bool on) {
  if (node) node->SetActive(on);
}

// "choose_ui1" followed by ":" and the difficulty, as every difficulty line of the run shows it.
std::string DifficultyLine();

}  // namespace run_page
