#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/TemplateRef.h"
#include "engine/core/World.h"

// Small component classes the engine tests build scenes from.
namespace coretest {

// Every lifecycle callback of every Recorder, as "Event:node".
std::vector<std::string>& Events();

struct Recorder : engine::Behaviour {
  void Awake() override { Events().push_back("Awake:" + GetNode().Name()); }
  void Start() override { Events().push_back("Start:" + GetNode().Name()); }
  void Update() override { Events().push_back("Update:" + GetNode().Name()); }
  void FixedUpdate() override { Events().push_back("Fixed:" + GetNode().Name()); }
  void OnDestroy() override { Events().push_back("Destroy:" + GetNode().Name()); }
};

// Runs before default-order behaviours, like the game clock.
struct EarlyRecorder : Recorder {};

// Not a behaviour: reads its own key from the scene file, like a sprite would.
struct Marker : engine::Component {
  std::string label;
  void ReadProperties(const nlohmann::json& object, engine::LoadContext& context) override;
};

struct BaseScreen : engine::Behaviour {
  engine::Handle<engine::Node> Target;
  std::vector<engine::Handle<engine::Node>> Items;
  engine::Handle<Marker> MarkerRef;
  std::vector<engine::Handle<Marker>> Markers;
  engine::TemplateRef Spawn;
  int Level = 1;
  float Speed = 0;
  bool Debug = false;
  std::string Title;
  engine::Vec3 Offset;
  std::vector<std::string> calls;

  virtual void RemoveObjFn() { calls.push_back("Base.RemoveObjFn"); }
  virtual void WaitTurnDo() { calls.push_back("Base.WaitTurnDo"); }
  void SetLevel(int v) { calls.push_back("SetLevel " + std::to_string(v)); }
  void SetSpeed(float v) { calls.push_back("SetSpeed " + std::to_string(v)); }
  void SetTitle(const std::string& v) { calls.push_back("SetTitle " + v); }
  void SetDebug(bool v) { calls.push_back(v ? "SetDebug on" : "SetDebug off"); }

  static void Bind(engine::Binder<BaseScreen>& b);
};

struct ModeScreen : BaseScreen {
  std::vector<int> Numbers;
  void WaitTurnDo() override { calls.push_back("Mode.WaitTurnDo"); }
  static void Bind(engine::Binder<ModeScreen>& b) { b.Field("Numbers", &ModeScreen::Numbers); }
};

// Inherits everything from ModeScreen without a Bind of its own.
struct LeafScreen : ModeScreen {};

// One instance survives scene loads; a later duplicate destroys itself (the game clock's pattern).
struct Keeper : engine::Behaviour {
  static engine::Handle<Keeper> instance;
  int updates = 0;
  void Awake() override {
    GetWorld().KeepOnSceneLoad(&GetNode());
    if (instance && instance.Get() != this) {
      GetWorld().Destroy(&GetNode());
      return;
    }
    instance = this;
  }
  void Update() override { ++updates; }
};

void RegisterTestTypes();

}  // namespace coretest
