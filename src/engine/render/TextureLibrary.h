#pragma once

#include <memory>
#include <string_view>

#include "engine/io/ResourceCache.h"
#include "engine/render/Renderer.h"

namespace engine {

// Sprites by resource path ("UI/skillicon/WarrAttack"), as textures of one renderer.
class TextureLibrary {
 public:
  explicit TextureLibrary(Renderer& renderer);
  // None when the path holds no image.
  std::shared_ptr<Texture> Get(std::string_view resourcePath) { return cache_.Get(resourcePath); }

 private:
  ResourceCache<Texture> cache_;
};

}  // namespace engine
