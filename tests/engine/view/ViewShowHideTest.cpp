/*
 * Drives views through the pack's Show and Hide and checks their state, active flag, fade, input
 * blocking and scale together. A request changes the state within the call, and an animated one
 * then needs world steps to reach its end. The later tests disturb that path with an instant
 * request, a missing group, killed tweens or a destroyed node.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "ViewFixture.h"
#include "engine/tween/TweenManager.h"

namespace viewtest {
namespace {

using engine::ViewState;

TEST_F(ViewTest, AnimatedShowActivatesAtOnceFadesAndScalesInAndEndsVisible) {
  engine::View* v = MakeView("Win", "GamePlay", "WinLoseBox", false);
  engine::CanvasGroup& fade = GroupOf(v);
  // Cleared by hand so that the true expected after the request can only come from Show.
  fade.blocksInput = false;
  ASSERT_EQ(v->State(), ViewState::NotVisible);

  Pack().Show("GamePlay", "WinLoseBox");
  EXPECT_TRUE(v->GetNode().ActiveSelf()) << "callers fill the page right after showing it";
  EXPECT_EQ(v->State(), ViewState::Showing);
  EXPECT_FLOAT_EQ(fade.alpha, 0);
  EXPECT_TRUE(fade.blocksInput);
  // MakeView gives the node a scale of 2, so this shows that the hidden scale multiplies the
  // page's own scale and does not replace it.
  EXPECT_FLOAT_EQ(v->GetNode().LocalScale().x, 2 * engine::View::kHiddenScale);

  // A single step of half the duration lands strictly between both ends, whatever the easing
  // there.
  world->Step(engine::View::kShowSeconds / 2);
  EXPECT_EQ(v->State(), ViewState::Showing);
  EXPECT_GT(fade.alpha, 0);
  EXPECT_LT(fade.alpha, 1);
  EXPECT_GT(v->GetNode().LocalScale().x, 2 * engine::View::kHiddenScale);
  EXPECT_LT(v->GetNode().LocalScale().x, 2);

  int frames = RunUntilSettled();
  ASSERT_GT(frames, 0);
  EXPECT_EQ(v->State(), ViewState::Visible);
  EXPECT_FLOAT_EQ(fade.alpha, 1);
  EXPECT_EQ(v->GetNode().LocalScale(), (engine::Vec3{2, 2, 1})) << "the page's own scale comes back";
  EXPECT_TRUE(v->IsVisible());
}

TEST_F(ViewTest, AnimatedHideKeepsTheNodeActiveUntilItFinishes) {
  engine::View* v = MakeView("Tea", "StartPage", "TeaPage", true);
  engine::CanvasGroup& fade = GroupOf(v);
  ASSERT_EQ(v->State(), ViewState::Visible);

  Pack().Hide("StartPage", "TeaPage");
  EXPECT_EQ(v->State(), ViewState::Hiding);
  EXPECT_FALSE(fade.blocksInput) << "a page on its way out lets clicks through";
  EXPECT_FALSE(v->IsVisible());
  int frames = 0;
  // The bound of 600 frames, ten seconds at 1/60, makes a hide that never ends fail the checks
  // below instead of hanging.
  while (v->State() == ViewState::Hiding && frames < 600) {
    EXPECT_TRUE(v->GetNode().ActiveSelf());
    world->Step(kFrame);
    ++frames;
  }
  EXPECT_EQ(v->State(), ViewState::NotVisible);
  EXPECT_FALSE(v->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(fade.alpha, 0);
  EXPECT_EQ(v->GetNode().LocalScale(), (engine::Vec3{2, 2, 1}));
  // About kHideSeconds of frames, not one and not forever.
  EXPECT_NEAR(frames * kFrame, engine::View::kHideSeconds, 2 * kFrame);
}

TEST_F(ViewTest, InstantRequestsSettleInTheSameCall) {
  engine::View* v = MakeView("Story", "GamePlay", "GamePlayStoryView", false);
  Pack().Show("GamePlay", "GamePlayStoryView", false);
  EXPECT_EQ(v->State(), ViewState::Visible);
  EXPECT_TRUE(v->GetNode().ActiveSelf());
  EXPECT_FLOAT_EQ(GroupOf(v).alpha, 1);
  EXPECT_EQ(Pack().RunningCount(), 0);

  Pack().Hide("GamePlay", "GamePlayStoryView", false);
  EXPECT_EQ(v->State(), ViewState::NotVisible);
  EXPECT_FALSE(v->GetNode().ActiveSelf());
  EXPECT_FALSE(GroupOf(v).blocksInput);

  // An instant request also ends an animation already running.
  Pack().Show("GamePlay", "GamePlayStoryView");
  // One frame leaves the show part-way, so a full scale of 2 after the next call proves that it
  // jumped to the end.
  world->Step(kFrame);
  Pack().Show("GamePlay", "GamePlayStoryView", false);
  EXPECT_EQ(v->State(), ViewState::Visible);
  EXPECT_EQ(v->GetNode().LocalScale(), (engine::Vec3{2, 2, 1}));
}

TEST_F(ViewTest, ViewWithoutAGroupGetsOneOnItsFirstRequest) {
  // Built by hand because MakeView would already add a group. The count is checked again after the
  // hide, to show that later requests reuse the group made by the first.
  engine::Node* n = world->CreateNode("Bare");
  n->SetActive(false);
  auto* v = n->AddComponent<engine::View>();
  v->SetAddress("GamePlay", "GuideView");
  Pack().Show("GamePlay", "GuideView");
  ASSERT_EQ(n->GetComponents<engine::CanvasGroup>().size(), 1u);
  EXPECT_FLOAT_EQ(GroupOf(v).alpha, 0);
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_FLOAT_EQ(GroupOf(v).alpha, 1);
  Pack().Hide("GamePlay", "GuideView");
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_FALSE(n->ActiveSelf());
  EXPECT_EQ(n->GetComponents<engine::CanvasGroup>().size(), 1u);
}

// Engine time, not the game's: nothing but frames drives it, and killing every tween (done when a
// monster dies) must not leave a page half-way.
TEST_F(ViewTest, KillingEveryTweenDoesNotStallAView) {
  engine::View* v = MakeView("Core", "GamePlay", "UPCoreVIew", false);
  Pack().Show("GamePlay", "UPCoreVIew");
  world->Step(kFrame);
  // Killed while the show is running: if the view depended on a tween it would stay in Showing,
  // and RunUntilSettled would give -1 after its 600 frames.
  engine::TweenManager::Of(*world).KillAll();
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_EQ(v->State(), ViewState::Visible);
}

TEST_F(ViewTest, DestroyingAViewWhileItAnimatesIsSafe) {
  engine::View* v = MakeView("Shop", "GamePlay", "GameCoreShopView", false);
  Pack().Show("GamePlay", "GameCoreShopView");
  world->Step(kFrame);
  // From here on v may dangle, so the checks ask the pack by address and never touch the pointer.
  world->Destroy(&v->GetNode());
  EXPECT_GT(RunUntilSettled(), 0);
  EXPECT_TRUE(Pack().Views("GamePlay", "GameCoreShopView").empty());
}

}  // namespace
}  // namespace viewtest
