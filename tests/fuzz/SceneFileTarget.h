#pragma once

// One target body for scene and template files: the input is the file, built with the game's own
// types as the game builds it (every node and component, then every property). The templates and
// resources it may name come from the shipped assets and the checker's fixtures. A build succeeds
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
#include "game/title/RegisterGameTypes.h"

namespace fuzz {

inline void RunSceneFileTarget(const std::uint8_t* data, std::size_t size, bool isScene) {
  static const bool ready = [] {
    MountScratch(ShippedAssets());
    RegisterGameTypes();
    return true;
  }();
  (void)ready;
  static const std::filesystem::path fixtures = std::filesystem::path(OPERA_SOURCE_DIR) / "tests/data/scenecheck";
  const std::string file = isScene ? "scenes/fuzz_input.json" : "Prefabs/Fuzz/input.json";
  const std::string input(AsText(data, size));
  engine::World world;
  world.SetAssetReader([&](const std::string& path) -> std::optional<std::string> {
    if (path == file) return input;
    const engine::FileSystem* fs = engine::FileSystem::Current();
    if (fs->IsPackagedFile(path)) {
      engine::ReadResult read = fs->ReadPackaged(path);
      if (read.ok()) return std::move(read.bytes);
    }
    const std::filesystem::path fixture = fixtures / path;
    if (std::filesystem::is_regular_file(fixture)) return GetFile(fixture);
    return std::nullopt;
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
