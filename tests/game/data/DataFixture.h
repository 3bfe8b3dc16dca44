#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/Random.h"
#include "engine/io/FileSystem.h"
#include "game/data/GameUtilTools.h"
#include "game/state/BaseDataState.h"

// Mounts the packaged data (the small fixture tables unless a subclass names another folder, such as
// the shipped assets) and a fresh temporary folder as the per-user data, with the game state at its
// initial values and the random generator seeded.
class DataTest : public ::testing::Test {
 public:
  static std::filesystem::path Fixture() { return std::filesystem::path(OPERA_TEST_DATA_DIR) / "game" / "tables"; }
  static std::filesystem::path ShippedAssets() { return std::filesystem::path(OPERA_SOURCE_DIR) / "assets"; }

  explicit DataTest(std::filesystem::path packaged = Fixture(), std::uint32_t seed = 20261226)
      : packaged_(std::move(packaged)), seed_(seed) {}

  void SetUp() override {
    BaseDataState::ResetToInitialValues();
    _GameUtilTools::ClearLoadErrors();
    engine::Random::Seed(seed_);
    std::string pattern = (std::filesystem::temp_directory_path() / "opera-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    userDir_ = pattern;
    std::string error;
    fs_ = engine::FileSystem::Mount({packaged_, userDir_}, &error);
    ASSERT_NE(fs_, nullptr) << error;
  }

  void TearDown() override {
    fs_.reset();
    std::error_code ec;
    std::filesystem::remove_all(userDir_, ec);
    BaseDataState::ResetToInitialValues();
    _GameUtilTools::ClearLoadErrors();
  }

  // Paths below the per-user data folder "JSON".
  std::filesystem::path UserFile(const std::string& name) const { return userDir_ / "JSON" / name; }

  void WriteUserFile(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(UserFile(name).parent_path());
    std::ofstream(UserFile(name), std::ios::binary) << text;
  }

  std::string ReadUserFile(const std::string& name) const {
    std::ifstream in(UserFile(name), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // Files next to name whose names begin with name + ".broken-" (kept-aside copies).
  std::vector<std::filesystem::path> KeptAside(const std::string& name) const {
    std::vector<std::filesystem::path> kept;
    const std::string prefix = UserFile(name).filename().string() + ".broken-";
    if (!std::filesystem::is_directory(UserFile(name).parent_path())) return kept;
    for (const auto& entry : std::filesystem::directory_iterator(UserFile(name).parent_path()))
      if (entry.path().filename().string().rfind(prefix, 0) == 0) kept.push_back(entry.path());
    return kept;
  }

  void RemoveUserFile(const std::string& name) const {
    std::error_code ec;
    std::filesystem::remove(UserFile(name), ec);
  }

  std::filesystem::path packaged_;
  std::uint32_t seed_;
  std::filesystem::path userDir_;
  std::unique_ptr<engine::FileSystem> fs_;
};
