/*
 * Base fixture for tests that need a world: it resets the state shared between tests, then builds
 * a new world over the test data, and TearDown destroys it.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "TestTypes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace coretest {

// A fresh world reading the test scenes and templates; events cleared.
class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterTestTypes();
    // The event list and Keeper::instance are not part of a world, so they must be emptied
    // separately or one test would see another's leftovers.
    Events().clear();
    Keeper::instance.Reset();
    world = std::make_unique<engine::World>();
    world->SetAssetRoot(std::string(OPERA_TEST_DATA_DIR) + "/engine");
    world->SetBuildScenes({"title", "battle"});
  }
  void TearDown() override { world.reset(); }

  int CountEvents(const std::string& e) const {
    int n = 0;
    // Counts whole-string matches; the comparison adds 0 or 1.
    for (const auto& x : Events()) n += x == e;
    return n;
  }

  std::unique_ptr<engine::World> world;
};

}  // namespace coretest
