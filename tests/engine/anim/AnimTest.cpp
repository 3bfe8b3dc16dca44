/*
 * Runs skeletons, animators and clip players in a real World and checks callbacks, poses, state
 * names, log lines and recorded draws. The fixture mounts the test data beside a temporary
 * per-user folder and points a new World at the same data. World::Run and World::Step move time by
 * whole frames, while Advance moves one skeleton directly. What was drawn is read back from
 * NullRenderer as a list of records.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneError.h"
#include "engine/core/World.h"
#include "engine/io/FileSystem.h"
#include "engine/io/TempDir.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneDraw.h"
#include "engine/ui/UiImage.h"

namespace animtest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterAnimTypes();
    // The cache is reached through a free function, not the World, so a new World alone would not
    // empty it between tests.
    engine::ClearSkeletonDataCache();
    files = engine::FileSystem::Mount({std::string(OPERA_TEST_DATA_DIR) + "/anim", user.path()});
    ASSERT_TRUE(files);
    world = std::make_unique<engine::World>();
    world->SetAssetRoot(std::string(OPERA_TEST_DATA_DIR) + "/anim");
  }
  void TearDown() override {
    // The world goes before the mounted files, so components are destroyed while the file system
    // is still there.
    world.reset();
    files.reset();
  }
  // The data path comes first because Initialize(true) loads from it. SetAnimation can be called
  // on the result at once.
  engine::SkeletonAnimation& NewSkeleton() {
    auto* s = world->CreateNode("Flag")->AddComponent<engine::SkeletonAnimation>();
    s->SetSkeletonData("Skeleton/test/SkeletonData");
    s->ClearState();
    s->Initialize(true);
    return *s;
  }
  // Draws this skeleton alone, without DrawScene and without a texture library. The records are
  // returned by value because the renderer ends with the call.
  std::vector<engine::NullRenderer::Record> Draw(engine::SkeletonAnimation& s) {
    engine::NullRenderer renderer(1920, 1080);
    engine::DrawResources resources{&renderer, nullptr, nullptr, nullptr};
    engine::DrawContext context(resources);
    renderer.BeginFrame(engine::Rgba8::Black());
    s.Draw(context);
    renderer.EndFrame();
    return renderer.LastFrame();
  }

  TempDir user;
  std::unique_ptr<engine::FileSystem> files;
  std::unique_ptr<engine::World> world;
};

// At time scale 0.5 a 0.25 s frame moves the animation by 0.125 s. Three frames reach 0.375, the
// fourth reaches 0.5 and fires the event, and the eighth reaches 1.0, the end. The handlers share
// one list, so order is checked as well as count.
TEST_F(AnimTest, AnimationCompletesOnceAfterItsDurationAtHalfSpeedAndNotDuringTheCall) {
  auto& skeleton = NewSkeleton();
  std::vector<std::string> heard;
  auto entry = skeleton.SetAnimation(0, "animation", false);
  ASSERT_TRUE(entry);
  entry->timeScale = 0.5f;
  entry->Complete = [&](engine::TrackEntry& e) { heard.push_back("complete " + e.animationName); };
  entry->Event = [&](engine::TrackEntry&, const engine::EventKey& e) {
    heard.push_back(e.name + " " + std::to_string(e.intValue));
  };
  skeleton.Complete = [&](engine::TrackEntry&) { heard.push_back("state"); };
  EXPECT_TRUE(heard.empty());  // nothing inside SetAnimation
  world->Run(3, 0.25f);
  EXPECT_TRUE(heard.empty());
  world->Run(1, 0.25f);  // 1 s of engine time: half the animation
  EXPECT_THAT(heard, ElementsAre("hit 3"));
  world->Run(3, 0.25f);
  EXPECT_EQ(heard.size(), 1u);
  world->Run(1, 0.25f);  // 2 s: the end
  EXPECT_THAT(heard, ElementsAre("hit 3", "complete animation", "state"));
  world->Run(8, 0.25f);
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_TRUE(entry->IsComplete());
}

TEST_F(AnimTest, LoopCompletesEveryLoopAndReplacingTheEntryStopsTheOld) {
  auto& skeleton = NewSkeleton();
  auto entry = skeleton.SetAnimation(0, "idle", true);
  int loops = 0;
  entry->Complete = [&](engine::TrackEntry&) { ++loops; };
  world->Run(4, 0.25f);
  EXPECT_EQ(loops, 2);
  // A completion that starts the next animation on the same track.
  std::shared_ptr<engine::TrackEntry> next;
  // This takes the counter's place and calls SetAnimation from inside a completion, while the
  // skeleton is still updating. The track must hold the new entry afterwards.
  entry->Complete = [&](engine::TrackEntry&) { next = skeleton.SetAnimation(0, "animation", false); };
  world->Run(2, 0.25f);
  ASSERT_TRUE(next);
  EXPECT_EQ(skeleton.GetCurrent(0), next);
  world->Run(4, 0.25f);
  EXPECT_EQ(loops, 2);
}

TEST_F(AnimTest, TimelinesMoveBonesAndSlotColours) {
  auto& skeleton = NewSkeleton();
  skeleton.SetAnimation(0, "animation", false);
  skeleton.Advance(0.5f);
  EXPECT_FLOAT_EQ(skeleton.Pose()[1].rotation, 45);
  EXPECT_FLOAT_EQ(skeleton.SlotColor(1).a, 0.5f);
  skeleton.Advance(5);  // held at the end
  const engine::BonePose& arm = skeleton.Pose()[1];
  EXPECT_FLOAT_EQ(arm.rotation, 90);
  EXPECT_FLOAT_EQ(arm.wx, 10);
  EXPECT_FLOAT_EQ(arm.wy, 4);
  // These two act as the cosine and sine of the rotation. In floating point the cosine of 90
  // degrees may be a tiny non-zero number, hence the tolerance.
  EXPECT_NEAR(arm.a, 0, 1e-6);  // x axis now points up
  EXPECT_NEAR(arm.c, 1, 1e-6);
}

TEST_F(AnimTest, TintSkinAndVisibilityReachTheDraw) {
  auto& skeleton = NewSkeleton();
  // The tint multiplies the part's colour: 255 x 0.5 = 127.5, rounded to 128. Under the gold skin
  // green is 102, so about 204 before the tint.
  skeleton.SetColor({0.5f, 0.5f, 0.5f, 1});
  auto frame = Draw(skeleton);
  ASSERT_EQ(frame.size(), 2u);  // the body shape and the hand sprite
  EXPECT_EQ(frame[0].color, (engine::Rgba8{128, 0, 0, 255}));
  skeleton.SetSkin("gold");
  frame = Draw(skeleton);
  EXPECT_EQ(frame[0].color, (engine::Rgba8{128, 102, 0, 255}));
  skeleton.SetAnimation(0, "animation", false);
  skeleton.Advance(1);  // the hand fades out completely
  // A part with zero alpha is left out of the draw altogether, so the count falls from 2 to 1.
  EXPECT_EQ(Draw(skeleton).size(), 1u);
}

// A textured rectangle can go out as one sprite while its corners stay square; a turned arm under
// uneven scale breaks that and needs triangles. Expected places follow from 108 pixels a unit: 10
// units right is 1080, the 4 x 2 fist is 432 x 216, and the 2 unit lift at 0.5 s is 216 pixels up.
TEST_F(AnimTest, RectangularPartsDrawAsTurnedCopiesAndShearedOnesAsTriangles) {
  // The fist gets a texture (in the per-user folder); the body is a shape and stays triangles.
  std::filesystem::create_directories(user.path() / "Skeleton/test");
  ASSERT_TRUE(engine::SavePng({4, 2, std::vector<std::uint8_t>(4 * 2 * 4, 255)},
                              (user.path() / "Skeleton/test/fist.png").string()));
  engine::NullRenderer renderer(1920, 1080);  // 108 pixels a world unit, the origin at (960, 540)
  engine::TextureLibrary textures(renderer);
  engine::DrawResources resources{&renderer, &textures, nullptr, nullptr};
  auto& skeleton = NewSkeleton();
  skeleton.SetAnimation(0, "animation", false);
  using Kind = engine::NullRenderer::Record::Kind;
  // For a Geometry case the fields from centre on stay empty, because the loop skips those checks.
  struct Case {
    const char* name;
    float time;          // into the animation: the arm turns 90 degrees and rises 4 units over 1 s
    engine::Vec3 scale;  // of the node
    bool facingLeft;
    Kind kind;
    engine::Vec2 centre;  // of the fist, in pixels
    float width, height, degrees;
    bool flipX;
  };
  const Case cases[] = {
      {"at rest", 0, {1, 1, 1}, false, Kind::Sprite, {960 + 1080, 540}, 432, 216, 0, false},
      // Counter-clockwise in the world, y up, is anticlockwise on the screen too: negative degrees.
      {"arm raised 45 degrees", 0.5f, {1, 1, 1}, false, Kind::Sprite, {960 + 1080, 540 - 216}, 432, 216, -45, false},
      {"arm raised, facing left", 0.5f, {1, 1, 1}, true, Kind::Sprite, {960 - 1080, 540 - 216}, 432, 216, 45, true},
      {"arm raised, node twice as big and mirrored by its scale",
       0.5f,
       {-2, 2, 1},
       false,
       Kind::Sprite,
       {960 - 2160, 540 - 432},
       864,
       432,
       45,
       true},
      // The turned arm under a node stretched on x only: its square corners are square no more.
      {"arm raised under a stretched node", 0.5f, {2, 1, 1}, false, Kind::Geometry, {}, 0, 0, 0, false},
  };
  // Advance takes a step, not a time, and the cases share one skeleton. The steps are 0, then 0.5,
  // then 0 for the rest, so the table's times must not decrease.
  float played = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    skeleton.Advance(c.time - played);
    played = c.time;
    skeleton.GetNode().SetLocalScale(c.scale);
    skeleton.flipX = c.facingLeft;
    renderer.BeginFrame(engine::Rgba8::Black());
    skeleton.Draw(engine::DrawContext(resources));
    renderer.EndFrame();
    const auto& frame = renderer.LastFrame();
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame[0].kind, Kind::Geometry);  // the body shape
    const engine::NullRenderer::Record& fist = frame[1];
    EXPECT_EQ(fist.kind, c.kind);
    EXPECT_EQ(fist.texture, textures.Get("Skeleton/test/fist").get());
    if (c.kind != Kind::Sprite) continue;
    EXPECT_NEAR(fist.dest.x + fist.dest.w / 2, c.centre.x, 0.05);
    EXPECT_NEAR(fist.dest.y + fist.dest.h / 2, c.centre.y, 0.05);
    EXPECT_NEAR(fist.dest.w, c.width, 0.05);
    EXPECT_NEAR(fist.dest.h, c.height, 0.05);
    EXPECT_NEAR(fist.rotationDegrees, c.degrees, 1e-3);
    EXPECT_EQ(fist.flipX, c.flipX);
    // A mirror in x equals a mirror in y plus half a turn. This check and the angle pin the
    // expected form to flipX.
    EXPECT_FALSE(fist.flipY);
  }
}

TEST_F(AnimTest, BadDataAndUnknownAnimationsAreReportedNotFatal) {
  auto& skeleton = NewSkeleton();
  engine::LogCapture capture;
  EXPECT_EQ(skeleton.SetAnimation(0, "fly", true), nullptr);
  EXPECT_TRUE(capture.Contains("no animation named 'fly'"));
  skeleton.SetSkeletonData("Skeleton/test/Broken");
  try {
    skeleton.Initialize(true);
    FAIL() << "initialised";
  } catch (const std::runtime_error& e) {
    // The text must lead to the spot in the data: the file, the key path, and the bone name that
    // did not resolve.
    EXPECT_THAT(e.what(), HasSubstr("Broken.json"));
    EXPECT_THAT(e.what(), HasSubstr("slots.0.bone"));
    EXPECT_THAT(e.what(), HasSubstr("nobody"));
  }
  skeleton.SetSkeletonData("Skeleton/test/Missing");
  EXPECT_THROW(skeleton.Initialize(true), std::runtime_error);
  // A skeleton whose data is bad wakes with a warning, not an exception.
  engine::Node* hidden = world->CreateNode("Other");
  // The node is hidden before the component is added, so the skeleton wakes with its data path
  // already set. The direct Initialize call above throws for this data, while waking logs it and
  // leaves IsValid false.
  hidden->SetActive(false);
  auto* other = hidden->AddComponent<engine::SkeletonAnimation>();
  other->SetSkeletonData("Skeleton/test/Broken");
  hidden->SetActive(true);
  EXPECT_FALSE(other->IsValid());
  EXPECT_TRUE(capture.Contains("slots.0.bone"));
}

TEST_F(AnimTest, TriggerChangesTheAnimatorStateAndExitTimeReturns) {
  world->LoadSceneNow("animator");
  auto* animator = world->Find("Monster")->GetComponent<engine::Animator>();
  engine::Node* body = world->Find("Monster")->FindChild("Body");
  world->Step(0.25f);
  // The state is called idel and its clip idle; CurrentState gives the state's name.
  EXPECT_EQ(animator->CurrentState(), "idel");
  EXPECT_FLOAT_EQ(body->LocalPosition().y, 0.25f);
  // The trigger waits for the next step, which takes the transition, clears the trigger and
  // already applies the attack clip: x is 5 straight after it.
  animator->SetTrigger("Attack");
  world->Step(0.25f);
  EXPECT_EQ(animator->CurrentState(), "attack");
  EXPECT_FALSE(animator->IsTriggerSet("Attack"));
  EXPECT_FLOAT_EQ(body->LocalPosition().x, 5);
  world->Run(2, 0.25f);  // the attack clip's 0.5 s pass
  EXPECT_EQ(animator->CurrentState(), "idel");
  EXPECT_THAT(animator->Clips(), ElementsAre(engine::ClipInfo{"idle", 1}, engine::ClipInfo{"attack", 0.5f}));

  // Disabled, it keeps its state and the trigger waits.
  animator->SetEnabled(false);
  animator->SetTrigger("Attack");
  world->Run(4, 0.25f);
  EXPECT_EQ(animator->CurrentState(), "idel");
  EXPECT_TRUE(animator->IsTriggerSet("Attack"));
  // Without this reset the waiting trigger would start the attack once the animator is enabled
  // again.
  animator->ResetTrigger("Attack");
  animator->SetEnabled(true);
  world->Step(0.25f);
  EXPECT_EQ(animator->CurrentState(), "idel");

  // This is a copy, so the animator's own clip keeps its length until ReplaceClip hands over the
  // new one.
  engine::AnimationClip longer = *animator->FindClip("attack");
  longer.length = 2;
  EXPECT_TRUE(animator->ReplaceClip("attack", longer));
  EXPECT_FALSE(animator->ReplaceClip("fly", longer));
  EXPECT_EQ(animator->Clips()[1], (engine::ClipInfo{"attack", 2}));
  // The state now plays the replacement: it waits out the new length before going back.
  animator->SetTrigger("Attack");
  // Four frames after the entry add 1 s, past 0.5 but short of 2; four more bring the state to its
  // exit.
  world->Step(0.25f);
  EXPECT_EQ(animator->CurrentState(), "attack");
  world->Run(4, 0.25f);  // past the old 0.5 s
  EXPECT_EQ(animator->CurrentState(), "attack");
  world->Run(4, 0.25f);
  EXPECT_EQ(animator->CurrentState(), "idel");
}

TEST_F(AnimTest, CanvasVariantDrawsAroundTheCentreOfItsRectangle) {
  engine::Node* canvas = world->CreateNode("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Node* flag = world->CreateNode("InFlag", canvas);
  auto* rect = flag->AddComponent<engine::RectTransform>();
  // With anchors and pivot at a corner, the node's position is not the middle of the rectangle. At
  // 200 x 100 and scale 2 the centre lies 200 and 100 away, so drawing around the position would
  // fail the checks.
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->sizeDelta = {200, 100};
  flag->SetLocalPosition({400, 300, 0});
  flag->SetLocalScale({2, 2, 1});
  auto* backing = flag->AddComponent<engine::UiImage>();  // shows where the rectangle is drawn
  auto* skeleton = flag->AddComponent<engine::SkeletonGraphic>();
  skeleton->SetSkeletonData("Skeleton/test/SkeletonData");
  skeleton->Initialize(true);
  ASSERT_TRUE(skeleton->IsValid());

  engine::NullRenderer renderer(1920, 1080);
  engine::DrawResources resources{&renderer, nullptr, nullptr, nullptr};
  auto frame = [&] {
    renderer.BeginFrame(engine::Rgba8::Black());
    engine::DrawScene(*world, resources);
    renderer.EndFrame();
    return renderer.LastFrame();
  };
  using Kind = engine::NullRenderer::Record::Kind;
  for (bool flip : {false, true}) {
    SCOPED_TRACE(flip ? "flipped" : "facing right");
    skeleton->flipX = flip;
    const auto drawn = frame();
    ASSERT_EQ(drawn.size(), 3u);  // the rectangle, the body shape, the hand sprite
    // The centre is read back from the drawn rectangle, so the checks need no canvas mapping of
    // their own. One skeleton unit counts as one canvas unit here, not 108 pixels.
    const engine::RectF box = drawn[0].dest;
    const float cx = box.x + box.w / 2, cy = box.y + box.h / 2;
    // The body: 10 x 10 skeleton units around the root, twice that at scale 2.
    EXPECT_EQ(drawn[1].kind, Kind::Geometry);
    EXPECT_FLOAT_EQ(drawn[1].dest.x + drawn[1].dest.w / 2, cx);
    EXPECT_FLOAT_EQ(drawn[1].dest.y + drawn[1].dest.h / 2, cy);
    EXPECT_FLOAT_EQ(drawn[1].dest.w, 20);
    // The hand hangs on the arm, 10 units to the right (left when flipped), 4 x 2 units big.
    EXPECT_FLOAT_EQ(drawn[2].dest.x + drawn[2].dest.w / 2, cx + (flip ? -20 : 20));
    EXPECT_FLOAT_EQ(drawn[2].dest.y + drawn[2].dest.h / 2, cy);
    EXPECT_FLOAT_EQ(drawn[2].dest.w, 8);
    EXPECT_FLOAT_EQ(drawn[2].dest.h, 4);
  }
  // Skeleton y points up, canvas y down: raising the arm moves the hand up the screen.
  skeleton->flipX = false;
  skeleton->SetAnimation(0, "animation", false);
  // The hand is centred on the arm's origin, so turning the arm leaves its x offset at 20 and just
  // the lift moves it.
  skeleton->Advance(0.5f);  // arm at 45 degrees, lifted 2 units (4 pixels)
  const auto raised = frame();
  ASSERT_EQ(raised.size(), 3u);
  const engine::RectF box = raised[0].dest;
  EXPECT_FLOAT_EQ(raised[2].dest.x + raised[2].dest.w / 2, box.x + box.w / 2 + 20);
  EXPECT_FLOAT_EQ(raised[2].dest.y + raised[2].dest.h / 2, box.y + box.h / 2 - 4);
  (void)backing;
}

TEST_F(AnimTest, AnimatorNamesThatDoNotResolveFailTheScene) {
  try {
    // Clip names are resolved during the load, so a wrong one surfaces here and not when the state
    // first plays.
    world->LoadSceneNow("bad_state");
    FAIL() << "loaded";
  } catch (const engine::SceneError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Monster"));
    EXPECT_THAT(e.what(), HasSubstr("state 'walk' names no clip 'walk'"));
  }
}

TEST_F(AnimTest, ClipPlayerPlaysStopsAndReportsTheEnd) {
  world->LoadSceneNow("animator");
  engine::Node* story = world->Find("Story");
  auto* player = story->GetComponent<engine::ClipPlayer>();
  std::vector<std::string> finished;
  player->Finished = [&](const std::string& c) { finished.push_back(c); };
  EXPECT_THAT(player->Clips(), ElementsAre(engine::ClipInfo{"page", 2}));
  EXPECT_TRUE(player->Play());
  world->Step(1);
  EXPECT_TRUE(player->IsPlaying("page"));
  EXPECT_FLOAT_EQ(story->LocalScale().x, 0.5f);
  player->Stop();
  // Stop leaves the scale where it was and does not count as an end: the list checked below holds
  // one page, from the second run.
  world->Step(1);
  EXPECT_FLOAT_EQ(story->LocalScale().x, 0.5f);
  player->Play("page");
  // Three seconds overrun the 2 s clip. The scale holds at 1 and Finished comes once.
  world->Run(3, 1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_FLOAT_EQ(story->LocalScale().x, 1);
  EXPECT_THAT(finished, ElementsAre("page"));
  EXPECT_FALSE(player->Play("missing"));
}

}  // namespace
}  // namespace animtest
