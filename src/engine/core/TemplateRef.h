#pragma once

#include <string>

namespace engine {

class Node;

// A template file by resource path ("Prefabs/MonsterV3/boss_1"), checked when its scene loads.
struct TemplateRef {
  std::string path;
  bool Empty() const { return path.empty(); }
  // Builds a copy under parent (top level when null) and names it; null with an error line on failure.
  Node* Instantiate(Node* parent, const std::string& name) const;
};

}  // namespace engine
