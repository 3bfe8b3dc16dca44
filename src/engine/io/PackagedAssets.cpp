#include "engine/io/PackagedAssets.h"

#include "engine/core/Log.h"

namespace engine {

AssetReader PackagedAssetReader(const FileSystem& files) {
  return [&files](const std::string& path) -> std::optional<std::string> {
    ReadResult read = files.ReadPackaged(path);
    if (read.ok()) return std::move(read.bytes);
    // Missing is the caller's to report (with the scene or template that asked); anything else is
    // a damaged package and worth a line of its own.
    if (read.status != ReadStatus::Missing) Log::Errorf("{}: {} ({})", path, ToString(read.status), read.error);
    return std::nullopt;
  };
}

}  // namespace engine
