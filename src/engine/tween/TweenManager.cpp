#include "engine/tween/TweenManager.h"

#include <algorithm>

namespace engine {

TweenManager::TweenManager(World& world) : world_(world) {}

TweenManager::~TweenManager() { world_.RemoveSystem(this); }

void TweenManager::StepFrame(const EngineTime& time) {
  stepping_ = true;
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    Tween& t = *tweens_[i];
    if (t.nested_ || t.killed_ || t.completed_) continue;
    t.elapsed_ += time.dt;
    TweenPtr keep = tweens_[i];  // a callback may kill everything; the tween lives until the step ends
    keep->GoTo(keep->elapsed_);
  }
  stepping_ = false;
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
  for (auto* list : {&tweens_, &added_})
    for (auto& t : *list) n += !t->nested_ && t->IsPlaying();
  return n;
}

TweenPtr TweenManager::MoveLocal(Node* node, Vec3 to, float duration) {
  return Add(std::make_shared<ValueTween<Vec3>>(
      Handle<Trackable>(node), [node] { return node->LocalPosition(); },
      [node](const Vec3& v) { node->SetLocalPosition(v); }, &Vec3::Lerp, to, duration));
}

TweenPtr TweenManager::MoveWorld(Node* node, Vec3 to, float duration) {
  return Add(std::make_shared<ValueTween<Vec3>>(
      Handle<Trackable>(node), [node] { return node->WorldPosition(); },
      [node](const Vec3& v) { node->SetWorldPosition(v); }, &Vec3::Lerp, to, duration));
}

TweenPtr TweenManager::ScaleTo(Node* node, Vec3 to, float duration) {
  return Add(std::make_shared<ValueTween<Vec3>>(
      Handle<Trackable>(node), [node] { return node->LocalScale(); },
      [node](const Vec3& v) { node->SetLocalScale(v); }, &Vec3::Lerp, to, duration));
}

TweenPtr TweenManager::RotateTo(Node* node, Vec3 eulerTo, float duration) {
  return Add(std::make_shared<ValueTween<Vec3>>(
      Handle<Trackable>(node), [node] { return node->LocalEuler(); },
      [node](const Vec3& v) { node->SetLocalEuler(v); }, &Vec3::Lerp, eulerTo, duration));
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

TweenPtr TweenManager::Tint(Handle<Trackable> owner, Tintable* tint, Color to, bool alphaOnly, float duration) {
  auto lerp = [alphaOnly](const Color& a, const Color& b, float t) {
    if (!alphaOnly) return Color::Lerp(a, b, t);
    Color c = a;  // the tint stays, only alpha moves
    c.a = a.a + (b.a - a.a) * t;
    return c;
  };
  auto set = [tint, alphaOnly](const Color& c) {
    if (!alphaOnly) return tint->SetColor(c);
    Color now = tint->GetColor();
    now.a = c.a;
    tint->SetColor(now);
  };
  return Add(std::make_shared<ValueTween<Color>>(std::move(owner), [tint] { return tint->GetColor(); }, set, lerp,
                                                 to, duration));
}

std::shared_ptr<Sequence> TweenManager::NewSequence() { return Add(std::make_shared<Sequence>()); }

}  // namespace engine
