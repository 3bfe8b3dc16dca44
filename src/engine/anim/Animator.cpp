/*
 * Plays clips on a node in two ways: Animator moves between states by triggers or at a clip's end,
 * while ClipPlayer plays one named clip at a time. Both check their names when they load, add the
 * frame's time in Advance and hand the sum to AnimationClip::Apply, which wraps or holds it. The
 * current state and the playing clip are kept as names and looked up again at each step. Start
 * makes the first choice unless Play came before it.
 */
#include "engine/anim/Animator.h"

#include <fmt/format.h>

#include "engine/core/GuardedCall.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/UiProps.h"

namespace engine {
namespace {

// A missing optional key gives an empty text, which the callers take as no clip or no trigger. A
// key of the wrong type throws even when it is optional.
std::string Text(const nlohmann::json& o, const char* key, bool required) {
  auto it = o.find(key);
  if (it == o.end()) {
    if (required) throw SceneError(fmt::format("needs '{}'", key));
    return {};
  }
  if (!it->is_string()) throw SceneError(fmt::format("'{}' expects a text, got {}", key, it->dump()));
  return it->get<std::string>();
}

}  // namespace

void Animator::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<Animator> table{
      Key<Animator>("speed", &Animator::speed),
      Key<Animator>("defaultState", &Animator::defaultState_),
      {"clips", [](Animator& a, const nlohmann::json& v, LoadContext& c) { a.clips_ = ReadAnimationClips(v, c); }},
      {"states",
       [](Animator& a, const nlohmann::json& v, LoadContext&) {
         // Reading the key again replaces the states instead of adding to them.
         a.states_.clear();
         field_readers::ForEachElement(v, [&](const nlohmann::json& s) {
           if (!s.is_object()) throw SceneError(fmt::format("a state expects an object, got {}", s.dump()));
           State st{Text(s, "name", true), Text(s, "clip", false), 1};
           if (auto sp = s.find("speed"); sp != s.end()) st.speed = field_readers::ReadFloat(*sp);
           a.states_.push_back(st);
         });
       }},
      {"transitions",
       [](Animator& a, const nlohmann::json& v, LoadContext&) {
         a.transitions_.clear();
         field_readers::ForEachElement(v, [&](const nlohmann::json& t) {
           if (!t.is_object()) throw SceneError(fmt::format("a transition expects an object, got {}", t.dump()));
           Transition tr{Text(t, "from", true), Text(t, "to", true), Text(t, "trigger", false), false};
           if (auto e = t.find("exitTime"); e != t.end()) tr.exitTime = field_readers::ReadBool(*e);
           // Advance takes an empty trigger as a wait for the clip's end, so that wait has to be
           // asked for.
           if (tr.trigger.empty() && !tr.exitTime) throw SceneError("a transition needs a 'trigger' or 'exitTime'");
           a.transitions_.push_back(tr);
         });
       }},
  };
  // The names are checked after the whole table is read, so states may stand before clips in the
  // JSON.
  ReadPropTable(*this, table, object, context);
  // Every name must resolve now, not when a trigger first fires.
  for (const State& s : states_)
    if (!s.clip.empty() && !FindClip(s.clip))
      throw SceneError(fmt::format("key 'states': state '{}' names no clip '{}'", s.name, s.clip));
  for (const Transition& t : transitions_) {
    // "any" is a keyword for 'from' alone; as a target it would need a state of that name.
    if (t.from != "any" && !FindState(t.from))
      throw SceneError(fmt::format("key 'transitions': no state '{}'", t.from));
    if (!FindState(t.to)) throw SceneError(fmt::format("key 'transitions': no state '{}'", t.to));
  }
  if (!defaultState_.empty() && !FindState(defaultState_))
    throw SceneError(fmt::format("key 'defaultState': no state '{}'", defaultState_));
}

const Animator::State* Animator::FindState(const std::string& name) const {
  for (const State& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

// The pointer leads into clips_ and must not be kept past a new read of the clips.
const AnimationClip* Animator::FindClip(const std::string& name) const {
  for (const AnimationClip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

std::vector<ClipInfo> Animator::Clips() const {
  std::vector<ClipInfo> out;
  for (const AnimationClip& c : clips_) out.push_back({c.name, c.length});
  return out;
}

// The clip takes over the old name so that states still find it. The state's time is not reset: a
// state 0.5 seconds in goes on from 0.5 in the new clip.
bool Animator::ReplaceClip(const std::string& name, AnimationClip clip) {
  for (AnimationClip& c : clips_)
    if (c.name == name) {
      clip.name = name;
      c = std::move(clip);
      return true;
    }
  return false;
}

void Animator::SetTrigger(const std::string& name) { triggers_.insert(name); }
void Animator::ResetTrigger(const std::string& name) { triggers_.erase(name); }

// Does not touch the nodes or the triggers; callers follow it with ApplyPose.
void Animator::Enter(const std::string& state) {
  current_ = state;
  time_ = 0;
}

// Poses the node at time 0 right away instead of at the next update. An unknown name leaves the
// current state running.
bool Animator::Play(const std::string& state) {
  if (!FindState(state)) {
    Log::Warningf("animator on '{}': no state '{}'", GetNode().Path(), state);
    return false;
  }
  Enter(state);
  ApplyPose();
  return true;
}

void Animator::Start() {
  // A state chosen by Play before Start is kept. With no states at all current_ stays empty and
  // Advance does nothing.
  if (current_.empty()) {
    const std::string first = !defaultState_.empty() ? defaultState_ : (states_.empty() ? "" : states_.front().name);
    if (!first.empty()) Enter(first);
  }
  ApplyPose();
}

void Animator::Update() { Advance(GetWorld().Time().dt); }

void Animator::Advance(float seconds) {
  if (current_.empty()) return;
  const State* state = FindState(current_);
  // The two speeds multiply: 0.1 seconds at speed 2 in a state of speed 0.5 adds 0.1.
  time_ += seconds * speed * (state ? state->speed : 1);
  // One transition a step, the first that applies in file order.
  for (const Transition& t : transitions_) {
    // "any" matches the target state too, so such a transition can restart the state it is in.
    if (t.from != "any" && t.from != current_) continue;
    if (!t.trigger.empty()) {
      if (!triggers_.count(t.trigger)) continue;
      // Just the trigger that was used is spent; others stay set for later steps.
      triggers_.erase(t.trigger);
    } else {
      const AnimationClip* clip = state ? FindClip(state->clip) : nullptr;
      // time_ is not wrapped, so a looping clip also leaves after its first pass: at length 1 it
      // stays at 0.9 and goes at 1.1. A state without a clip leaves at the next step.
      if (clip && time_ < clip->length) continue;
    }
    Enter(t.to);
    break;
  }
  ApplyPose();
}

// A state without a clip leaves the nodes as the last pose set them.
void Animator::ApplyPose() {
  const State* state = FindState(current_);
  const AnimationClip* clip = state ? FindClip(state->clip) : nullptr;
  if (clip) clip->Apply(GetNode(), time_);
}

void ClipPlayer::ReadProperties(const nlohmann::json& object, LoadContext& context) {
  static const PropTable<ClipPlayer> table{
      Key<ClipPlayer>("playAutomatically", &ClipPlayer::playAutomatically),
      Key<ClipPlayer>("clip", &ClipPlayer::defaultClip),
      {"clips", [](ClipPlayer& p, const nlohmann::json& v, LoadContext& c) { p.clips_ = ReadAnimationClips(v, c); }},
  };
  ReadPropTable(*this, table, object, context);
  if (!defaultClip.empty() && !Find(defaultClip))
    throw SceneError(fmt::format("key 'clip': no clip '{}'", defaultClip));
}

const AnimationClip* ClipPlayer::Find(const std::string& name) const {
  for (const AnimationClip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

std::vector<ClipInfo> ClipPlayer::Clips() const {
  std::vector<ClipInfo> out;
  for (const AnimationClip& c : clips_) out.push_back({c.name, c.length});
  return out;
}

// Restarts from 0 even when the same clip is playing. An unknown name leaves the running clip
// alone.
bool ClipPlayer::Play(const std::string& clip) {
  const std::string name = clip.empty() ? defaultClip : clip;
  const AnimationClip* found = Find(name);
  if (!found) {
    Log::Warningf("clip player on '{}': no clip '{}'", GetNode().Path(), name);
    return false;
  }
  playing_ = name;
  time_ = 0;
  found->Apply(GetNode(), 0);
  return true;
}

// The node keeps its last pose, and Finished is not called.
void ClipPlayer::Stop() { playing_.clear(); }

void ClipPlayer::Start() {
  if (playAutomatically && !defaultClip.empty() && playing_.empty()) Play(defaultClip);
}

void ClipPlayer::Update() { Advance(GetWorld().Time().dt); }

void ClipPlayer::Advance(float seconds) {
  const AnimationClip* clip = Find(playing_);
  if (!clip) return;
  time_ += seconds;
  // The pose comes before the end check so that the final key values are set even when the step
  // overshoots.
  clip->Apply(GetNode(), time_);
  if (!clip->loop && time_ >= clip->length) {
    const std::string done = playing_;
    // Cleared before the callback, so that a Play called from Finished is not wiped out
    // afterwards; the name is copied first to survive this.
    playing_.clear();
    if (Finished) GuardedCall(this, "clip finished", [&] { Finished(done); });
  }
}

}  // namespace engine
