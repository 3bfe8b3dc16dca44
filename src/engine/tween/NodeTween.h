#pragma once

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

namespace engine {

// One of a node's transform vectors from where it is to a value; the common tween, kept free of
// indirect calls because hundreds run every frame.
class NodeVec3Tween : public Tween {
 public:
  enum class Property { LocalPosition, WorldPosition, LocalScale, LocalEuler };
  NodeVec3Tween(Node* node, Property property, Vec3 to, float duration)
      : Tween(Handle<Trackable>(node), duration), node_(node), property_(property), to_(to) {}

 protected:
  void Begin() override { from_ = Read(); }
  void Evaluate(float, float progress) override { Write(Vec3::Lerp(from_, to_, EaseValue(GetEase(), progress))); }

 private:
  Vec3 Read() const {
    switch (property_) {
      case Property::LocalPosition: return node_->LocalPosition();
      case Property::WorldPosition: return node_->WorldPosition();
      case Property::LocalScale: return node_->LocalScale();
      case Property::LocalEuler: return node_->LocalEuler();
    }
    return {};
  }
  void Write(Vec3 v) {
    switch (property_) {
      case Property::LocalPosition: node_->SetLocalPosition(v); break;
      case Property::WorldPosition: node_->SetWorldPosition(v); break;
      case Property::LocalScale: node_->SetLocalScale(v); break;
      case Property::LocalEuler: node_->SetLocalEuler(v); break;
    }
  }
  Node* node_;
  Property property_;
  Vec3 from_{};
  Vec3 to_;
};

}  // namespace engine
