/*
 * Drives a GameTimeController by hand, without a World, to fix its rules for time and for delayed
 * actions. Step turns engine seconds into ticks, 100 a second at the default speed, adds them to
 * CurrentTime, derives the whole number NowTime from it and then fires the actions whose due time
 * has passed. Most tests use the fixture's registered clock and read the order of calls from the
 * fired list. Pausing goes through the static BaseData::_TimeIsPause, so it is not a property of
 * one clock.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "support/StateFixture.h"

namespace {

class ClockTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    ASSERT_TRUE(clock.RegisterInstance());
    clock.Start();
  }
  // Frame times that are exact binary fractions, so expected tick counts are exact.
  static constexpr float kFrame = 1.0f / 64.0f;
  // Sixty-four frames of 1/64 s add 1.5625 ticks each, which is exactly 100 ticks a second at the
  // default speed.
  void RunSeconds(int seconds) {
    for (int i = 0; i < seconds * 64; ++i) clock.Step(kFrame);
  }
  GameTimeController clock;
  std::vector<std::string> fired;
  // The returned action holds a pointer to the fixture and logs the id it is called with, so it
  // must not outlive the test.
  GameTimeController::GameAction Record() {
    return [this](const std::string& id) { fired.push_back(id); };
  }
};

TEST_F(ClockTest, EachSpeedAddsItsTicksPerEngineSecond) {
  struct Case {
    float speed;
    int ticksAfterTenSeconds;
    float nowSpeed;
  };
  for (Case c : {Case{100, 1000, 1}, Case{200, 2000, 2}, Case{300, 3000, 3}}) {
    GameTimeController fresh;
    fresh.TimeSpeed = c.speed;
    for (int i = 0; i < 640; ++i) fresh.Step(kFrame);
    EXPECT_EQ(fresh.NowTime, c.ticksAfterTenSeconds) << c.speed;
    EXPECT_FLOAT_EQ(fresh.NowSpeed(), c.nowSpeed);
  }
}

TEST_F(ClockTest, NowTimeTruncatesCurrentTime) {
  // The fraction has to be carried in CurrentTime. Truncating each step by itself would give 1 + 0
  // = 1 after the second one, not 2.
  clock.Step(0.0159f);  // 1.59 ticks
  EXPECT_EQ(clock.NowTime, 1);
  clock.Step(0.0042f);  // 2.01 ticks
  EXPECT_EQ(clock.NowTime, 2);
}

TEST_F(ClockTest, PauseFreezesTimeAndResumeContinuesWithoutCatchUp) {
  RunSeconds(2);
  ASSERT_EQ(clock.NowTime, 200);
  // Added at tick 200, so it is due at 250. After the pause the clock reaches 225 without firing
  // it, then 325 with it fired; catching up on the 30 paused seconds would have jumped 3000 ticks.
  clock.GameAddAction(50, "hit", Record());
  BaseData::_TimeIsPause = true;
  RunSeconds(30);
  EXPECT_EQ(clock.NowTime, 200);
  EXPECT_TRUE(fired.empty()) << "an action fired while paused";
  BaseData::_TimeIsPause = false;
  clock.Step(0.25f);
  EXPECT_EQ(clock.NowTime, 225);
  RunSeconds(1);
  EXPECT_EQ(clock.NowTime, 325);
  EXPECT_EQ(fired, std::vector<std::string>{"hit"});
}

TEST_F(ClockTest, LongPlayKeepsAdvancingByFrameSteps) {
  // Past 2^24 ticks a float time moves in steps of 2 and more, and beyond 2^25 it swallows whole
  // frames; the clock must still count every one.
  for (double start : {16777216.0, 33554432.0}) {
    GameTimeController late;
    late.CurrentTime = start;
    for (int i = 0; i < 64; ++i) late.Step(kFrame);
    EXPECT_EQ(late.NowTime, static_cast<int>(start) + 100);
  }
}

TEST_F(ClockTest, NowTimeSaturatesInsteadOfOverflowing) {
  // Converting a double beyond the int range is undefined behaviour in C++, so NowTime must be
  // clamped before the cast.
  clock.CurrentTime = 2147483647.0 + 10.0;
  clock.Step(0.02f);
  EXPECT_EQ(clock.NowTime, 2147483647);
}

TEST_F(ClockTest, ActionFiresOnlyOnceTimeIsPastItsDueTime) {
  clock.GameAddAction(100, "a", Record());
  for (int i = 0; i < 4; ++i) clock.Step(0.25f);  // exactly 100 ticks: due, not past
  // Guards the premise of the test: the time must equal the due time exactly for the strict
  // comparison to be what holds the action back.
  ASSERT_EQ(clock.CurrentTime, 100.0);
  EXPECT_TRUE(fired.empty());
  clock.Step(0.0001f);
  EXPECT_EQ(fired, std::vector<std::string>{"a"});
  RunSeconds(5);
  EXPECT_EQ(fired.size(), 1u) << "an action fires once";
}

// Due times decide whether an action fires in a frame, but not its place among the others that
// fire in it.
TEST_F(ClockTest, DueActionsFireInTheOrderAdded) {
  clock.GameAddAction(30, "third-due", Record());
  clock.GameAddAction(10, "first-due", Record());
  clock.GameAddAction(500, "later", Record());
  clock.GameAddAction(20, "second-due", Record());
  clock.Step(0.5f);  // 50 ticks: three are due in the same frame
  EXPECT_EQ(fired, (std::vector<std::string>{"third-due", "first-due", "second-due"}));
  ASSERT_EQ(clock.GameActionList->size(), 1u);
  EXPECT_EQ(clock.GameActionList->front().ActionID, "later");
}

TEST_F(ClockTest, AnActionThatThrowsIsLoggedAndTheOthersDueStillFire) {
  engine::LogCapture log;
  clock.GameAddAction(10, "first", Record());
  clock.GameAddAction(20, "broken", [](const std::string&) { throw std::runtime_error("no monster"); });
  clock.GameAddAction(30, "third", Record());
  clock.Step(0.5f);
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "third"}));
  // This clock belongs to no scene node, hence the prefix of the message. The action that threw is
  // removed like the rest and is not tried again.
  EXPECT_EQ(log.Count("(component outside any scene): broken threw: no monster"), 1);
  EXPECT_TRUE(clock.GameActionList->empty());
}

// The action is due at tick 0, so it needs a time above 0. Neither an empty frame nor a paused one
// supplies that; the last step adds 2 ticks.
TEST_F(ClockTest, ZeroDelayFiresInTheNextFrameThatAddsTime) {
  clock.GameAddAction(0, "now", Record());
  clock.Step(0.0f);
  EXPECT_TRUE(fired.empty());
  BaseData::_TimeIsPause = true;
  clock.Step(0.02f);
  EXPECT_TRUE(fired.empty());
  BaseData::_TimeIsPause = false;
  clock.Step(0.02f);
  EXPECT_EQ(fired, std::vector<std::string>{"now"});
}

// The first entry wins, with both its due time and its callback. Had the second replaced it,
// "second" would have fired at tick 50.
TEST_F(ClockTest, SchedulingAPendingIdDoesNothing) {
  clock.GameAddAction(100, "x", Record());
  clock.GameAddAction(10, "x", [this](const std::string&) { fired.push_back("second"); });
  clock.Step(0.5f);
  EXPECT_TRUE(fired.empty());
  clock.Step(0.51f);
  EXPECT_EQ(fired, std::vector<std::string>{"x"});
}

// The id must be free by the time the callback runs, or scheduling it again would be ignored as a
// duplicate. The first call comes at tick 101, so the next is due at 201; the third call does not
// reschedule and leaves the list empty.
TEST_F(ClockTest, ActionCanScheduleItselfAgainFromItsOwnCall) {
  int calls = 0;
  GameTimeController::GameAction repeat = [&](const std::string& id) {
    ++calls;
    if (calls < 3) clock.GameAddAction(100, id, repeat);
  };
  clock.GameAddAction(100, "tick", repeat);
  clock.Step(1.01f);
  EXPECT_EQ(calls, 1);
  ASSERT_EQ(clock.GameActionList->size(), 1u) << "rescheduled from inside its call";
  EXPECT_NEAR(clock.GameActionList->front().DueTime, 201.0, 1e-3);
  clock.Step(1.01f);
  clock.Step(1.01f);
  clock.Step(1.01f);
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(clock.GameActionList->empty());
}

TEST_F(ClockTest, ActionScheduledInsideACallWaitsForTheNextFrame) {
  clock.GameAddAction(10, "outer", [&](const std::string&) {
    fired.push_back("outer");
    // At tick 20 a delay of -5 gives a due time of 15, already past. Holding it until the next
    // frame keeps an action that reschedules itself without delay from looping forever within one
    // Step.
    clock.GameAddAction(-5, "inner", Record());  // already due, but added during this frame
  });
  clock.Step(0.2f);
  EXPECT_EQ(fired, std::vector<std::string>{"outer"});
  clock.Step(0.01f);
  EXPECT_EQ(fired, (std::vector<std::string>{"outer", "inner"}));
}

// All three are due together, so whether an action is still scheduled has to be checked just
// before its call, not only when the due ones are gathered.
TEST_F(ClockTest, CallbackMayCancelOtherDueActionsOfTheSameFrame) {
  clock.GameAddAction(10, "cancel", [&](const std::string& id) {
    fired.push_back(id);
    clock.RemoveOneAction("victim");
  });
  clock.GameAddAction(10, "victim", Record());
  clock.GameAddAction(10, "survivor", Record());
  clock.Step(0.2f);
  EXPECT_EQ(fired, (std::vector<std::string>{"cancel", "survivor"}));
  EXPECT_TRUE(clock.GameActionList->empty());
}

TEST_F(ClockTest, RemoveOneActionCancelsThatIdOnly) {
  clock.GameAddAction(10, "keep", Record());
  clock.GameAddAction(10, "drop", Record());
  clock.RemoveOneAction("drop");
  clock.RemoveOneAction("unknown");
  clock.Step(0.2f);
  EXPECT_EQ(fired, std::vector<std::string>{"keep"});
}

// Start must not clear or replace the list, because other objects may schedule before the clock's
// first frame.
TEST_F(ClockTest, StartKeepsActionsScheduledBeforeIt) {
  GameTimeController early;
  early.GameAddAction(10, "built-before-first-frame", Record());
  early.Start();
  early.Step(0.2f);
  EXPECT_EQ(fired, std::vector<std::string>{"built-before-first-frame"});
}

TEST_F(ClockTest, LaterDuplicateLeavesInstanceUnchanged) {
  EXPECT_EQ(GameTimeController::Instance(), &clock);
  {
    // The duplicate is destroyed at the end of this block. Its destructor may clear Instance only
    // if Instance points to itself, or the real clock would be lost.
    GameTimeController duplicate;
    EXPECT_FALSE(duplicate.RegisterInstance());
    EXPECT_EQ(GameTimeController::Instance(), &clock);
  }
  EXPECT_EQ(GameTimeController::Instance(), &clock);
  EXPECT_TRUE(clock.RegisterInstance()) << "registering the same clock again is harmless";
}

// Uses no fixture, since the fixture's own clock would already hold Instance and make the first
// registration fail.
TEST(ClockInstance, GoneClockLeavesNoInstanceAndANewOneMayRegister) {
  {
    GameTimeController first;
    ASSERT_TRUE(first.RegisterInstance());
  }
  EXPECT_EQ(GameTimeController::Instance(), nullptr);
  GameTimeController second;
  EXPECT_TRUE(second.RegisterInstance());
  EXPECT_EQ(GameTimeController::Instance(), &second);
}

// A NaN or infinity added once would stay in CurrentTime for good, so such a frame must be dropped
// whole. Time remains at the 100 ticks of the first second.
TEST_F(ClockTest, BrokenFrameTimesDoNotMoveTheClock) {
  RunSeconds(1);
  for (float dt : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    clock.Step(dt);
  EXPECT_EQ(clock.NowTime, 100);
}

}  // namespace
