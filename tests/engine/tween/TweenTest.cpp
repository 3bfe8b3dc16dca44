/*
 * Runs tweens through a live World and checks what they leave on nodes, colours and a shared
 * callback log. The fixture makes a world, takes the tween manager from it and creates one node; a
 * test then starts tweens and advances time, since the manager's tweens move only when the world
 * steps. Callbacks append to the log, so its order and length show which ones ran and when. One
 * path test bypasses the manager and poses its tweens directly by time, and the last test calls
 * the ease function alone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Node;
using engine::Vec3;

// A colour a fade can drive, as a sprite will be.
struct Tinted : engine::Component, engine::Tintable {
  // Green starts at 0.5 so that a fade which wrongly touched every channel would show: halfway
  // down it would read 0.25.
  engine::Color color{1, 0.5f, 0.25f, 1};
  engine::Color GetColor() const override { return color; }
  void SetColor(engine::Color c) override { color = c; }
};

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixes the engine's random sequence before the world exists, so a test that draws on it gets
    // the same numbers on every run.
    engine::Random::Seed(7);
    world = std::make_unique<engine::World>();
    // The manager and the node are raw pointers obtained from the world, so the world must be made
    // first and outlive their use.
    tweens = &engine::TweenManager::Of(*world);
    node = world->CreateNode("n");
  }
  // Frames of 1/8 s: every time below is exact in binary.
  void Frames(int n) { world->Run(n, 0.125f); }

  std::unique_ptr<engine::World> world;
  engine::TweenManager* tweens = nullptr;
  Node* node = nullptr;
  std::vector<std::string> log;
};

TEST_F(TweenTest, DelayEaseAndCompletion) {
  auto t = tweens->MoveLocal(node, {8, 0, 0}, 1.0f);
  t->SetDelay(0.5f).SetEase(engine::Ease::Linear).OnComplete([&] { log.push_back("done"); });
  Frames(4);  // 0.5 s: the delay has just run out
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 0);
  // Six frames make 0.75 s, of which 0.5 s was delay. A quarter of the one-second move is done: 8
  // * 0.25 = 2.
  Frames(2);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 2);
  // Twelve frames are 1.5 s, exactly delay plus duration, so the tween lands on its end, calls
  // back once and leaves the playing count.
  Frames(6);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 8);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
  EXPECT_EQ(tweens->PlayingCount(), 0);

  // Eased: OutQuad runs ahead of linear at the middle.
  tweens->ScaleTo(node, {3, 3, 3}, 1.0f);
  Frames(4);
  // No ease was set, so this also pins the default. OutQuad at 0.5 gives 1 - 0.5 * 0.5 = 0.75 of
  // the way from 1 to 3.
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1 + 2 * 0.75f);
}

TEST_F(TweenTest, SequencePlacesTweensAndCallbacksAtTheirTimes) {
  Node* heart = world->CreateNode("MidHeartBox");
  Node* box = world->CreateNode("RoundBigBox");
  // Builds a callback that logs its label with the frame count read when it runs, not when it is
  // made. The label is captured by copy because the parameter is gone once this lambda returns.
  auto at = [&](const char* what) {
    return [&, what] { log.push_back(std::string(what) + "@" + std::to_string(world->Time().frameCount)); };
  };
  auto seq = tweens->NewSequence();
  auto grow = tweens->ScaleTo(heart, {1.5f, 1.5f, 1.5f}, 0.25f);
  grow->SetEase(engine::Ease::Linear);
  auto back = tweens->ScaleTo(heart, {1, 1, 1}, 0.25f);
  back->SetEase(engine::Ease::Linear).OnComplete(at("back done"));
  // Order matters in this chain: Join takes the start of the tween inserted just before it, 0.5 s,
  // and AppendCallback goes to the end reached so far. The callback at 0.875 s has already moved
  // that end past the last tween, which stops at 0.75 s.
  seq->Insert(0, grow)
      .InsertCallback(0.25f, at("shake"))
      .Insert(0.5f, back)
      .Join(tweens->MoveLocal(box, {0, 1, 0}, 0.125f))
      .InsertCallback(0.875f, at("reset"))
      .AppendCallback(at("end"));
  seq->OnComplete(at("sequence done"));
  EXPECT_FLOAT_EQ(seq->Duration(), 0.875f);

  Frames(1);
  EXPECT_FLOAT_EQ(heart->LocalScale().x, 1.25f);
  Frames(3);  // 0.5 s: grown, and the way back reads its start now
  EXPECT_FLOAT_EQ(heart->LocalScale().x, 1.5f);
  EXPECT_EQ(box->LocalPosition().y, 0);  // the joined move starts with it at 0.5 s, not before
  // At 0.625 s the shrink is halfway, 1.25 again, while the joined move, only 0.125 s long, is
  // already complete.
  Frames(1);
  EXPECT_FLOAT_EQ(heart->LocalScale().x, 1.25f);
  EXPECT_FLOAT_EQ(box->LocalPosition().y, 1);
  Frames(5);
  EXPECT_FLOAT_EQ(heart->LocalScale().x, 1);
  // Times divide by 0.125 to give frames: 0.25 s is frame 2, 0.75 s is frame 6, 0.875 s is frame
  // 7. Callbacks sharing a time keep the order they were added, and the sequence's own completion
  // comes last.
  EXPECT_EQ(log, (std::vector<std::string>{"shake@2", "back done@6", "reset@7", "end@7", "sequence done@7"}));
}

TEST_F(TweenTest, KillAllInsideACallbackStopsEveryTweenWhereItStands) {
  Node* other = world->CreateNode("audience");
  auto fade = tweens->MoveLocal(other, {0, 10, 0}, 1.0f);
  fade->SetEase(engine::Ease::Linear).OnComplete([&] { log.push_back("fade done"); });
  auto seq = tweens->NewSequence();
  // The kill also hits the sequence that is running this callback, so its later callback and its
  // completion must stay silent.
  seq->InsertCallback(0.25f, [&] {
    tweens->KillAll();
    // Made after the kill: it runs.
    tweens->MoveLocal(node, {4, 0, 0}, 0.25f)->SetEase(engine::Ease::Linear).OnComplete([&] { log.push_back("new"); });
  });
  seq->InsertCallback(0.5f, [&] { log.push_back("late callback"); });
  seq->OnComplete([&] { log.push_back("sequence done"); });
  Frames(2);
  float stood = other->LocalPosition().y;
  // The move had already taken its second step when the kill came: 10 * 0.25 = 2.5.
  EXPECT_FLOAT_EQ(stood, 2.5f);
  // One more second is enough for the old move to have finished, had it survived, and for the new
  // one to complete.
  Frames(8);
  EXPECT_FLOAT_EQ(other->LocalPosition().y, stood);
  EXPECT_FLOAT_EQ(node->LocalPosition().x, 4);
  EXPECT_EQ(log, std::vector<std::string>{"new"});
  EXPECT_TRUE(fade->IsKilled());
}

TEST_F(TweenTest, TweenDiesWithItsTargetEvenFromItsOwnCallback) {
  auto t = tweens->MoveLocal(node, {1, 0, 0}, 1.0f);
  // The target goes away in the middle of the tween's own update, the hardest moment for the
  // manager to drop it.
  t->OnUpdate([&] { world->Destroy(node); }).OnComplete([&] { log.push_back("done"); });
  Node* second = world->CreateNode("second");
  auto t2 = tweens->ScaleTo(second, {2, 2, 2}, 1.0f);
  t2->OnComplete([&] { log.push_back("done2"); });
  Frames(1);
  // The second target is destroyed between frames instead, so both routes to a lost target are
  // covered.
  world->Destroy(second);
  Frames(10);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(t->IsKilled());
  EXPECT_TRUE(t2->IsKilled());
  EXPECT_EQ(tweens->PlayingCount(), 0);
}

TEST_F(TweenTest, SequenceBoundToAnObjectRunsNoCallbackOnceItIsDestroyed) {
  // The poem item's flight: its hit at 0.5 s must not run if the item went before it.
  struct Case {
    const char* what;
    bool bound;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"bound", true, {"grow"}},
      {"unbound", false, {"grow", "IsAttack", "done"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    Node* item = world->CreateNode("monsterPoemAttack");
    auto seq = tweens->NewSequence(c.bound ? item : nullptr);
    seq->InsertCallback(0.125f, [&] { log.push_back("grow"); })
        .Insert(0, tweens->ScaleTo(item, {2, 2, 2}, 0.5f))
        .InsertCallback(0.5f, [&] { log.push_back("IsAttack"); });
    seq->OnComplete([&] { log.push_back("done"); });
    // At 0.25 s the first callback has run and the hit is still to come. Four more frames reach
    // 0.75 s, past the 0.5 s end.
    Frames(2);
    world->Destroy(item);
    Frames(4);
    EXPECT_EQ(log, c.heard);
    // An unbound sequence outlives its child's target and completes normally, which does not count
    // as killed.
    EXPECT_EQ(seq->IsKilled(), c.bound);
    EXPECT_EQ(tweens->PlayingCount(), 0);
  }
}

TEST_F(TweenTest, PathStartsWhereTheNodeStandsPassesItsPointsAndEndsOnTheLast) {
  node->SetWorldPosition({0, 0, 0});
  std::vector<Vec3> points = {{0, 0, 0}, {4, 2, 0}, {8, 0, 0}};  // the first repeats the start
  engine::PathOptions options;
  options.resolution = 10;
  options.lookAhead = 0.01f;
  auto path = tweens->Path(node, points, 1.0f, options);
  path->SetEase(engine::Ease::Linear);
  int updates = 0;
  float nearestToMiddle = 1e9f;
  path->OnUpdate([&] {
    ++updates;
    nearestToMiddle = std::min(nearestToMiddle, (node->WorldPosition() - Vec3{4, 2, 0}).Length());
  });
  path->OnComplete([&] { log.push_back("DoneFly"); });
  // Steps of 1/64 s are exact in binary, so 64 of them make exactly one second. The two legs
  // measure about 8.9 in a straight line, or 0.14 a step, hence the 0.2 bound.
  world->Step(1.0f / 64);
  EXPECT_LT(node->WorldPosition().Length(), 0.2f);  // just off the first point
  EXPECT_GT(node->WorldPosition().x, 0);
  // Facing along the curve: turned right (yaw 90) and pitched up (a negative pitch, wrapped).
  EXPECT_NEAR(node->LocalEuler().y, 90, 1.0f);
  // Angles read from 0 up to 360, so a pitch of -30 shows as 330. The upper bound of 359 rules out
  // level flight.
  EXPECT_GT(node->LocalEuler().x, 300);
  EXPECT_LT(node->LocalEuler().x, 359);
  world->Run(63, 1.0f / 64);
  EXPECT_EQ(node->WorldPosition(), (Vec3{8, 0, 0}));
  // Distance is sampled once per update, so the closest sample can miss the middle point by about
  // half a step.
  EXPECT_LT(nearestToMiddle, 0.15f);
  EXPECT_EQ(updates, 64);
  EXPECT_EQ(log, std::vector<std::string>{"DoneFly"});
  EXPECT_EQ(path->PointAt(0), (Vec3{0, 0, 0}));
}

// A flight's pose at a moment is the same however it got there: in small steps, in big leaps, back
// again, or in one jump from the start.
TEST_F(TweenTest, PathPoseAtAMomentDoesNotDependOnTheStepsTakenThere) {
  std::vector<Vec3> arc;  // a long arc of many points, as a flying character's
  for (int i = 0; i <= 50; ++i) {
    const float t = static_cast<float>(i) / 50;
    // Height is 12t(1 - t): zero at both ends and 3 at t = 0.5, while x runs from -6 to 6.
    arc.push_back({-6 + 12 * t, 3 * t * (1 - t) * 4, 0});
  }
  engine::PathOptions options;
  options.lookAhead = 0.01f;
  Node* stepped = world->CreateNode("stepped", node);
  node->SetLocalPosition({0.5f, -0.25f, 0});  // under a moved parent, as the flights' parent is
  // Built without the manager, so only GoTo moves it.
  auto flight = std::make_shared<engine::PathTween>(stepped, arc, 2.0f, options);
  flight->SetEase(engine::Ease::Linear);
  // Small steps, leaps, two moves backwards and the exact end.
  const float moments[] = {0.01f, 0.02f, 0.03f, 0.5f, 0.51f, 1.3f, 0.9f, 0.2f, 1.95f, 1.999f, 2.0f};
  for (float t : moments) {
    // GoTo takes seconds but PointAt takes a share of the path, hence the division by the 2 s
    // duration below. Linear ease makes the two agree.
    flight->GoTo(t);
    Node* jumped = world->CreateNode("jumped", node);
    auto once = std::make_shared<engine::PathTween>(jumped, arc, 2.0f, options);
    once->SetEase(engine::Ease::Linear);
    once->GoTo(t);
    EXPECT_EQ(stepped->WorldPosition(), jumped->WorldPosition()) << t;
    EXPECT_EQ(stepped->LocalEuler(), jumped->LocalEuler()) << t;
    // On the curve where the path says (to the rounding of the way through the parent).
    EXPECT_LT((stepped->WorldPosition() - flight->PointAt(t / 2.0f)).Length(), 1e-5f) << t;
  }
}

TEST_F(TweenTest, ShakeSwingsAndReturnsToItsStartUnlessKilled) {
  node->SetLocalEuler({0, 0, 30});
  tweens->ShakeRotation(node, 0.5f, 15, 15, 90, true);
  world->Step(0.05f);
  Vec3 during = node->LocalEuler();
  EXPECT_NE(during, (Vec3{0, 0, 30}));
  float maxSwing = 0;
  for (int i = 0; i < 9; ++i) {
    world->Step(0.05f);
    maxSwing = std::max(maxSwing, std::abs(node->LocalEuler().z - 30));
  }
  EXPECT_LE(maxSwing, 15.0f);
  // The eleventh step brings the total to 0.55 s, safely past the 0.5 s end although 0.05 is not
  // exact in binary.
  world->Step(0.05f);
  EXPECT_EQ(node->LocalEuler(), (Vec3{0, 0, 30}));

  auto killed = tweens->ShakeRotation(node, 0.5f, 15, 15, 90, true);
  world->Step(0.1f);
  killed->Kill();
  Vec3 stood = node->LocalEuler();
  // Twice the shake's length passes, so a shake still alive would have returned the node to its
  // start.
  world->Run(10, 0.1f);
  EXPECT_EQ(node->LocalEuler(), stood);
  EXPECT_NE(stood, (Vec3{0, 0, 30}));
}

TEST_F(TweenTest, FadeMovesAlphaOnlyAndColourMovesEverything) {
  auto* tint = node->AddComponent<Tinted>();
  tweens->FadeTo(tint, 0, 1.0f)->SetEase(engine::Ease::Linear);
  Frames(4);
  EXPECT_FLOAT_EQ(tint->color.a, 0.5f);
  EXPECT_FLOAT_EQ(tint->color.g, 0.5f);  // the tint is kept while it fades
  Frames(4);
  EXPECT_FLOAT_EQ(tint->color.a, 0);
  tweens->ColorTo(tint, {1, 1, 1, 1}, 0.5f)->SetEase(engine::Ease::Linear);
  Frames(4);
  EXPECT_EQ(tint->color, (engine::Color{1, 1, 1, 1}));
  // Finished tweens are already gone, so there is nothing left to kill.
  EXPECT_EQ(tweens->KillTweensOf(*tint), 0);
}

TEST_F(TweenTest, EaseCurvesStartAtZeroAndEndAtOne) {
  // Relies on the enum running without gaps from 0 to InOutBack; a curve added after that one
  // would not be tested.
  for (int e = 0; e <= static_cast<int>(engine::Ease::InOutBack); ++e) {
    auto ease = static_cast<engine::Ease>(e);
    SCOPED_TRACE(e);
    EXPECT_FLOAT_EQ(engine::EaseValue(ease, 0), 0);
    EXPECT_FLOAT_EQ(engine::EaseValue(ease, 1), 1);
    // Catches a curve that reaches 1 only by a special case at the very end and jumps there.
    EXPECT_NEAR(engine::EaseValue(ease, 0.999f), 1, 0.05f);
  }
  EXPECT_FLOAT_EQ(engine::EaseValue(engine::Ease::InQuad, 0.5f), 0.25f);
}

}  // namespace
