/*
 * Keeps the running tweens, advances them once per frame and builds the common ones for nodes and
 * colours. Each factory wraps its arguments in a tween and passes it to Add, which picks the live
 * list or, during a step, the waiting list. Killing only sets a flag; the tween itself leaves the
 * list in the sweep at the end of a step.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/tween/NodeTween.h"

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {}

TweenManager::~TweenManager() { world_.RemoveSystem(this); }

void TweenManager::StepFrame(const EngineTime& time) {
  stepping_ = true;
  // Callbacks run inside this loop. They may kill tweens freely, because nothing is erased until
  // the loop has ended and the indices stay valid.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = *tweens_[i];
    if (t.nested_ || t.killed_ || t.completed_) continue;
    // The list only grows through added_ while stepping, so the tween stays alive through its step.
    t.elapsed_ += time.dt;
    t.GoTo(t.elapsed_);
  }
  stepping_ = false;
  // Nested tweens are dropped from this list as well, since their sequence steps them and holds
  // them from then on.
  std::erase_if(tweens_, [](const TweenPtr& t) { return t->nested_ || t->killed_ || t->completed_; });
  for (auto& t : added_) tweens_.push_back(std::move(t));
  added_.clear();
}

void TweenManager::KillAll() {
  for (auto& t : tweens_) t->Kill();
  for (auto& t : added_) t->Kill();
}

int TweenManager::KillTweensOf(const Trackable& target) {
  int n = 0;
  for (auto* list : {&tweens_, &added_})
    for (auto& t : *list) {
      // A tween that is already killed is not counted twice. One whose target has died yields null
      // here, which never equals the address of a live target.
      if (!t->hasTarget_ || t->killed_) continue;
      Trackable* bound = t->target_.Get();
      if (bound == &target) {
        t->Kill();
        ++n;
      }
    }
  return n;
}

int TweenManager::PlayingCount() const {
  int n = 0;
  // The comparison yields 0 or 1, so it adds up directly. Tweens still in their delay count as
  // playing; nested ones do not.
  for (auto* list : {&tweens_, &added_})
    for (auto& t : *list) n += !t->nested_ && t->IsPlaying();
  return n;
}

TweenPtr TweenManager::MoveLocal(Node* node, Vec3 to, float duration) {
  return Add(std::make_shared<NodeVec3Tween>(node, NodeVec3Tween::Property::LocalPosition, to, duration));
}

TweenPtr TweenManager::MoveWorld(Node* node, Vec3 to, float duration) {
  return Add(std::make_shared<NodeVec3Tween>(node, NodeVec3Tween::Property::WorldPosition, to, duration));
}

TweenPtr TweenManager::ScaleTo(Node* node, Vec3 to, float duration) {
  return Add(std::make_shared<NodeVec3Tween>(node, NodeVec3Tween::Property::LocalScale, to, duration));
}

TweenPtr TweenManager::RotateTo(Node* node, Vec3 eulerTo, float duration) {
  return Add(std::make_shared<NodeVec3Tween>(node, NodeVec3Tween::Property::LocalEuler, eulerTo, duration));
}

TweenPtr TweenManager::ShakeRotation(Node* node, float duration, float strength, int vibrato, float randomness,
                                     bool fadeOut) {
  return Add(std::make_shared<ShakeRotationTween>(node, duration, Vec3{strength, strength, strength}, vibrato,
                                                  randomness, fadeOut));
}

std::shared_ptr<PathTween> TweenManager::Path(Node* node, std::vector<Vec3> points, float duration,
                                              PathOptions options) {
  return Add(std::make_shared<PathTween>(node, std::move(points), duration, options));
}

// The closures hold a raw pointer to the tint and rely on the owner handle, which GoTo checks
// before it evaluates. Owner and tint must therefore be the same object, as ColorTo and FadeTo
// ensure.
TweenPtr TweenManager::Tint(Handle<Trackable> owner, Tintable* tint, Color to, bool alphaOnly, float duration) {
  auto lerp = [alphaOnly](const Color& a, const Color& b, float t) {
    if (!alphaOnly) return Color::Lerp(a, b, t);
    Color c = a;  // the tint stays, only alpha moves
    c.a = a.a + (b.a - a.a) * t;
    return c;
  };
  // For a fade, the current colour is read again at every step, so a colour change made elsewhere
  // during the fade survives and only alpha is overwritten.
  auto set = [tint, alphaOnly](const Color& c) {
    if (!alphaOnly) return tint->SetColor(c);
    Color now = tint->GetColor();
    now.a = c.a;
    tint->SetColor(now);
  };
  return Add(std::make_shared<ValueTween<Color>>(std::move(owner), [tint] { return tint->GetColor(); }, set, lerp,
                                                 to, duration));
}

std::shared_ptr<Sequence> TweenManager::NewSequence(Trackable* target) {
  return Add(std::make_shared<Sequence>(Handle<Trackable>(target)));
}

}  // namespace engine
