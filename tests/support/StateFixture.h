#pragma once

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/state/BaseDataState.h"

// Every game-state test starts from the state's initial values and a fixed random sequence.
class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BaseDataState::ResetToInitialValues();
    engine::Random::Seed(20261226);
  }
  void TearDown() override { BaseDataState::ResetToInitialValues(); }
};
