#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/ResourceKind.h"
#include "engine/io/FileSystem.h"

namespace engine {

// The file behind a resource path ("UI/warr/dan1"): the path itself when it names a file, else the
// path with the first extension of the list that exists. Nothing for a missing or refused path.
std::optional<std::string> FindResourceFile(const FileSystem& fs, std::string_view resourcePath,
                                            const std::vector<std::string>& extensions);

// The extensions a sprite's resource path is tried with, in order.
const std::vector<std::string>& SpriteExtensions();

// The files a resource path of the kind may be loaded from, in the order the game tries them: a
// sprite "<path>.png", "<path>.jpg", then the path itself; a skeleton or template "<path>.json".
std::vector<std::string> ResourceFileCandidates(ResourceKind kind, std::string_view resourcePath);

// Resources of one kind by resource path, loaded once and shared. A path that holds no resource
// gives none (a null pointer), is logged once and is remembered as missing.
template <class T>
class ResourceCache {
 public:
  using Loader = std::function<std::shared_ptr<T>(const std::string& file, const std::string& bytes)>;

  ResourceCache(std::string kind, std::vector<std::string> extensions, Loader loader)
      : kind_(std::move(kind)), extensions_(std::move(extensions)), loader_(std::move(loader)) {}

  std::shared_ptr<T> Get(std::string_view resourcePath) {
    const std::string key(resourcePath);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    std::shared_ptr<T> loaded = Load(key);
    entries_.emplace(key, loaded);
    return loaded;
  }

  bool Contains(std::string_view resourcePath) const { return entries_.count(std::string(resourcePath)) > 0; }
  std::size_t Size() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  std::shared_ptr<T> Load(const std::string& path) {
    FileSystem* fs = FileSystem::Current();
    if (!fs) {
      Log::Errorf("{} \"{}\": no file system is mounted", kind_, path);
      return nullptr;
    }
    std::optional<std::string> file = FindResourceFile(*fs, path, extensions_);
    if (!file) {
      Log::Warningf("{} \"{}\" is missing", kind_, path);
      return nullptr;
    }
    ReadResult read = fs->Read(*file);
    if (!read.ok()) {
      Log::Errorf("{} \"{}\": {} is {}: {}", kind_, path, read.location, ToString(read.status), read.error);
      return nullptr;
    }
    std::shared_ptr<T> value = loader_(read.location, read.bytes);
    if (!value) Log::Errorf("{} \"{}\": {} could not be loaded", kind_, path, read.location);
    return value;
  }

  std::string kind_;
  std::vector<std::string> extensions_;
  Loader loader_;
  std::map<std::string, std::shared_ptr<T>> entries_;
};

}  // namespace engine
