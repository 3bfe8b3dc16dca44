#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Binder.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/io/FileSystem.h"
#include "engine/io/TempDir.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiTestDriver.h"

// Every kind of handler the engine calls, each made to throw in turn: the failure is one log line
// naming the object and the handler, and the frame and every other object go on.
namespace throwtest {
namespace {

[[noreturn]] void Boom() { throw std::runtime_error("boom"); }

// Throws from the lifecycle callback named in `armed`; its bound methods serve the delayed calls and
// the button.
struct Thrower : engine::Behaviour {
  static inline std::string armed;
  int updates = 0;
  void Awake() override {
    if (armed == "Awake") Boom();
  }
  void Start() override {
    if (armed == "Start") Boom();
  }
  void Update() override {
    ++updates;
    if (armed == "Update") Boom();
  }
  void FixedUpdate() override {
    if (armed == "FixedUpdate") Boom();
  }
  void OnDestroy() override {
    if (armed == "OnDestroy") Boom();
  }
  void Explode() { Boom(); }
  void Die() { GetWorld().Destroy(&GetNode()); }
  void Spawn() { GetWorld().Instantiate("Prefabs/Thrower", GetNode().Parent(), "Spawned"); }
  static void Bind(engine::Binder<Thrower>& b) {
    b.Method("Explode", &Thrower::Explode).Method("Die", &Thrower::Die).Method("Spawn", &Thrower::Spawn);
  }
};

// Runs after the thrower in every phase and writes down what it saw.
struct Bystander : engine::Behaviour {
  int awakes = 0, starts = 0, updates = 0, fixed = 0, ticks = 0;
  void Awake() override { ++awakes; }
  void Start() override { ++starts; }
  void FixedUpdate() override { ++fixed; }
  // A delayed call due in the same frame: it shows the timers ran after a failure earlier on.
  void Update() override {
    ++updates;
    Invoke("Tick", 0);
  }
  void Tick() { ++ticks; }
  static void Bind(engine::Binder<Bystander>& b) { b.Method("Tick", &Bystander::Tick); }
};

// A pointer handler of its own that throws on a click.
struct Trap : engine::Component, engine::PointerClickHandler {
  void OnPointerClick(const engine::PointerEvent&) override { Boom(); }
};

// Steps after the tweens: counts the frames that reached the end of the systems phase.
struct FrameProbe : engine::FrameSystem {
  int frames = 0;
  void StepFrame(const engine::EngineTime&) override { ++frames; }
};

const std::map<std::string, std::string> kFiles = {
    {"scenes/stage.json", R"({"nodes": [
      {"name": "Stage", "children": [
        {"name": "Monster", "components": [{"type": "Thrower"}]},
        {"name": "Story", "components": [{"type": "ClipPlayer", "clips": [
          {"name": "page", "curves": [{"property": "scale", "keys": [{"time": 0, "value": [0, 0]},
                                                                     {"time": 0.5, "value": [1, 1]}]}]}]}]}]},
      {"name": "Crowd", "components": [{"type": "Bystander"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Ok", "position": [-400, 0], "components": [{"type": "RectTransform", "size": [200, 80]},
          {"type": "Image"}, {"type": "Button", "onClick": {"target": "Stage/Monster", "method": "Explode"}}]},
        {"name": "Trap", "position": [400, 0], "components": [{"type": "RectTransform", "size": [200, 80]},
          {"type": "Image"}, {"type": "Trap"}]}]}
    ]})"},
    {"Prefabs/Thrower.json", R"({"name": "T", "components": [{"type": "Thrower"}]})"},
};

class ThrowingHandlerTest : public ::testing::Test {
 public:                               // the table's set-up functions reach in
  static constexpr float kDt = 0.25f;  // one fixed step a frame; every time below is exact
  static constexpr int kFrames = 4;

  void SetUp() override {
    engine::RegisterUiTypes();
    engine::RegisterAnimTypes();
    auto& types = engine::TypeRegistry::Instance();
    types.Register<Thrower, engine::Behaviour>("Thrower");
    types.Register<Bystander, engine::Behaviour>("Bystander", 10);
    types.Register<Trap, engine::Component>("Trap");
    engine::ClearSkeletonDataCache();
    files = engine::FileSystem::Mount({std::string(OPERA_TEST_DATA_DIR) + "/anim", user.path()});
    ASSERT_TRUE(files);
  }
  void TearDown() override {
    Thrower::armed.clear();
    driver.reset();
    world.reset();
  }

  // A new world whose first frame loads the stage, with `armed` set while its objects wake.
  void LoadStage(const std::string& armed) {
    driver.reset();
    world.reset();  // the old world goes first: the newest live world is the current one
    Thrower::armed = armed;
    world = std::make_unique<engine::World>();
    world->SetAssetReader([](const std::string& path) -> std::optional<std::string> {
      auto it = kFiles.find(path);
      if (it == kFiles.end()) return std::nullopt;
      return it->second;
    });
    world->SetFixedStep(kDt);
    engine::TweenManager::Of(*world);
    world->AddSystem(&probe);
    driver = std::make_unique<engine::UiTestDriver>(*world);
    world->LoadScene("stage");
    world->Step(kDt);
  }
  engine::Node& Node(const std::string& path) { return driver->Require(path); }
  Thrower& Monster() { return *Node("Stage/Monster").GetComponent<Thrower>(); }
  Bystander& Crowd() { return *Node("Crowd").GetComponent<Bystander>(); }
  engine::SkeletonAnimation& NewSkeleton() {
    auto* s = world->CreateNode("Flag", &Node("Stage"))->AddComponent<engine::SkeletonAnimation>();
    s->SetSkeletonData("Skeleton/test/SkeletonData");
    s->Initialize(true);
    return *s;
  }

  TempDir user;
  std::unique_ptr<engine::FileSystem> files;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::UiTestDriver> driver;
  FrameProbe probe;
  std::vector<std::string> heard;
};

struct Case {
  const char* handler;
  std::string armed;                              // lifecycle callback the thrower fails in
  std::function<void(ThrowingHandlerTest&)> arm;  // after the stage loaded, before the frames
  std::string line;                               // the one log line of the failure
  int times;                                      // how often it fails in the frames
};

TEST_F(ThrowingHandlerTest, EachFailureIsOneLineWithPathAndHandlerAndTheFrameGoesOn) {
  const std::string monster = "Stage/Monster (Thrower): ";
  const std::vector<Case> cases = {
      {"Awake in a scene load", "Awake", nullptr, monster + "Awake threw: boom", 1},
      {"Awake in an instantiation", "",
       [](ThrowingHandlerTest& t) {
         Thrower::armed = "Awake";
         t.Monster().Invoke("Spawn", 0.5f);
       },
       "Stage/Spawned (Thrower): Awake threw: boom", 1},
      {"Start", "Start", nullptr, monster + "Start threw: boom", 1},
      {"Update", "Update", nullptr, monster + "Update threw: boom", kFrames},
      {"FixedUpdate", "FixedUpdate", nullptr, monster + "FixedUpdate threw: boom", kFrames},
      {"OnDestroy", "OnDestroy", [](ThrowingHandlerTest& t) { t.Monster().Invoke("Die", 1); },
       monster + "OnDestroy threw: boom", 1},
      {"delayed call", "", [](ThrowingHandlerTest& t) { t.Monster().Invoke("Explode", 1); },
       monster + "Explode threw: boom", 1},
      {"routine step", "",
       [](ThrowingHandlerTest& t) {
         t.Monster().StartRoutine({{0.5f, [] { Boom(); }}});
       },
       monster + "routine step threw: boom", 1},
      {"tween update", "",
       [](ThrowingHandlerTest& t) {
         engine::TweenManager::Of(*t.world).ScaleTo(&t.Node("Stage/Monster"), {2, 2, 2}, 10)->OnUpdate(Boom);
       },
       "Stage/Monster: tween update threw: boom", kFrames},
      {"tween completion", "",
       [](ThrowingHandlerTest& t) {
         engine::TweenManager::Of(*t.world).ScaleTo(&t.Node("Stage/Monster"), {2, 2, 2}, 1)->OnComplete(Boom);
       },
       "Stage/Monster: tween completion threw: boom", 1},
      {"sequence callback", "",
       [](ThrowingHandlerTest& t) {
         engine::TweenManager::Of(*t.world).NewSequence(&t.Monster())->AppendInterval(0.5f).AppendCallback(Boom);
       },
       monster + "sequence callback threw: boom", 1},
      {"skeleton event", "",
       [](ThrowingHandlerTest& t) {
         t.NewSkeleton().SetAnimation(0, "animation", false)->Event = [](auto&, auto&) { Boom(); };
       },
       "Stage/Flag (SkeletonAnimation): skeleton event threw: boom", 1},
      {"track completion", "",
       [](ThrowingHandlerTest& t) {
         t.NewSkeleton().SetAnimation(0, "animation", false)->Complete = [](auto&) { Boom(); };
       },
       "Stage/Flag (SkeletonAnimation): track completion threw: boom", 1},
      {"skeleton completion", "",
       [](ThrowingHandlerTest& t) {
         auto& skeleton = t.NewSkeleton();
         skeleton.SetAnimation(0, "animation", false);
         skeleton.Complete = [](auto&) { Boom(); };
       },
       "Stage/Flag (SkeletonAnimation): skeleton completion threw: boom", 1},
      {"clip finished", "",
       [](ThrowingHandlerTest& t) {
         auto* player = t.Node("Stage/Story").GetComponent<engine::ClipPlayer>();
         player->Finished = [](const std::string&) { Boom(); };
         player->Play("page");
       },
       "Stage/Story (ClipPlayer): clip finished threw: boom", 1},
      {"button call", "", [](ThrowingHandlerTest& t) { EXPECT_TRUE(t.driver->Click("Canvas/Ok")); },
       monster + "Explode threw: boom", 1},
      {"pointer handler", "", [](ThrowingHandlerTest& t) { EXPECT_TRUE(t.driver->Click("Canvas/Trap")); },
       "Canvas/Trap (Trap): OnPointerClick threw: boom", 1},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.handler);
    engine::LogCapture log;
    probe.frames = 0;
    LoadStage(c.armed);
    ASSERT_EQ(world->ActiveSceneName(), "stage");
    EXPECT_EQ(Crowd().awakes, 1);
    if (c.arm) c.arm(*this);
    world->Run(kFrames, kDt);

    EXPECT_EQ(log.Count(c.line), c.times) << ::testing::PrintToString(log.Texts());
    EXPECT_EQ(log.Count(" threw: "), c.times) << "no other handler failed";
    // Every phase of every frame went on for the others.
    EXPECT_EQ(world->Time().frameCount, 1 + kFrames);
    EXPECT_EQ(Crowd().starts, 1);
    EXPECT_EQ(Crowd().updates, kFrames);
    EXPECT_EQ(Crowd().fixed, kFrames);
    EXPECT_EQ(Crowd().ticks, kFrames);
    EXPECT_EQ(probe.frames, 1 + kFrames);
    // Only the one call was abandoned: the thrower itself goes on unless it was destroyed.
    if (std::string(c.handler) != "OnDestroy") {
      EXPECT_EQ(Monster().updates, kFrames);
    }
  }
}

TEST_F(ThrowingHandlerTest, AFailedRoutineStepEndsItsRoutineWhileASequenceGoesOn) {
  LoadStage("");
  Monster().StartRoutine({{0.5f, [] { Boom(); }}, {0.5f, [&] { heard.push_back("next step"); }}});
  engine::TweenManager::Of(*world)
      .NewSequence(&Monster())
      ->AppendInterval(0.5f)
      .AppendCallback(Boom)
      .AppendInterval(0.5f)
      .AppendCallback([&] { heard.push_back("later callback"); });
  world->Run(kFrames, kDt);
  // A routine's later steps build on the one that failed; a sequence's callbacks stand alone.
  EXPECT_THAT(heard, ::testing::ElementsAre("later callback"));
  EXPECT_EQ(world->PendingTimerCount(), 0);
}

TEST_F(ThrowingHandlerTest, AnAwakeThatThrowsInAnInstantiationStillGivesTheObject) {
  LoadStage("");
  Thrower::armed = "Awake";
  engine::LogCapture log;
  engine::Node* made = world->Instantiate("Prefabs/Thrower", &Node("Stage"), "Spawned");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->GetComponent<Thrower>());
  Thrower::armed.clear();
  world->Run(2, kDt);
  EXPECT_EQ(made->GetComponent<Thrower>()->updates, 2);
  EXPECT_EQ(log.Count("Awake threw"), 1);
}

}  // namespace
}  // namespace throwtest
