/*
 * Runs the clock inside a real World to check what depends on scenes: update order, survival
 * across a load, and the removal of a second clock. Scene files come from an in-memory map through
 * the asset reader, and the types must be registered before a scene that names them is loaded. The
 * clock is then reached through its static Instance.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/state/BaseDataState.h"
#include "game/state/GameTimeController.h"

namespace {

// A behaviour of default order that reads the clock every frame, as the battle's screens do.
class TimeReader : public engine::Behaviour {
 public:
  void Update() override { seen = GameTimeController::Instance()->NowTime; }
  int seen = -1;
};

// Both scenes hold a clock of their own, so loading the second one brings in a rival to the clock
// that survived the first.
const std::map<std::string, std::string> kScenes = {
    // The reader is listed before the clock: update order, not scene order, must put the clock first.
    {"scenes/startRoud.json",
     R"({"nodes": [{"name": "Reader", "components": [{"type": "TimeReader"}]},
                   {"name": "GameTimeController", "components": [{"type": "GameTimeController"}]}]})"},
    {"scenes/battle.json",
     R"({"nodes": [{"name": "GameTimeController", "components": [{"type": "GameTimeController"}]},
                   {"name": "MainControll"}]})"},
};

class ClockInSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pause flag is static and outlives a test, so the state is reset both before and after.
    BaseDataState::ResetToInitialValues();
    GameTimeController::RegisterType();
    engine::TypeRegistry::Instance().Register<TimeReader, engine::Behaviour>("TimeReader");
    world = std::make_unique<engine::World>();
    world->SetAssetReader([](const std::string& path) -> std::optional<std::string> {
      auto it = kScenes.find(path);
      if (it == kScenes.end()) return std::nullopt;
      return it->second;
    });
    world->SetBuildScenes({"startRoud", "battle"});
  }
  void TearDown() override {
    world.reset();
    BaseDataState::ResetToInitialValues();
  }
  std::unique_ptr<engine::World> world;
};

TEST_F(ClockInSceneTest, StepsBeforeItsReadersAndSurvivesSceneLoadsWhileALaterCopyDestroysItself) {
  world->LoadSceneNow("startRoud");
  GameTimeController* clock = GameTimeController::Instance();
  ASSERT_NE(clock, nullptr);
  auto* reader = world->FindComponent<TimeReader>();
  ASSERT_NE(reader, nullptr);

  // Four frames of 0.25 s make one second, or 100 ticks. A reader updated before the clock would
  // have seen 75.
  world->Run(4, 0.25f);
  EXPECT_EQ(clock->NowTime, 100);
  EXPECT_EQ(reader->seen, 100) << "the reader saw the time of the previous frame";

  // Index 1 is "battle" in the build list. The frame that performs the load still counts its time:
  // 100 + 50 + 50 gives 200 after the two steps.
  world->LoadScene(1);
  world->Step(0.5f);
  EXPECT_EQ(world->ActiveSceneName(), "battle");
  EXPECT_EQ(GameTimeController::Instance(), clock);
  EXPECT_EQ(world->FindComponents<GameTimeController>().size(), 1u);
  world->Step(0.5f);
  EXPECT_EQ(clock->NowTime, 200) << "time keeps counting from the first clock";

  BaseDataState::_TimeIsPause = true;
  world->Run(10, 0.5f);
  EXPECT_EQ(clock->NowTime, 200);
}

}  // namespace
