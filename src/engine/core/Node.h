#pragma once

#include <cstdint>
#include <cstring>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {

class World;

// A named scene object: transform, active flag, components and children. Created through the world
// (CreateNode, a scene file or a template); destroyed through World::Destroy.
class Node : public Trackable {
 public:
  Node(World& world, std::string name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  World& GetWorld() const { return *world_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool IsDestroyed() const { return destroyed_; }

  // Hierarchy. Parent is null for a top-level node. Children() is a copy, safe to destroy through.
  Node* Parent() const;
  std::vector<Node*> Children() const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Node* Child(int index) const;
  // Direct child by name, or a path of names "A/B/C"; inactive children count.
  Node* FindChild(std::string_view nameOrPath) const;
  // Moves under a new parent (top level when null), keeping the world transform when asked.
  void SetParent(Node* parent, bool keepWorldTransform = true);
  bool IsAncestorOf(const Node& other) const;
  // "Parent/Child/This" from the top level.
  std::string Path() const;

  // Active flag of this node; effectively active only while every parent is active too.
  bool ActiveSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Local transform: position, Euler rotation in degrees, scale.
  Vec3 LocalPosition() const { return position_; }
  Vec3 LocalEuler() const { return euler_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 p) {
    if (!SameBits(p, position_)) {
      position_ = p;
      TransformChanged();
    }
  }
  void SetLocalEuler(Vec3 e) {
    if (!SameBits(e, euler_)) {
      euler_ = e;
      localRotationStale_ = true;
      TransformChanged();
    }
  }
  void SetLocalScale(Vec3 s) {
    if (!SameBits(s, scale_)) {
      scale_ = s;
      TransformChanged();
    }
  }
  Quat LocalRotation() const;

  // World transform, through every parent.
  Vec3 WorldPosition() const;
  Quat WorldRotation() const;
  Vec3 WorldScale() const;  // per-axis product of the scales up the tree
  void SetWorldPosition(Vec3 p);
  void SetWorldRotation(Quat q);
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This node first, then its descendants depth first; only active ones unless told otherwise.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This node first, then each parent up to the top.
  template <class T>
  T* GetComponentInParent() const;
  Component* GetComponentByTypeName(std::string_view typeName) const;

  // Destroys every child (deferred like any destroy).
  void DestroyChildren();

 private:
  friend class World;
  friend class SceneBuilder;
  Component* Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> DetachChild(Node* child);
  void AdoptChild(std::unique_ptr<Node> child);
  // In the world's tree (not a scene being built, not destroyed).
  bool IsLive() const;
  // Bit for bit, so that a signed zero or a NaN still counts as a change.
  static bool SameBits(Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }
  // Voids the cached world transform of this node and of every node under it.
  void TransformChanged();
  // Brings the cached world transform up to date from the parent's.
  void UpdateWorldTransform() const;
  // Depth first; stops when visit returns false (and then returns false).
  template <class F>
  bool VisitComponents(bool includeInactive, F&& visit) const;

  World* world_;
  std::string name_;
  Node* parent_ = nullptr;  // the world's hidden root for top-level nodes
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{};
  Vec3 euler_{};
  Vec3 scale_{1, 1, 1};
  bool active_ = true;
  // The world transform is read many times a frame (every flight step asks its parent's twice), so each
  // node keeps it, computed from its parent's exactly as the chain up the tree would compute it. A node
  // is never up to date under a stale parent: a change marks the node and everything under it stale.
  mutable Quat localRotation_{};
  mutable Vec3 worldPosition_{};
  mutable Quat worldRotation_{};
  mutable Vec3 worldScale_{1, 1, 1};
  mutable bool localRotationStale_ = true;
  mutable bool worldStale_ = true;
  // ActiveInHierarchy is read by every behaviour every frame: each node caches it. An active flag
  // bumps one generation that voids every cache; a move in the tree (creating and destroying objects
  // do it all the time) voids only the caches of the moved nodes, the only ones whose answer can change.
  static inline std::uint64_t activeGeneration_ = 1;
  static void ActiveFlagsChanged() {
    ++activeGeneration_;
    StructureChanged();
  }
  // Bumped by anything that can change which components a scene-wide find returns, or their order: a
  // component attached or removed, a node moved in the tree, an active flag. World::FindComponents keeps
  // its answers while it stands.
  static inline std::uint64_t structureGeneration_ = 1;
  static void StructureChanged() { ++structureGeneration_; }
  void VoidActiveCaches();
  mutable std::uint64_t activeCacheGeneration_ = 0;
  mutable bool activeCache_ = false;
  bool destroyed_ = false;
  bool isRoot_ = false;
  bool survivesSceneLoad_ = false;
};

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  return static_cast<T*>(Attach(std::move(component)));
}

template <class T>
T* Node::GetComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class F>
bool Node::VisitComponents(bool includeInactive, F&& visit) const {
  if (!includeInactive && !active_) return true;
  for (const auto& c : components_)
    if (!visit(c.get())) return false;
  for (const auto& child : children_)
    if (!child->VisitComponents(includeInactive, visit)) return false;
  return true;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy()) return nullptr;
  T* found = nullptr;
  VisitComponents(includeInactive, [&](Component* c) {
    found = dynamic_cast<T*>(c);
    return found == nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !ActiveInHierarchy()) return out;
  VisitComponents(includeInactive, [&](Component* c) {
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* Node::GetComponentInParent() const {
  for (const Node* n = this; n && !n->isRoot_; n = n->parent_)
    if (T* t = n->GetComponent<T>()) return t;
  return nullptr;
}

}  // namespace engine
