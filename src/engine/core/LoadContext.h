#pragma once

#include <string>
#include <string_view>

#include "engine/core/ResourceKind.h"

namespace engine {

class Node;
class World;

// What a component sees while its scene or template file is being built: paths resolve among the
// nodes of the same file, after every node of it exists.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  virtual World& GetWorld() = 0;
  // The node whose component is being read.
  virtual Node& CurrentNode() = 0;
  // "Top/Child/Leaf" from the file's top-level nodes, "." for the current node, "./Child" below it.
  // Throws SceneError when nothing is there.
  virtual Node& ResolveNode(std::string_view path) = 0;
  // Throws SceneError when the template file cannot be read or built.
  virtual void CheckTemplate(std::string_view path) = 0;
  // Called with each non-empty sprite or skeleton path a field reads. The game resolves them when it
  // draws, so by default every path passes; a checker throws SceneError for one that does not resolve.
  virtual void CheckResource(ResourceKind kind, std::string_view path) {
    (void)kind;
    (void)path;
  }
};

}  // namespace engine
