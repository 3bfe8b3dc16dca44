#include "engine/io/ResourceCache.h"

#include "engine/io/SafePath.h"

namespace engine {

std::optional<std::string> FindResourceFile(const FileSystem& fs, std::string_view resourcePath,
                                            const std::vector<std::string>& extensions) {
  if (!IsSafeRelativePath(resourcePath)) return std::nullopt;
  const std::string path(resourcePath);
  for (const std::string& ext : extensions) {
    std::string candidate = path + ext;
    if (fs.Exists(candidate)) return candidate;
  }
  if (fs.Exists(path)) return path;
  return std::nullopt;
}

}  // namespace engine
