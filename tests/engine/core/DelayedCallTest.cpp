/*
 * Checks calls scheduled by method name and routines made of timed steps, both driven by
 * World::Step. Pinger stamps its events with the frame number, so one string shows what ran, in
 * which order and when. Delays and steps are mostly multiples of 0.25 s, which a float holds
 * exactly, so a call due at 0.5 s falls on frame 2 without rounding trouble. Pending calls belong
 * to their object and vanish when it is destroyed.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace coretest {
namespace {

using engine::Node;

struct Pinger : engine::Behaviour {
  void Ping() { Events().push_back("Ping@" + std::to_string(GetWorld().Time().frameCount)); }
  void Pong() { Events().push_back("Pong@" + std::to_string(GetWorld().Time().frameCount)); }
  // Schedules itself again with no delay from inside its own call.
  void Again() {
    // The event is added before the size is tested, so the chain stops by itself after three
    // entries. This counts on an empty event list at the start.
    Events().push_back("Again@" + std::to_string(GetWorld().Time().frameCount));
    if (Events().size() < 3) Invoke("Again", 0);
  }
  void KillSelf() { GetWorld().Destroy(&GetNode()); }
  void Takes(int) {}
  // Methods that report back, as a page's choice does; a call by name drops the result.
  bool TryPick() {
    Events().push_back("TryPick@" + std::to_string(GetWorld().Time().frameCount));
    return true;
  }
  int AddScore(int n) {
    Events().push_back("AddScore " + std::to_string(n));
    return n;
  }
  // Invoke finds methods by these names, so a method left out here cannot be scheduled.
  static void Bind(engine::Binder<Pinger>& b) {
    b.Method("Ping", &Pinger::Ping)
        .Method("Pong", &Pinger::Pong)
        .Method("Again", &Pinger::Again)
        .Method("KillSelf", &Pinger::KillSelf)
        .Method("Takes", &Pinger::Takes)
        .Method("TryPick", &Pinger::TryPick)
        .Method("AddScore", &Pinger::AddScore);
  }
};

class DelayedCallTest : public WorldTest {
 protected:
  // Pinger is registered before the component is added, so that its methods can be found by name.
  void SetUp() override {
    WorldTest::SetUp();
    engine::TypeRegistry::Instance().Register<Pinger, engine::Behaviour>("Pinger");
    pinger = world->CreateNode("p")->AddComponent<Pinger>();
  }
  Pinger* pinger = nullptr;
};

TEST_F(DelayedCallTest, FiresOnTheFirstFrameAtOrPastItsTimeAndRunsTheOverride) {
  auto* mode = world->CreateNode("MainControll")->AddComponent<ModeScreen>();
  ASSERT_TRUE(mode->Invoke("WaitTurnDo", 1.5f));
  EXPECT_TRUE(mode->IsInvoking("WaitTurnDo"));
  // Five frames reach 1.25 s, just short of the delay; the sixth lands on 1.5 s exactly, which
  // counts as due.
  world->Run(5, 0.25f);  // 1.25 s
  EXPECT_TRUE(mode->calls.empty());
  world->Step(0.25f);  // 1.5 s
  EXPECT_EQ(mode->calls, std::vector<std::string>{"Mode.WaitTurnDo"});
  EXPECT_FALSE(mode->IsInvoking("WaitTurnDo"));
  world->Run(8, 0.25f);
  EXPECT_EQ(mode->calls.size(), 1u);
}

TEST_F(DelayedCallTest, MethodsThatReturnAValueAreCalledByNameWithTheResultIgnored) {
  ASSERT_TRUE(pinger->Invoke("TryPick", 0.25f));
  world->Run(2, 0.25f);
  EXPECT_EQ(Events(), std::vector<std::string>{"TryPick@1"});
  const engine::MethodInfo* score = pinger->Class()->FindMethod("AddScore");
  ASSERT_NE(score, nullptr);
  // A bound method keeps its argument type, which is what lets Invoke by name refuse those that
  // need a value.
  EXPECT_EQ(score->arg, engine::ArgKind::Int);
  EXPECT_TRUE(score->Invoke(*pinger, 7));
  EXPECT_EQ(Events().back(), "AddScore 7");
}

TEST_F(DelayedCallTest, EarliestFirstThenInScheduleOrder) {
  pinger->Invoke("Pong", 0.5f);
  pinger->Invoke("Ping", 0.25f);
  pinger->Invoke("Pong", 0.25f);
  // One long frame makes all three due at once. Ping runs first although it was scheduled second,
  // and the two calls due at 0.25 s keep the order in which they were scheduled.
  world->Step(0.5f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Ping@1", "Pong@1", "Pong@1"}));
}

TEST_F(DelayedCallTest, CancelByNameLeavesTheOthers) {
  pinger->Invoke("Ping", 0.5f);
  pinger->Invoke("Ping", 0.75f);
  pinger->Invoke("Pong", 0.5f);
  // Cancelling by name removes both Ping calls; the form without a name, further down, removes
  // whatever the object still has pending.
  pinger->CancelInvoke("Ping");
  EXPECT_FALSE(pinger->IsInvoking("Ping"));
  EXPECT_TRUE(pinger->IsInvoking("Pong"));
  world->Run(4, 0.25f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Pong@2"}));
  pinger->Invoke("Ping", 0.25f);
  pinger->CancelInvoke();
  world->Run(2, 0.25f);
  EXPECT_EQ(Events().size(), 1u);
}

TEST_F(DelayedCallTest, DroppedWhenTheObjectIsDestroyed) {
  pinger->Invoke("Ping", 0.5f);
  Node* other = world->CreateNode("other");
  auto* second = other->AddComponent<Pinger>();
  second->Invoke("Pong", 0.25f);
  second->Invoke("KillSelf", 0.25f);  // destroys itself first: the Pong in the same batch must not run
  second->Invoke("Pong", 0.25f);
  EXPECT_EQ(world->PendingTimerCount(), 4);
  world->Destroy(&pinger->GetNode());
  // The count drops as soon as the node is destroyed, without waiting for the frame to end.
  EXPECT_EQ(world->PendingTimerCount(), 3);
  world->Run(4, 0.25f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Pong@1"}));
  EXPECT_EQ(world->PendingTimerCount(), 0);
}

TEST_F(DelayedCallTest, RescheduledFromItsOwnCallFiresNextFrame) {
  // A zero delay set from inside a call waits for the next frame; otherwise the three calls would
  // all run in frame 1. Frame 4 adds nothing.
  pinger->Invoke("Again", 0);
  world->Run(4, 0.25f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Again@1", "Again@2", "Again@3"}));
}

TEST_F(DelayedCallTest, UnknownMethodOrOneTakingAnArgumentIsRefusedWithAnError) {
  engine::LogCapture capture;
  EXPECT_FALSE(pinger->Invoke("Missing", 1));
  EXPECT_TRUE(capture.Contains("Pinger has no bound method 'Missing'"));
  // The refusal comes when scheduling, as there would be no value to pass when the time came.
  EXPECT_FALSE(pinger->Invoke("Takes", 1));
  EXPECT_TRUE(capture.Contains("Pinger.Takes takes int"));
  EXPECT_EQ(world->PendingTimerCount(), 0);
}

TEST_F(DelayedCallTest, RoutineWaitsThenGoesOnAndDiesWithItsObject) {
  std::vector<std::string> log;
  auto stamp = [&](const char* what) {
    // The inner function runs long after stamp has returned, so it copies the parameter what and
    // refers to just the longer-lived log and world.
    return [&, what] { log.push_back(std::string(what) + "@" + std::to_string(world->Time().frameCount)); };
  };
  // Each wait starts when the step before it has run: 0.5 s is frame 2, 1.0 s more is frame 6, and
  // 0.25 s more is frame 7.
  pinger->StartRoutine({{0.5f, stamp("fade")}, {1.0f, stamp("load")}, {0.25f, stamp("done")}});
  world->Run(10, 0.25f);
  EXPECT_EQ(log, (std::vector<std::string>{"fade@2", "load@6", "done@7"}));

  log.clear();
  auto* other = world->CreateNode("o")->AddComponent<Pinger>();
  other->StartRoutine({{0.25f, stamp("first")}, {0.25f, stamp("second")}});
  world->Step(0.25f);
  world->Destroy(&other->GetNode());
  world->Run(3, 0.25f);
  // The first routine ended at frame 10, so this one starts in frame 11. Its second step was due
  // in frame 12, after its node was gone.
  EXPECT_EQ(log, (std::vector<std::string>{"first@11"}));
}

}  // namespace
}  // namespace coretest
