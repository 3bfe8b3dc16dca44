#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Geometry.h"

struct SDL_Surface;

namespace engine {

// Pixels in memory, 8-bit RGBA, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  bool Empty() const { return width <= 0 || height <= 0; }
  Rgba8 At(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

// PNG (or any format SDL_image reads) from bytes; nothing, with the reason, when it does not decode.
std::optional<Image> DecodeImage(std::string_view bytes, std::string* error = nullptr);
// Takes the surface over (frees it) and copies its pixels.
std::optional<Image> ImageFromSurface(SDL_Surface* surface, std::string* error = nullptr);
std::optional<Image> LoadPng(const std::string& file, std::string* error = nullptr);
bool SavePng(const Image& image, const std::string& file, std::string* error = nullptr);

struct ImageDifference {
  bool sameSize = false;
  int maxChannelDelta = 0;
  long pixelsOverTolerance = 0;
};
// Channel-by-channel comparison; a pixel counts as different when any channel differs by more
// than the tolerance.
ImageDifference CompareImages(const Image& a, const Image& b, int channelTolerance);

}  // namespace engine
