/*
 * Checks particle counts and line geometry by running a World in exact binary fractions of a
 * second, so the expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/anim/Effects.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace animtest {
namespace {

TEST(ParticleEffect, BurstsEmitsAtItsRateAgesOutAndLeavesTheGameRollsAlone) {
  engine::World world;
  engine::Random::Seed(7);
  const int expected = engine::Random::Range(0, 1000000);
  // Seeding again restarts the sequence, so the roll at the end matches expected only if the
  // particles drew nothing from this generator.
  engine::Random::Seed(7);

  engine::Node* node = world.CreateNode("Spark");
  node->SetActive(false);
  auto* fx = node->AddComponent<engine::ParticleEffect>();
  fx->burst = 5;
  fx->rate = 8;
  fx->duration = 1;
  fx->lifetime = 0.75f;
  fx->maxParticles = 100;
  node->SetActive(true);  // plays on waking
  EXPECT_EQ(fx->Particles().size(), 5u);
  world.Run(2, 0.25f);  // 4 more emitted; none old enough to go
  EXPECT_EQ(fx->Particles().size(), 9u);
  world.Run(2, 0.25f);  // the burst dies at 0.75 s; emission ends at 1 s
  EXPECT_FALSE(fx->IsPlaying());
  // Eight particles were emitted over the second at rate 8. Those from the last 0.75 s remain: 8 x
  // 0.75 = 6.
  EXPECT_EQ(fx->Particles().size(), 6u);
  world.Run(4, 0.25f);
  EXPECT_FALSE(fx->IsAlive());
  EXPECT_EQ(engine::Random::Range(0, 1000000), expected);

  // The cap also holds for the burst, which asks for 5 and gets 3.
  fx->maxParticles = 3;
  fx->Play();
  EXPECT_EQ(fx->Particles().size(), 3u);
  fx->Show(false);
  EXPECT_TRUE(fx->Particles().empty());
  EXPECT_FALSE(node->ActiveSelf());
}

TEST(LineRenderer, StripFollowsItsPointsAndTheOffsetScrollsAndWraps) {
  engine::World world;
  engine::Node* node = world.CreateNode("Beam");
  node->SetLocalPosition({1, 0, 0});
  auto* line = node->AddComponent<engine::LineRenderer>();
  line->SetPositions({{0, 0, 0}, {2, 0, 0}});
  line->width = 0.5f;
  const auto corners = line->StripCorners();
  // Corners come in pairs, one pair a point, half the width to either side: 0.5 gives y 0.25 and
  // -0.25.
  ASSERT_EQ(corners.size(), 4u);
  EXPECT_FLOAT_EQ(corners[0].x, 1);
  EXPECT_FLOAT_EQ(corners[0].y, 0.25f);
  EXPECT_FLOAT_EQ(corners[1].y, -0.25f);
  EXPECT_FLOAT_EQ(corners[3].x, 3);
  line->worldSpace = true;
  EXPECT_FLOAT_EQ(line->StripCorners()[0].x, 0);

  line->scrollSpeed = {0.5f, 0};
  world.Run(3, 0.5f);
  EXPECT_FLOAT_EQ(line->textureOffset.x, 0.75f);
  // The fourth step would reach 1.0, which wraps to 0.
  world.Run(1, 0.5f);
  EXPECT_FLOAT_EQ(line->textureOffset.x, 0);
}

}  // namespace
}  // namespace animtest
