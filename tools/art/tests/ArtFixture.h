/*
 * Gives the art tests table rows read straight from the source tree and a mounted file system in
 * which they look up resource paths. A derived fixture that overrides SetUp must call this one
 * first, because Sprite and Skeleton dereference the mount.
 */
#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/io/FileSystem.h"
#include "engine/io/ResourceCache.h"
#include "engine/io/TempDir.h"

namespace arttest {

inline nlohmann::json ReadTable(const std::string& name) {
  std::ifstream in(std::string(OPERA_SOURCE_DIR) + "/assets/JSON/cn/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str());
}

// The packaged roots as the game mounts them: the assets, a per-user folder and the generated art.
class PackagedRoots : public ::testing::Test {
 protected:
  void SetUp() override {
    fs = engine::FileSystem::Mount(
        {std::string(OPERA_SOURCE_DIR) + "/assets", user.path(), {std::string(OPERA_GENERATED_ASSETS_DIR)}});
    ASSERT_TRUE(fs);
  }
  bool Sprite(const std::string& path) const {
    return engine::FindResourceFile(*fs, path, {".png", ".jpg"}).has_value();
  }
  bool Skeleton(const std::string& path) const { return engine::FindResourceFile(*fs, path, {".json"}).has_value(); }

  // Declared before fs, so the mount is destroyed first, while its user folder object still
  // exists.
  TempDir user;
  std::unique_ptr<engine::FileSystem> fs;
};

}  // namespace arttest
