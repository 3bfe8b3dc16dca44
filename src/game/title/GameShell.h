#pragma once

namespace engine {
class FileSystem;
class TextureLibrary;
class World;
}  // namespace engine

// What the program and the test harness both do to run the game's scenes.

// The world reads scenes and templates through the packaged roots of the mounted file system and
// knows the build list (index 0 the title, 1 the battle). The file system must outlive the world.
void PrepareGameWorld(engine::World& world, const engine::FileSystem& files);

// Game code's resources by path: sprites from this texture library, skeletons from the skeleton
// cache. Disconnect before the library goes.
void ConnectGameResources(engine::TextureLibrary& textures);
void DisconnectGameResources();
