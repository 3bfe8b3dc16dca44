/*
 * Decodes sprite files into textures through a resource cache; a failed decode is logged and
 * yields null. The loader keeps a reference to the renderer, which must outlive the library.
 */
#include "engine/render/TextureLibrary.h"

namespace engine {

TextureLibrary::TextureLibrary(Renderer& renderer)
    : cache_("sprite", SpriteExtensions(), [&renderer](const std::string& file, const std::string& bytes) {
        std::string error;
        std::optional<Image> image = DecodeImage(bytes, &error);
        if (!image) {
          Log::Errorf("sprite {}: {}", file, error);
          return std::shared_ptr<Texture>();
        }
        return renderer.CreateTexture(*image);
      }) {}

}  // namespace engine
