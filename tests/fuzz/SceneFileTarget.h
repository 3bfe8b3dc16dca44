#pragma once

// One target body for scene and template files: the input is the file, built with the game's own
// types as the game builds it (every node and component, then every property). The templates and
// resources it may name come from the shipped assets and the checker's fixtures, read through the
// game's own packaged reader. A build succeeds
// or fails with a SceneError; nothing else may escape, since the game catches only that.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneError.h"
#include "engine/core/World.h"
#include "engine/io/FileSystem.h"
#include "engine/io/PackagedAssets.h"
#include "game/title/RegisterGameTypes.h"

namespace fuzz {

inline void RunSceneFileTarget(const std::uint8_t* data, std::size_t size, bool isScene) {
  static const engine::AssetReader packaged = [] {
    MountScratch(ShippedAssets(), {std::filesystem::path(OPERA_SOURCE_DIR) / "tests/data/scenecheck"});
    RegisterGameTypes();
    return engine::PackagedAssetReader(*engine::FileSystem::Current());
  }();
  const std::string file = isScene ? "scenes/fuzz_input.json" : "Prefabs/Fuzz/input.json";
  const std::string input(AsText(data, size));
  engine::World world;
  // The input in place of one file; everything it names is read as the game reads it.
  world.SetAssetReader([&](const std::string& path) -> std::optional<std::string> {
    if (path == file) return input;
    return packaged(path);
  });
  try {
    engine::SceneBuilder builder(world, file);
    const nlohmann::json& json = world.AssetJson(file);
    if (isScene) {
      builder.BuildSceneFile(json);
    } else {
      builder.BuildNode(json);
      builder.ReadProperties();
    }
    builder.TakeRoot();
  } catch (const engine::SceneError& e) {
    if (std::string(e.what()).empty()) Fail("a scene error without a message");
  }
}

}  // namespace fuzz
