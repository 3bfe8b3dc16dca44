/*
 * Checks the node tree of a world: lookup by name and path, active state, transforms, component
 * searches and the vector and rotation maths beneath them. Where an answer might be cached, a test
 * reads it first, applies one change, then compares the new answer with one worked out from
 * scratch: FreshTwin does this for transforms, MarkersWalked for scene-wide searches. The changes
 * in those two tests build on each other, so the order of their entries is part of the test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "WorldFixture.h"

namespace coretest {
namespace {

using engine::Node;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

using NodeTest = WorldTest;

TEST_F(NodeTest, FindsByNameAndPathAndSkipsInactiveSceneWide) {
  Node* stage = world->CreateNode("Stage");
  Node* seat = world->CreateNode("Seat", stage);
  Node* hidden = world->CreateNode("Hidden", stage);
  world->CreateNode("Deep", seat);
  hidden->SetActive(false);

  EXPECT_EQ(world->Find("Seat"), seat);
  EXPECT_EQ(world->Find("Hidden"), nullptr);      // scene-wide finds see active objects only
  EXPECT_EQ(stage->FindChild("Hidden"), hidden);  // a child lookup sees inactive ones
  // The path is relative to stage and leaves its name out, while Path starts at the root and
  // includes it.
  EXPECT_EQ(stage->FindChild("Seat/Deep")->Path(), "Stage/Seat/Deep");
  EXPECT_EQ(stage->FindChild("Seat/Nope"), nullptr);
  EXPECT_EQ(seat->Parent(), stage);
  EXPECT_EQ(stage->Parent(), nullptr);

  seat->SetName("Renamed");
  EXPECT_EQ(world->Find("Seat"), nullptr);
  EXPECT_EQ(world->Find("Renamed"), seat);
}

TEST_F(NodeTest, ActiveFollowsParents) {
  Node* a = world->CreateNode("A");
  Node* b = world->CreateNode("B", a);
  a->SetActive(false);
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_FALSE(b->ActiveInHierarchy());
  a->SetActive(true);
  EXPECT_TRUE(b->ActiveInHierarchy());

  // Every change that can flip the answer is seen at once, however deep, after it was read.
  Node* c = world->CreateNode("C", b);
  Node* off = world->CreateNode("Off");
  off->SetActive(false);
  EXPECT_TRUE(c->ActiveInHierarchy());
  // Neither b nor c has its own flag touched here: c flips because the new parent of b is off,
  // while a, the parent left behind, stays active.
  b->SetParent(off);
  EXPECT_FALSE(c->ActiveInHierarchy());
  EXPECT_TRUE(a->ActiveInHierarchy());
  off->SetActive(true);
  EXPECT_TRUE(c->ActiveInHierarchy());
  c->SetActive(false);
  EXPECT_FALSE(c->ActiveInHierarchy());
  EXPECT_TRUE(b->ActiveInHierarchy());
  // The flag of c is its own and moves with it, so an active new parent does not switch it on.
  c->SetParent(a);
  EXPECT_FALSE(c->ActiveInHierarchy());
  c->SetActive(true);
  EXPECT_TRUE(c->ActiveInHierarchy());
}

TEST_F(NodeTest, WorldTransformComposesAndReparentKeepsIt) {
  Node* parent = world->CreateNode("P");
  parent->SetLocalPosition({10, 0, 0});
  parent->SetLocalEuler({0, 0, 90});
  parent->SetLocalScale({2, 2, 2});
  Node* child = world->CreateNode("C", parent);
  child->SetLocalPosition({1, 0, 0});

  // Scaled by 2, turned 90 degrees about z, moved by 10.
  ExpectNear(child->WorldPosition(), {10, 2, 0});
  ExpectNear(child->WorldScale(), {2, 2, 2});
  ExpectNear(child->WorldRotation().ToEuler(), {0, 0, 90});

  // With true the world transform is kept. Without a parent local and world are the same, so the
  // local values become the old world values.
  child->SetParent(nullptr, true);
  EXPECT_EQ(child->Parent(), nullptr);
  ExpectNear(child->LocalPosition(), {10, 2, 0});
  ExpectNear(child->LocalScale(), {2, 2, 2});
  ExpectNear(child->LocalEuler(), {0, 0, 90});

  Node* other = world->CreateNode("O");
  other->SetLocalPosition({5, 5, 0});
  // With false the local values are kept and the node moves: {5, 5, 0} plus {10, 2, 0} gives {15,
  // 7, 0}.
  child->SetParent(other, false);
  ExpectNear(child->LocalPosition(), {10, 2, 0});
  ExpectNear(child->WorldPosition(), {15, 7, 0});

  child->SetWorldPosition({0, 0, 0});
  ExpectNear(child->LocalPosition(), {-5, -5, 0});
}

// The same chain of local transforms built afresh: its world transform is computed from nothing.
Node* FreshTwin(engine::World& world, const Node* n) {
  // Ancestors are built first, from the root down, so each twin is created under a parent that
  // already has its values. The twins stay in the world as a tree of their own and do not touch
  // the originals.
  Node* parent = n->Parent() ? FreshTwin(world, n->Parent()) : nullptr;
  Node* twin = world.CreateNode("twin", parent);
  twin->SetLocalPosition(n->LocalPosition());
  twin->SetLocalEuler(n->LocalEuler());
  twin->SetLocalScale(n->LocalScale());
  return twin;
}

TEST_F(NodeTest, WorldTransformReadOnceFollowsEveryLaterChangeAboveIt) {
  Node* top = world->CreateNode("Top");
  Node* mid = world->CreateNode("Mid", top);
  Node* leaf = world->CreateNode("Leaf", mid);
  Node* other = world->CreateNode("Other");
  other->SetLocalPosition({-3, 1, 0});
  other->SetLocalEuler({0, 0, 45});
  top->SetLocalPosition({1, 2, 0});
  mid->SetLocalEuler({0, 0, 30});
  leaf->SetLocalPosition({0.5f, -1, 0});
  struct Change {
    const char* what;
    std::function<void()> apply;
  } changes[] = {
      {"top moved",
       [&] {
         top->SetLocalPosition({4, -2, 1});
       }},
      {"top turned",
       [&] {
         top->SetLocalEuler({10, 20, 75});
       }},
      {"top scaled",
       [&] {
         top->SetLocalScale({2, 0.5f, 1});
       }},
      {"mid placed in the world",
       [&] {
         mid->SetWorldPosition({7, 7, 0});
       }},
      {"mid turned in the world",
       [&] {
         mid->SetWorldRotation(engine::Quat::FromEuler({0, 0, 200}));
       }},
      {"mid moved under another, keeping its place", [&] { mid->SetParent(other, true); }},
      {"mid moved back, keeping its local values", [&] { mid->SetParent(top, false); }},
      {"other moved, mid under top again",
       [&] {
         // By now mid has left other, so this must not move leaf; it would show a link to the
         // former parent that was never dropped.
         other->SetLocalPosition({9, 9, 9});
       }},
      {"leaf itself turned and scaled",
       [&] {
         leaf->SetLocalEuler({0, 0, 15});
         leaf->SetLocalScale({3, 3, 3});
       }},
      {"mid moved to the top level", [&] { mid->SetParent(nullptr, true); }},
  };
  for (const Change& c : changes) {
    // Read first, so that a cached answer from before the change would show.
    (void)leaf->WorldPosition();
    (void)mid->WorldRotation();
    c.apply();
    const Node* twin = FreshTwin(*world, leaf);
    // Exact equality rather than ExpectNear: the twin has the same local values, so a stale part
    // of the result shows however small the difference.
    EXPECT_EQ(leaf->WorldPosition(), twin->WorldPosition()) << c.what;
    EXPECT_EQ(leaf->WorldScale(), twin->WorldScale()) << c.what;
    EXPECT_EQ(leaf->WorldRotation().ToEuler(), twin->WorldRotation().ToEuler()) << c.what;
    EXPECT_EQ(leaf->TransformPoint({1, 1, 1}), twin->TransformPoint({1, 1, 1})) << c.what;
    EXPECT_EQ(mid->InverseTransformPoint({1, 1, 1}), twin->Parent()->InverseTransformPoint({1, 1, 1})) << c.what;
  }
}

// Every marker on an active node, in tree order, walked afresh.
std::vector<Marker*> MarkersWalked(const engine::World& world) {
  std::vector<Marker*> out;
  for (Node* n : world.RootNodes())
    for (Marker* m : n->GetComponentsInChildren<Marker>()) out.push_back(m);
  return out;
}

TEST_F(NodeTest, SceneWideFindFollowsEveryChangeOfWhatItWouldFind) {
  Node* a = world->CreateNode("A");
  Node* b = world->CreateNode("B", a);
  Node* c = world->CreateNode("C");
  a->AddComponent<Marker>()->label = "a";
  b->AddComponent<Marker>()->label = "b";
  Marker* onC = c->AddComponent<Marker>();
  // The entries capture this by reference: the one that creates D fills it, and the later one that
  // destroys D reads it only when it runs.
  Node* made = nullptr;
  // The expected count is what remains after each step. Switching a off hides its own marker and
  // the two on b, so 5 becomes 2; the last step hides the two on b and leaves the one on a.
  struct Change {
    const char* what;
    std::function<void()> apply;
    std::size_t expected;
  } changes[] = {
      {"nothing", [] {}, 3},
      {"a marker added", [&] { b->AddComponent<Marker>(); }, 4},
      {"a node made with one", [&] { (made = world->CreateNode("D", c))->AddComponent<Marker>(); }, 5},
      {"a parent switched off", [&] { a->SetActive(false); }, 2},
      {"switched on again", [&] { a->SetActive(true); }, 5},
      {"a node moved under another (the order changes)", [&] { a->SetParent(c); }, 5},
      {"a marker destroyed", [&] { world->Destroy(onC); }, 4},
      {"a node destroyed", [&] { world->Destroy(made); }, 3},
      {"a node switched off, then moved",
       [&] {
         b->SetActive(false);
         b->SetParent(nullptr);
       },
       1},
  };
  for (const Change& ch : changes) {
    (void)world->FindComponents<Marker>();  // read first, so that a kept answer would show
    ch.apply();
    // No frame runs in between, so even a Destroy must show at once. The walk checks contents and
    // order; the fixed count below catches an error that both searches share.
    EXPECT_EQ(world->FindComponents<Marker>(), MarkersWalked(*world)) << ch.what;
    EXPECT_EQ(world->FindComponents<Marker>().size(), ch.expected) << ch.what;
  }
}

TEST_F(NodeTest, EulerRoundTripsThroughRotation) {
  for (Vec3 e : {Vec3{10, 20, 30}, Vec3{0, 270, 0}, Vec3{350, 5, 180}, Vec3{45, 0, 0}}) {
    Vec3 back = engine::Quat::FromEuler(e).ToEuler();
    // Different angles can describe one rotation (270 degrees and -90, say), so the test compares
    // what the rotations do to a vector, not the angles.
    Vec3 again = engine::Quat::FromEuler(back).Rotate({1, 2, 3});
    ExpectNear(again, engine::Quat::FromEuler(e).Rotate({1, 2, 3}));
  }
}

TEST(Vec3, MoveTowardsStepsAtMostTheDistanceAndLandsOnTheTarget) {
  // A floating number rising 700 units at 1.5 a frame.
  const Vec3 from{-40, 10, 0}, to{-40, 710, 0};
  EXPECT_EQ(Vec3::MoveTowards(from, to, 1.5f), (Vec3{-40, 11.5f, 0}));
  EXPECT_EQ(Vec3::MoveTowards({0, 0, 0}, {3, 4, 0}, 2.5f), (Vec3{1.5f, 2, 0}));     // along the diagonal
  EXPECT_EQ(Vec3::MoveTowards({0, 709, 0}, {0, 710, 0}, 4.5f), (Vec3{0, 710, 0}));  // no overshoot
  // At zero distance there is no direction to follow, and dividing by the length would give NaN.
  EXPECT_EQ(Vec3::MoveTowards(to, to, 1.5f), to);
}

TEST_F(NodeTest, ReparentUnderOwnDescendantIsRefused) {
  Node* a = world->CreateNode("A");
  Node* b = world->CreateNode("B", a);
  engine::LogCapture capture;
  // Accepting this would close a loop, and a walk up the parents would never end. The call must
  // leave both links as they were.
  a->SetParent(b);
  EXPECT_EQ(b->Parent(), a);
  EXPECT_EQ(a->Parent(), nullptr);
  EXPECT_TRUE(capture.Contains("its own parent"));
}

TEST_F(NodeTest, ComponentFindsOnSelfChildrenParentsAndActiveDescendants) {
  Node* top = world->CreateNode("Top");
  Node* mid = world->CreateNode("Mid", top);
  // Off is made before Leaf and comes first in tree order, so the search that includes inactive
  // nodes returns its marker.
  Node* off = world->CreateNode("Off", mid);
  Node* leaf = world->CreateNode("Leaf", mid);
  auto* offMarker = off->AddComponent<Marker>();
  auto* leafMarker = leaf->AddComponent<Marker>();
  auto* screen = top->AddComponent<ModeScreen>();
  off->SetActive(false);

  EXPECT_EQ(top->GetComponent<BaseScreen>(), screen);  // found through its base class
  EXPECT_EQ(top->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(top->GetComponentInChildren<Marker>(), leafMarker);  // the inactive one is skipped
  EXPECT_EQ(top->GetComponentInChildren<Marker>(true), offMarker);
  EXPECT_EQ(top->GetComponentsInChildren<Marker>().size(), 1u);
  EXPECT_EQ(top->GetComponentsInChildren<Marker>(true).size(), 2u);
  // The upward search passes mid, which has no screen, and ends at top; the next line shows that
  // it starts with the node itself.
  EXPECT_EQ(leaf->GetComponentInParent<BaseScreen>(), screen);
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), leafMarker);
  EXPECT_EQ(top->GetComponentByTypeName("BaseScreen"), screen);  // by a registered base name
  EXPECT_EQ(screen->TypeName(), "ModeScreen");
  EXPECT_EQ(world->FindComponent<Marker>(), leafMarker);
}

}  // namespace
}  // namespace coretest
