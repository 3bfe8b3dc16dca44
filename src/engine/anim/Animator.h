#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

// A small state machine of clips driven by named triggers:
// {"type": "Animator", "clips": [...], "states": [{"name": "idle", "clip": "idle"}],
//  "transitions": [{"from": "idle", "to": "attack", "trigger": "Attack"},
//                  {"from": "attack", "to": "idle", "exitTime": true}], "defaultState": "idle"}
// "from": "any" leaves every state. A trigger stays set until a transition uses it or it is reset.
// Disabled, it neither plays nor forgets: state, time and triggers wait for it.
class Animator : public Behaviour {
 public:
  struct State {
    std::string name;
    std::string clip;
    float speed = 1;
  };
  struct Transition {
    std::string from, to, trigger;
    bool exitTime = false;
  };

  float speed = 1;

  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  bool IsTriggerSet(const std::string& name) const { return triggers_.count(name) > 0; }
  // Jumps to a state at once; false for an unknown state.
  bool Play(const std::string& state);
  const std::string& CurrentState() const { return current_; }
  float StateTime() const { return time_; }

  std::vector<ClipInfo> Clips() const;
  const AnimationClip* FindClip(const std::string& name) const;
  // Puts another clip in place of the one with that name (states keep pointing at the name).
  bool ReplaceClip(const std::string& name, AnimationClip clip);

  // Advances by seconds (times speed): transitions first, then the pose.
  void Advance(float seconds);

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;

 private:
  void Enter(const std::string& state);
  const State* FindState(const std::string& name) const;
  void ApplyPose();

  std::vector<AnimationClip> clips_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  std::string defaultState_;
  std::string current_;
  float time_ = 0;
  std::set<std::string> triggers_;
};

// Plays clips by name on its node (the older screens and the opening story).
class ClipPlayer : public Behaviour {
 public:
  bool playAutomatically = false;
  std::string defaultClip;
  // Called when a clip that does not loop reaches its end.
  std::function<void(const std::string& clip)> Finished;

  // The default clip when no name is given; false for an unknown clip.
  bool Play(const std::string& clip = "");
  void Stop();
  bool IsPlaying() const { return !playing_.empty(); }
  bool IsPlaying(const std::string& clip) const { return playing_ == clip; }
  float Time() const { return time_; }
  std::vector<ClipInfo> Clips() const;
  void Advance(float seconds);

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& object, LoadContext& context) override;

 private:
  const AnimationClip* Find(const std::string& name) const;
  std::vector<AnimationClip> clips_;
  std::string playing_;
  float time_ = 0;
};

}  // namespace engine
