#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "engine/core/Handle.h"

namespace engine {

class Node;
class World;
class LoadContext;
struct ClassInfo;

// Something attached to a node. Registered classes get a type name in the factory and read their own
// properties from their object in a scene file. Behaviours add the per-frame callbacks.
class Component : public Trackable {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  Node& GetNode() const { return *node_; }
  // False for a component made outside any scene (tests drive such objects by hand).
  bool HasNode() const { return node_ != nullptr; }
  World& GetWorld() const;
  bool IsDestroyed() const { return destroyed_; }
  const ClassInfo* Class() const { return class_; }
  // Registered type name, or "" for an unregistered class.
  const std::string& TypeName() const;

  // Called once when created (or, on an inactive node, when it first becomes active).
  virtual void Awake() {}
  // Called once when destroyed, after its handles have expired.
  virtual void OnDestroy() {}

  // Reads the component's object from a scene file (every key but "type"). The default sets the
  // class's bound fields and fails on a key that names none; override to read keys of your own.
  virtual void ReadProperties(const nlohmann::json& object, LoadContext& context);

 protected:
  // Helper for overrides of ReadProperties: sets one bound field; false when the class has none.
  bool ReadBoundField(const std::string& key, const nlohmann::json& value, LoadContext& context);

 private:
  friend class Node;
  friend class World;
  friend class SceneBuilder;
  Node* node_ = nullptr;
  const ClassInfo* class_ = nullptr;
  bool destroyed_ = false;
  bool awoken_ = false;
};

}  // namespace engine
