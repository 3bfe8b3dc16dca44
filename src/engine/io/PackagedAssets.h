#pragma once

#include "engine/core/World.h"
#include "engine/io/FileSystem.h"

namespace engine {

// Scenes and templates come from the packaged roots only (the assets folder or its zip, then the
// data made at build time): a per-user file never replaces a scene. The file system must outlive
// the reader.
AssetReader PackagedAssetReader(const FileSystem& files);

}  // namespace engine
