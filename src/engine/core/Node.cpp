/*
 * Keeps the scene tree, in which each node owns its children and components and caches its world
 * transform and effective active state. Reading a world value refreshes the transform from the
 * parent downwards, while a change marks the subtree stale. Moving a node is a detach followed by
 * an adopt, and both void the moved subtree's caches. The world is asked to awake components when
 * a live node gains one while active, or goes from inactive to active.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace engine {

Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

Node::~Node() = default;

// Hides the world's root, so callers see null for a top-level node.
Node* Node::Parent() const { return parent_ && !parent_->isRoot_ ? parent_ : nullptr; }

std::vector<Node*> Node::Children() const {
  std::vector<Node*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

Node* Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(index)].get();
}

Node* Node::FindChild(std::string_view path) const {
  const Node* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const Node* next = nullptr;
    for (const auto& c : at->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  // An empty path never leaves this node and yields null, not the node itself.
  return at == this ? nullptr : const_cast<Node*>(at);
}

bool Node::IsAncestorOf(const Node& other) const {
  for (const Node* n = other.parent_; n; n = n->parent_)
    if (n == this) return true;
  return false;
}

std::string Node::Path() const {
  std::string path = name_;
  for (const Node* n = Parent(); n; n = n->Parent()) path = n->name_ + "/" + path;
  return path;
}

bool Node::ActiveInHierarchy() const {
  if (activeCacheGeneration_ != activeGeneration_) {
    // Asking the parent fills its cache too, so siblings read in the same generation stop there.
    activeCache_ = active_ && (!parent_ || parent_->ActiveInHierarchy());
    activeCacheGeneration_ = activeGeneration_;
  }
  return activeCache_;
}

void Node::VoidActiveCaches() {
  activeCacheGeneration_ = 0;  // never a current generation
  for (const auto& child : children_) child->VoidActiveCaches();
}

bool Node::IsLive() const {
  const Node* n = this;
  while (n->parent_) n = n->parent_;
  // A tree still being built, or a detached one, ends at some other topmost node.
  return n == world_->root_.get() && !destroyed_;
}

void Node::SetActive(bool active) {
  // Read before the flag changes, so that setting an already active node active awakes nothing
  // again.
  bool was = ActiveInHierarchy();
  active_ = active;
  ActiveFlagsChanged();
  if (!was && ActiveInHierarchy() && IsLive()) world_->AwakeTree(*this);
}

Quat Node::LocalRotation() const {
  if (localRotationStale_) {
    localRotation_ = Quat::FromEuler(euler_);
    localRotationStale_ = false;
  }
  return localRotation_;
}

void Node::TransformChanged() {
  if (worldStale_) return;  // everything under a stale node is stale already
  worldStale_ = true;
  for (const auto& child : children_) child->TransformChanged();
}

void Node::UpdateWorldTransform() const {
  if (!worldStale_) return;
  if (parent_) {
    // The parent must be current first, since its cached values are read directly below.
    parent_->UpdateWorldTransform();
    const Node& p = *parent_;
    worldScale_ = Vec3::Scaled(p.worldScale_, scale_);
    worldRotation_ = p.worldRotation_ * LocalRotation();
    // With an unrotated parent at x 10 and scale 2, a local x of 3 lands at 10 + 2 * 3 = 16.
    worldPosition_ = p.worldPosition_ + p.worldRotation_.Rotate(Vec3::Scaled(p.worldScale_, position_));
  } else {
    worldScale_ = scale_;
    worldRotation_ = LocalRotation();
    worldPosition_ = position_;
  }
  worldStale_ = false;
}

Vec3 Node::WorldScale() const {
  UpdateWorldTransform();
  return worldScale_;
}

Quat Node::WorldRotation() const {
  UpdateWorldTransform();
  return worldRotation_;
}

Vec3 Node::WorldPosition() const {
  UpdateWorldTransform();
  return worldPosition_;
}

Vec3 Node::TransformPoint(Vec3 local) const {
  UpdateWorldTransform();
  return worldPosition_ + worldRotation_.Rotate(Vec3::Scaled(worldScale_, local));
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
  UpdateWorldTransform();
  const Vec3 s = worldScale_;
  // An axis scaled to zero cannot be inverted; it gives local 0 instead of a division by zero.
  Vec3 inv{s.x != 0 ? 1 / s.x : 0, s.y != 0 ? 1 / s.y : 0, s.z != 0 ? 1 / s.z : 0};
  return Vec3::Scaled(inv, worldRotation_.Inverse().Rotate(world - worldPosition_));
}

void Node::SetWorldPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

void Node::SetWorldRotation(Quat q) {
  // World is parent times local, so the parent's inverse goes on the left.
  Quat local = parent_ ? parent_->WorldRotation().Inverse() * q : q;
  SetLocalEuler(local.ToEuler());
}

void Node::SetParent(Node* parent, bool keepWorldTransform) {
  if (destroyed_ || isRoot_) return;
  Node* target = parent ? parent : world_->root_.get();
  // Moving a node under itself or a descendant would cut the subtree off from the root in a cycle.
  if (target == this || IsAncestorOf(*target)) {
    Log::Errorf("cannot move '{}' under '{}': it would become its own parent", Path(), target->Path());
    return;
  }
  if (target == parent_) return;
  // The world values and active state are taken before the detach, because afterwards they would
  // be computed without the old parent.
  Vec3 pos = WorldPosition();
  Quat rot = WorldRotation();
  Vec3 scale = WorldScale();
  bool wasActive = ActiveInHierarchy();
  std::unique_ptr<Node> self = parent_->DetachChild(this);
  target->AdoptChild(std::move(self));
  if (keepWorldTransform) {
    SetWorldPosition(pos);
    SetWorldRotation(rot);
    // A world scale of 6 under a parent of scale 2 becomes local 3; on a zero parent axis the old
    // world scale is kept as the local one.
    Vec3 ps = target->WorldScale();
    SetLocalScale({ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                   ps.z != 0 ? scale.z / ps.z : scale.z});
  }
  if (!wasActive && ActiveInHierarchy() && IsLive()) world_->AwakeTree(*this);
}

Component* Node::GetComponentByTypeName(std::string_view typeName) const {
  for (const auto& c : components_)
    if (c->Class() && c->Class()->IsA(typeName)) return c.get();
  return nullptr;
}

void Node::DestroyChildren() {
  for (Node* child : Children()) world_->Destroy(child);
}

Component* Node::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->node_ = this;
  // Looked up by the object's dynamic type; GetComponentByTypeName skips components whose class is
  // null.
  c->class_ = TypeRegistry::Instance().Find(std::type_index(typeid(*c)));
  components_.push_back(std::move(component));
  StructureChanged();
  // The component is already stored with its node set, so code run by the awake can find it there.
  if (IsLive()) {
    world_->Register(c);
    if (ActiveInHierarchy()) world_->AwakeComponent(*c);
  }
  return c;
}

std::unique_ptr<Node> Node::DetachChild(Node* child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Node> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  // Must follow the move out of the parent, or the subtree could keep positions computed from it.
  owned->TransformChanged();
  owned->VoidActiveCaches();
  StructureChanged();
  return owned;
}

void Node::AdoptChild(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->TransformChanged();
  child->VoidActiveCaches();
  // Appended last, so a moved node becomes its new parent's final child.
  children_.push_back(std::move(child));
  StructureChanged();
}

}  // namespace engine
