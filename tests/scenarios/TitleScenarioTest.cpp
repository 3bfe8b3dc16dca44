#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/state/BaseData.h"
#include "support/GameHarness.h"

namespace {

TEST(TitleScenario, Loads) {
  GameHarness game;
  game.LoadScene("startRoud");
  game.Step(3);
  EXPECT_EQ(game.Text("StartBtn/Label"), "开始");
}

}  // namespace
