/*
 * Checks the two stages of destruction. World::Destroy takes effect at once: handles expire, the
 * subtree leaves its parent and lookups, and the Destroy callbacks run. The memory is freed at the
 * end of the next Step, which is why a raw pointer can still be read until then. The tests look at
 * both stages through handles, the shared event list and a count of live objects.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"

namespace coretest {
namespace {

using engine::Handle;
using engine::Node;

// Counts destructor runs so tests can see when memory is freed.
struct Counted : engine::Behaviour {
  static int alive;
  Counted() { ++alive; }
  ~Counted() override { --alive; }
};
int Counted::alive = 0;

// Destroys its own node from inside its Update on the given frame.
struct SelfDestroyer : Recorder {
  int onFrame = 2;
  void Update() override {
    Recorder::Update();
    if (GetWorld().Time().frameCount == onFrame) {
      // The object goes on running its own member function after this call, which works because
      // its memory stays until the frame ends.
      GetWorld().Destroy(&GetNode());
      Events().push_back("after destroy, handle valid=" + std::to_string(Handle<Node>(&GetNode()).Valid()));
    }
  }
};

using DestroyTest = WorldTest;

TEST_F(DestroyTest, HandlesExpireAtOnceAndMemoryGoesAtFrameEnd) {
  Node* parent = world->CreateNode("FlyMonAttackParent");
  Node* shot = world->CreateNode("monsterSingeAttack", parent);
  world->CreateNode("monsterSingeAttack", parent);
  Node* sub = world->CreateNode("Sub", shot);
  auto* counted = sub->AddComponent<Counted>();
  Handle<Node> hShot(shot), hSub(sub);
  Handle<Counted> hComp(counted);
  // The later counts are compared with this one, so it must be right before the test goes on.
  ASSERT_EQ(Counted::alive, 1);

  world->Destroy(shot);
  EXPECT_FALSE(hShot);
  EXPECT_FALSE(hSub);  // the subtree goes with it
  EXPECT_FALSE(hComp);
  EXPECT_TRUE(shot->IsDestroyed());
  // Gone from its parent's children and from finds in the same frame.
  int count = 0;
  // Two siblings share the name and one was destroyed, so exactly one may remain.
  for (Node* c : parent->Children()) count += c->Name() == "monsterSingeAttack";
  EXPECT_EQ(count, 1);
  EXPECT_EQ(world->Find("Sub"), nullptr);
  EXPECT_EQ(Counted::alive, 1);  // still allocated until the end of the frame
  world->Step(0.1f);
  EXPECT_EQ(Counted::alive, 0);
}

TEST_F(DestroyTest, DestroyFromOwnUpdateStopsEveryLaterCallback) {
  Node* n = world->CreateNode("Self");
  n->AddComponent<SelfDestroyer>();
  n->AddComponent<Recorder>();  // a second component on the same node
  // A fixed step as long as the frame gives one fixed update per component in each frame.
  world->SetFixedStep(0.1f);
  world->Run(4, 0.1f);
  // Frame 1 runs in full for both components. In frame 2 the first Update destroys the node, so
  // the second component gets its Destroy but no Update, and frames 3 and 4 add nothing. The last
  // line comes after both Destroy events because they run inside the Destroy call.
  std::vector<std::string> expected = {"Awake:Self", "Awake:Self", "Start:Self", "Start:Self", "Fixed:Self",
                                       "Fixed:Self", "Update:Self", "Update:Self", "Fixed:Self", "Fixed:Self",
                                       "Update:Self", "Destroy:Self", "Destroy:Self",
                                       "after destroy, handle valid=0"};
  EXPECT_EQ(Events(), expected);
}

TEST_F(DestroyTest, DestroyingTwiceAndDestroyingAComponentAlone) {
  Node* n = world->CreateNode("N");
  auto* a = n->AddComponent<Recorder>();
  auto* m = n->AddComponent<Marker>();
  world->Destroy(a);
  // Destroying again must do nothing: the callback is counted once, and the other component stays
  // on the node.
  world->Destroy(a);
  EXPECT_EQ(CountEvents("Destroy:N"), 1);
  EXPECT_EQ(n->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(n->GetComponent<Marker>(), m);
  world->Run(2, 0.1f);
  EXPECT_EQ(CountEvents("Update:N"), 0);
  world->Destroy(n);
  world->Destroy(n);
  world->Step(0.1f);
  EXPECT_EQ(world->RootNodes().size(), 0u);
}

TEST_F(DestroyTest, DelayedDestroyAndDestroyChildren) {
  Node* a = world->CreateNode("A");
  Handle<Node> ha(a);
  // Time stands at 0.25 s after the first step, too early for 0.3 s, and at 0.5 s after the
  // second.
  world->Destroy(a, 0.3f);
  world->Step(0.25f);
  EXPECT_TRUE(ha);
  world->Step(0.25f);
  EXPECT_FALSE(ha);

  Node* box = world->CreateNode("Box");
  for (int i = 0; i < 3; ++i) world->CreateNode("item", box)->AddComponent<Recorder>();
  box->DestroyChildren();
  // No Step lies between the call and this check, so the children must be gone at once.
  EXPECT_EQ(box->ChildCount(), 0);
  EXPECT_EQ(CountEvents("Destroy:item"), 3);
}

TEST_F(DestroyTest, CreatingUnderADestroyedNodeFails) {
  Node* a = world->CreateNode("A");
  world->Destroy(a);
  engine::LogCapture capture;
  // The pointer may still be passed because no frame has ended. The result is null, not a node
  // placed at the root instead.
  EXPECT_EQ(world->CreateNode("B", a), nullptr);
  EXPECT_TRUE(capture.Contains("destroyed node 'A'"));
}

}  // namespace
}  // namespace coretest
