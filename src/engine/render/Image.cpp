/*
 * Moves pictures between encoded files, SDL surfaces and tightly packed RGBA memory, and measures
 * how far two pictures differ. Both loading paths end in ImageFromSurface, which does the format
 * conversion and frees the surface. Failures come back as an empty optional or false, with the
 * reason in error when the caller passed one.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine {
std::optional<Image> ImageFromSurface(SDL_Surface* surface, std::string* error) {
  // The loaders pass their result straight in, so a null surface is a failed load whose reason
  // SDL_image holds.
  if (!surface) {
    if (error) *error = IMG_GetError();
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row because a surface's pitch may exceed width * 4, while Image has no
    // padding.
    std::memcpy(&image.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * 4);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

std::optional<Image> DecodeImage(std::string_view bytes, std::string* error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  // The 1 makes IMG_Load_RW close rw, also when decoding fails.
  return ImageFromSurface(IMG_Load_RW(rw, 1), error);
}

std::optional<Image> LoadPng(const std::string& file, std::string* error) {
  return ImageFromSurface(IMG_Load(file.c_str()), error);
}

bool SavePng(const Image& image, const std::string& file, std::string* error) {
  if (image.Empty()) {
    if (error) *error = "the image is empty";
    return false;
  }
  // The surface borrows the image's pixels, so freeing it leaves them alone. SDL takes a non-const
  // pointer, hence the cast.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()),
                                                            image.width, image.height, 32, image.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(surface, file.c_str()) == 0;
  if (!ok && error) *error = IMG_GetError();
  SDL_FreeSurface(surface);
  return ok;
}

ImageDifference CompareImages(const Image& a, const Image& b, int channelTolerance) {
  ImageDifference diff;
  diff.sameSize = a.width == b.width && a.height == b.height;
  if (!diff.sameSize) return diff;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    int worst = 0;
    for (int c = 0; c < 4; ++c) worst = std::max(worst, std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])));
    diff.maxChannelDelta = std::max(diff.maxChannelDelta, worst);
    // With tolerance 2, (10, 10, 10, 255) against (10, 13, 10, 255) has worst 3 and adds one
    // pixel, however many channels differ.
    if (worst > channelTolerance) ++diff.pixelsOverTolerance;
  }
  return diff;
}

}  // namespace engine
