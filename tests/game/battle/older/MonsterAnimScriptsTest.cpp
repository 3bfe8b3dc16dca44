/*
 * Checks the two older monster scripts against the Animator and skeleton on the scene's
 * OlderMonster node. MonsterStateController turns a state's text into an animator trigger and, for
 * an attack, a playback speed; MonsterAnimController looks clips up by name and notes their times
 * when it is created. Triggers set by a state change move the animator on a later frame, so some
 * tests read the triggers at once and others run a frame and read the current state.
 */
#include <gmock/gmock.h>

#include "OlderSceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "game/battle/older/MonsterAnimController.h"
#include "game/battle/older/MonsterStateController.h"

namespace {

class MonsterAnimTest : public OlderSceneTest {
 protected:
  void SetUp() override {
    OlderSceneTest::SetUp();
    engine::Node* monster = world->Find("OlderMonster");
    ASSERT_NE(monster, nullptr);
    anim = monster->GetComponent<MonsterAnimController>();
    state = monster->GetComponent<MonsterStateController>();
    animator = monster->GetComponent<engine::Animator>();
    // A fatal failure in SetUp makes the framework skip the test body, so the tests can use these
    // three pointers without checking them again.
    ASSERT_TRUE(anim && state && animator);
    Frames(1);
  }
  // Lists the set triggers in the fixed order idle, walk, attack, whatever order they were set in,
  // so results can be compared as plain vectors.
  std::vector<std::string> Triggers() const {
    std::vector<std::string> on;
    for (const char* t : {"idle", "walk", "attack"})
      if (animator->IsTriggerSet(t)) on.push_back(t);
    return on;
  }
  MonsterAnimController* anim = nullptr;
  MonsterStateController* state = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(MonsterAnimTest, CreatedScriptsFindTheirPartsAndNoteEveryClipLength) {
  EXPECT_EQ(anim->ThisAnimator.Get(), animator);
  EXPECT_EQ(anim->monsterStateController.Get(), state);
  EXPECT_EQ(state->animController.Get(), anim);
  EXPECT_EQ(state->skeletonAnimator.Get(), animator->GetNode().GetComponent<engine::SkeletonAnimation>());
  ASSERT_TRUE(anim->dic_animTime);
  EXPECT_EQ(anim->dic_animTime->Keys(), (std::vector<std::string>{"idle", "walk", "attack"}));
  // The noted time is 0.1 s longer than the clip itself: walk has a 0.8 s clip and is noted as
  // 0.9, and attack has 0.6 and is noted as 0.7.
  EXPECT_FLOAT_EQ(anim->dic_animTime->at("walk"), 0.9f);
  EXPECT_FLOAT_EQ(anim->dic_animTime->at("attack"), 0.7f);
  EXPECT_EQ(anim->monsterAnimationClips.Keys(), anim->dic_animTime->Keys());
  EXPECT_FLOAT_EQ(anim->monsterAnimationClips.at("idle").length, 1.0f);
  EXPECT_FALSE(anim->dic_secondAnimTime);
  EXPECT_FALSE(anim->dic_tipAnim);
  EXPECT_TRUE(anim->overrideController.HasAnimator());
}

// The text is the spelling that OnChangeState accepts, which can differ from the trigger it sets:
// "idel" sets the trigger "idle".
struct StateCase {
  const char* text;
  SkeletonMonsterState state;
  std::vector<std::string> triggers;  // set afterwards, from idle and walk both set before
  // The call passes 1.5, but just the attack row expects it. The other states must leave the
  // animator at 1.
  float speed;
};

class StateChangeTest : public MonsterAnimTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(StateChangeTest, ANamedStateSetsItsTriggerAndClearsTheOthers) {
  const StateCase& c = GetParam();
  // Two triggers are set beforehand so that clearing can be seen. For "attack" both must go, or
  // the animator could later follow a stale trigger.
  animator->SetTrigger("idle");
  animator->SetTrigger("walk");
  animator->speed = 1;
  EXPECT_FLOAT_EQ(state->OnChangeState(c.text, 1.5f), 0);
  EXPECT_EQ(state->m_state, c.state);
  EXPECT_EQ(Triggers(), c.triggers);
  EXPECT_FLOAT_EQ(animator->speed, c.speed);
}

INSTANTIATE_TEST_SUITE_P(States, StateChangeTest,
                         ::testing::Values(StateCase{"idel", SkeletonMonsterState::idel, {"idle"}, 1},
                                           StateCase{"walk", SkeletonMonsterState::walk, {"walk"}, 1},
                                           StateCase{"attack", SkeletonMonsterState::attack, {"attack"}, 1.5f},
                                           // "animation" starts nothing: both triggers stay as they were.
                                           StateCase{
                                               "animation", SkeletonMonsterState::animation, {"idle", "walk"}, 1}),
                         [](const auto& info) { return std::string(info.param.text); });

TEST_F(MonsterAnimTest, ATriggerMovesTheAnimatorToItsState) {
  state->OnChangeState("walk", 1);
  Frames(1);
  EXPECT_EQ(animator->CurrentState(), "walk");
  state->OnChangeState("attack", 2);
  Frames(1);
  EXPECT_EQ(animator->CurrentState(), "attack");
  // Twice as fast: the 0.6 s attack is over after 0.3 s and hands back to idle.
  Frames(19);
  EXPECT_EQ(animator->CurrentState(), "idle");
}

TEST_F(MonsterAnimTest, AnUnknownStateIsLoggedAndChangesNothing) {
  state->OnChangeState("walk", 1);
  // The walk trigger is reset by hand so that the loop starts with none set, and a trigger set by
  // a rejected text would show.
  animator->ResetTrigger("walk");
  // The match is exact: a capital letter, a trailing space and an empty text are rejected, and so
  // is "idle", because the accepted spelling is "idel".
  for (const char* text : {"Walk", "idle", "", "attack "}) {
    SCOPED_TRACE(text);
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(state->OnChangeState(text, 3), 0);
    EXPECT_EQ(state->m_state, SkeletonMonsterState::walk);
    EXPECT_TRUE(Triggers().empty());
    // The rejected call asked for speed 3, so a speed of 1 shows that the text is checked before
    // anything is applied.
    EXPECT_FLOAT_EQ(animator->speed, 1);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, engine::Log::Level::Error);
    EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr(std::string("\"") + text + "\" names no state"));
  }
}

TEST_F(MonsterAnimTest, ClipsAreFoundByNameAndAMissingOneIsAnError) {
  EXPECT_FLOAT_EQ(anim->GetAnimationClipLength("walk"), 0.8f);
  ASSERT_NE(anim->GetAnimationClip("attack"), nullptr);
  EXPECT_EQ(anim->GetAnimationClip("attack")->name, "attack");
  engine::LogCapture log;
  EXPECT_FLOAT_EQ(anim->GetAnimationClipLength("run"), 0);
  EXPECT_EQ(anim->GetAnimationClip("jump"), nullptr);
  // Exactly two lines, in call order. A missing clip gives length 0 or a null pointer, so callers
  // must be ready for both.
  EXPECT_THAT(log.Texts(), ::testing::ElementsAre("Animation clip not found: run", "Animation clip not found: jump"));

  // The override controller swaps a clip under its name; the states keep playing it.
  engine::AnimationClip longer;
  longer.length = 2;
  // Override goes by the name passed in, since the new clip has no name set here, and it returns
  // false for a name the controller does not hold.
  EXPECT_TRUE(anim->overrideController.Override("walk", longer));
  EXPECT_FALSE(anim->overrideController.Override("run", longer));
  EXPECT_FLOAT_EQ(anim->GetAnimationClipLength("walk"), 2);
  EXPECT_FLOAT_EQ(anim->dic_animTime->at("walk"), 0.9f);  // noted when created
}

TEST_F(MonsterAnimTest, SpeedAndTurnReachTheAnimatorAndTheSkeleton) {
  // The name plays no part in setting the speed: "anything" is not a clip, and the animator still
  // gets 0.25.
  anim->SetAnimationSpeed("anything", 0.25f);
  EXPECT_FLOAT_EQ(animator->speed, 0.25f);
  state->Turn(true);
  EXPECT_TRUE(state->skeletonAnimator->flipX);
  state->Turn(false);
  EXPECT_FALSE(state->skeletonAnimator->flipX);
}

}  // namespace
