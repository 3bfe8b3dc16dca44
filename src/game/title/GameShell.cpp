/*
 * Gives the world its asset reader and build list, and points the game's resource lookups at their
 * texture and skeleton sources until they are disconnected.
 */
#include "game/title/GameShell.h"

#include <exception>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/PackagedAssets.h"
#include "engine/render/TextureLibrary.h"
#include "game/data/GameUtilTools.h"
#include "game/title/GameScenes.h"

void PrepareGameWorld(engine::World& world, const engine::FileSystem& files) {
  world.SetAssetReader(engine::PackagedAssetReader(files));
  world.SetBuildScenes(GameBuildScenes());
}

void ConnectGameResources(engine::TextureLibrary& textures) {
  // The lambda holds a reference to the library, not a share in its ownership.
  _GameUtilTools::SetResourceSource<engine::Texture>([&textures](std::string_view path) { return textures.Get(path); });
  _GameUtilTools::SetResourceSource<const engine::SkeletonData>(
      [](std::string_view path) -> std::shared_ptr<const engine::SkeletonData> {
        // A failed load is logged and becomes a null pointer, so callers must test the result
        // instead of catching an exception.
        try {
          return engine::LoadSkeletonData(std::string(path));
        } catch (const std::exception& e) {
          engine::Log::Warningf("{}", e.what());
          return nullptr;
        }
      });
}

void DisconnectGameResources() {
  _GameUtilTools::SetResourceSource<engine::Texture>(nullptr);
  _GameUtilTools::SetResourceSource<const engine::SkeletonData>(nullptr);
}
