#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LoadContext.h"

namespace engine {

class Component;
class Node;
class World;

// Builds the nodes of one scene or template file away from the live tree: first every node and
// component, then every component's properties (so references may point anywhere in the file).
// Nothing is awake or registered until the world takes the result.
//
// Node object keys: "name" (required), "active", "position", "rotation" (Euler degrees), "scale",
// "components" (objects with "type" and the class's fields), "children".
class SceneBuilder : public LoadContext {
 public:
  // Tells why a sprite or skeleton path does not resolve; empty when it does.
  using ResourceCheck = std::function<std::string(ResourceKind kind, std::string_view path)>;

  SceneBuilder(World& world, std::string file);
  ~SceneBuilder() override;

  // With a check set, a sprite or skeleton path that fails it fails the build, here and in every
  // template the file refers to. Unset (the game), paths resolve when they are drawn.
  void SetResourceCheck(ResourceCheck check) { resourceCheck_ = std::move(check); }

  // A whole scene file: an object whose only key is "nodes"; builds them and reads their properties.
  void BuildSceneFile(const nlohmann::json& scene);

  // Builds each node object of the array under the staging root. Throws SceneError.
  void BuildNodes(const nlohmann::json& nodes);
  void BuildNode(const nlohmann::json& node);
  void ReadProperties();
  // The staging root; its children are the file's top-level nodes.
  std::unique_ptr<Node> TakeRoot();

  World& GetWorld() override { return world_; }
  Node& CurrentNode() override { return *current_; }
  Node& ResolveNode(std::string_view path) override;
  void CheckTemplate(std::string_view path) override;
  void CheckResource(ResourceKind kind, std::string_view path) override;

 private:
  struct Pending {
    Component* component;
    const nlohmann::json* object;
    std::string nodePath;
  };
  void Build(const nlohmann::json& node, Node& parent, const std::string& parentPath);
  // {"include": "scenes/battle/Page"}: the node kept in "scenes/battle/Page.json", built in place.
  void BuildPart(const nlohmann::json& object, const nlohmann::json& part, Node& parent, const std::string& parentPath);
  [[noreturn]] void Fail(const std::string& nodePath, const std::string& what) const;

  World& world_;
  std::string file_;
  std::unique_ptr<Node> root_;
  std::vector<Pending> pending_;
  std::vector<std::string> includeStack_;  // scene parts being built, innermost last
  Node* current_ = nullptr;
  ResourceCheck resourceCheck_;
};

}  // namespace engine
