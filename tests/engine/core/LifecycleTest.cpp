#include <gtest/gtest.h>

#include "WorldFixture.h"

namespace coretest {
namespace {

using engine::Node;

using LifecycleTest = WorldTest;

TEST_F(LifecycleTest, AwakeAtOnceStartBeforeFirstUpdateAndOrderByRegistration) {
  Node* reader = world->CreateNode("reader");
  reader->AddComponent<Recorder>();
  Node* clock = world->CreateNode("clock");
  clock->AddComponent<EarlyRecorder>();  // created later but ordered first
  EXPECT_EQ(Events(), (std::vector<std::string>{"Awake:reader", "Awake:clock"}));
  Events().clear();

  world->SetFixedStep(1.0f);  // no fixed step in these frames
  world->Run(2, 0.25f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Start:clock", "Start:reader", "Update:clock", "Update:reader",
                                                "Update:clock", "Update:reader"}));
}

TEST_F(LifecycleTest, BehaviourAddedDuringAFrameStartsNextFrame) {
  struct Spawner : engine::Behaviour {
    void Update() override {
      if (GetWorld().Time().frameCount == 1) GetWorld().CreateNode("late")->AddComponent<Recorder>();
    }
  };
  world->CreateNode("spawner")->AddComponent<Spawner>();
  world->SetFixedStep(1.0f);
  world->Step(0.1f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Awake:late"}));
  world->Step(0.1f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Awake:late", "Start:late", "Update:late"}));
}

TEST_F(LifecycleTest, InactiveNodeWaitsForActivationAndDisabledSkipsUpdates) {
  Node* parent = world->CreateNode("parent");
  parent->SetActive(false);
  Node* child = world->CreateNode("child", parent);
  auto* rec = child->AddComponent<Recorder>();
  world->Step(0.1f);
  EXPECT_TRUE(Events().empty());
  parent->SetActive(true);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Awake:child"}));
  world->Step(0.1f);
  rec->SetEnabled(false);
  world->Step(0.1f);
  EXPECT_EQ(CountEvents("Update:child"), 1);
  EXPECT_EQ(CountEvents("Start:child"), 1);
}

TEST_F(LifecycleTest, FixedStepsFollowAccumulatedTimeAndTimeCounts) {
  world->SetFixedStep(0.02f);
  world->CreateNode("f")->AddComponent<Recorder>();
  world->SetTargetFrameRate(120);
  world->Run(10, 0.05f);  // 0.5 s: 25 fixed steps of 0.02 s, give or take the float edge
  int fixed = CountEvents("Fixed:f");
  EXPECT_GE(fixed, 24);
  EXPECT_LE(fixed, 25);
  EXPECT_EQ(world->Time().frameCount, 10);
  EXPECT_NEAR(world->Time().time, 0.5, 1e-6);
  EXPECT_FLOAT_EQ(world->Time().dt, 0.05f);
  EXPECT_EQ(world->Time().targetFrameRate, 120);

  // A stall of several seconds runs at most a third of a second of fixed steps: one step of 0.25 s,
  // not twenty, and not none either.
  Events().clear();
  world->SetFixedStep(0.25f);
  world->Step(5.0f);
  EXPECT_EQ(CountEvents("Fixed:f"), 1);
}

}  // namespace
}  // namespace coretest
