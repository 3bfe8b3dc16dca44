#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/Tween.h"

namespace engine {

// Steps every running tween on engine time, once per frame after the behaviours. Tweens made while
// it steps (in a tween callback) begin on the next frame; the others step in the frame they are made.
class TweenManager : public FrameSystem {
 public:
  explicit TweenManager(World& world);
  ~TweenManager() override;
  // The world's manager (made on first use).
  static TweenManager& Of(World& world) { return world.GetSystem<TweenManager>(); }
  static TweenManager& Current() { return Of(World::Current()); }

  void StepFrame(const EngineTime& time) override;

  template <class T>
  std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
    (stepping_ ? added_ : tweens_).push_back(tween);
    return tween;
  }

  // Stops every tween where it stands; no completion runs. Safe inside any tween callback; tweens
  // made after the call keep running.
  void KillAll();
  // Stops the tweens bound to this target; returns how many.
  int KillTweensOf(const Trackable& target);
  int PlayingCount() const;

  // ----- tweens of a node's transform
  TweenPtr MoveLocal(Node* node, Vec3 to, float duration);
  TweenPtr MoveWorld(Node* node, Vec3 to, float duration);
  TweenPtr ScaleTo(Node* node, Vec3 to, float duration);
  TweenPtr RotateTo(Node* node, Vec3 eulerTo, float duration);  // local Euler degrees, per axis
  TweenPtr ShakeRotation(Node* node, float duration, float strength, int vibrato = 10, float randomness = 90,
                         bool fadeOut = true);
  std::shared_ptr<PathTween> Path(Node* node, std::vector<Vec3> points, float duration, PathOptions options = {});

  // ----- colour of anything Tintable (sprites, texts, images), bound to that component
  template <class T>
  TweenPtr ColorTo(T* target, Color to, float duration);
  template <class T>
  TweenPtr FadeTo(T* target, float alpha, float duration);

  // A timeline; it starts stepping now, so fill it before the frame's tweens step. Give it the object
  // whose callbacks it runs (a projectile's item) so it dies with that object.
  std::shared_ptr<Sequence> NewSequence(Trackable* target = nullptr);

 private:
  TweenPtr Tint(Handle<Trackable> owner, Tintable* tint, Color to, bool alphaOnly, float duration);

  World& world_;
  std::vector<TweenPtr> tweens_;
  std::vector<TweenPtr> added_;
  bool stepping_ = false;
};

template <class T>
TweenPtr TweenManager::ColorTo(T* target, Color to, float duration) {
  static_assert(std::is_base_of_v<Trackable, T> && std::is_base_of_v<Tintable, T>);
  return Tint(Handle<Trackable>(target), target, to, false, duration);
}

template <class T>
TweenPtr TweenManager::FadeTo(T* target, float alpha, float duration) {
  static_assert(std::is_base_of_v<Trackable, T> && std::is_base_of_v<Tintable, T>);
  return Tint(Handle<Trackable>(target), target, Color{0, 0, 0, alpha}, true, duration);
}

}  // namespace engine
