/*
 * Maps a resource path to file names: one function lists the candidates for a kind, the other
 * probes the file system and returns the first that exists.
 */
#include "engine/io/ResourceCache.h"

#include "engine/io/SafePath.h"

namespace engine {

const std::vector<std::string>& SpriteExtensions() {
  static const std::vector<std::string> extensions{".png", ".jpg"};
  return extensions;
}

std::vector<std::string> ResourceFileCandidates(ResourceKind kind, std::string_view resourcePath) {
  const std::string path(resourcePath);
  switch (kind) {
    case ResourceKind::Sprite: {
      std::vector<std::string> files;
      for (const std::string& ext : SpriteExtensions()) files.push_back(path + ext);
      files.push_back(path);
      return files;
    }
    case ResourceKind::Skeleton:
    case ResourceKind::Template: return {path + ".json"};
    case ResourceKind::None: break;
  }
  return {path};
}

std::optional<std::string> FindResourceFile(const FileSystem& fs, std::string_view resourcePath,
                                            const std::vector<std::string>& extensions) {
  if (!IsSafeRelativePath(resourcePath)) return std::nullopt;
  const std::string path(resourcePath);
  // Extensions win over the bare path: for "a/b" with .png and .jpg, "a/b.jpg" is returned even
  // when a file "a/b" exists, provided there is no "a/b.png".
  for (const std::string& ext : extensions) {
    std::string candidate = path + ext;
    if (fs.Exists(candidate)) return candidate;
  }
  if (fs.Exists(path)) return path;
  return std::nullopt;
}

}  // namespace engine
