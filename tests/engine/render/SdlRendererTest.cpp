#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

// Every pixel different, with soft and hard alpha, so a wrong mirror or a lost alpha shows.
Image Asymmetric(int w, int h) {
  Image image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * w + x) * 4];
      p[0] = static_cast<std::uint8_t>(x * 255 / w);
      p[1] = static_cast<std::uint8_t>(y * 255 / h);
      p[2] = static_cast<std::uint8_t>((x * 7 + y * 13) % 256);
      p[3] = static_cast<std::uint8_t>(x < 3 ? 0 : (x + y) % 3 == 0 ? 255 : 60 + (x * 11 + y * 5) % 190);
    }
  return image;
}

struct FlipCase {
  const char* name;
  bool flipX, flipY;
  RectF source;  // empty: the whole texture
  RectF dest;
  Rgba8 color;
  int tolerance;  // channel levels
};

// Mirrored copies come from textures mirrored once; each must look exactly as SDL's own mirrored
// copy of the original texture did, frame after frame.
TEST(SdlRenderer, MirroredSpritesMatchSdlsOwnMirroredCopyPixelForPixel) {
  std::string error;
  auto renderer = SdlRenderer::Offscreen(96, 80, &error);
  ASSERT_TRUE(renderer) << error;
  auto texture = renderer->CreateTexture(Asymmetric(23, 17));
  ASSERT_TRUE(texture);
  SDL_Texture* native = static_cast<SdlTexture&>(*texture).Get();
  const Rgba8 clear{30, 60, 90, 255};
  const FlipCase cases[] = {
      {"left to right", true, false, {}, {5, 7, 23, 17}, Rgba8::White(), 0},
      {"both, faded and tinted", true, true, {}, {3, 7, 23, 17}, {200, 120, 255, 140}, 0},
      // Stretched, SDL's mirrored copy scales into a temporary surface and blends that, where a
      // plain copy scales and blends in one pass: SDL rounds the two blends apart by a level or two.
      {"upside down, stretched", false, true, {}, {10, 4, 60, 50}, Rgba8::White(), 2},
      {"part of the texture, faded", true, false, {4, 2, 12, 9}, {20, 20, 48, 36}, {255, 255, 255, 200}, 2},
  };
  for (const FlipCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (int frame = 0; frame < 2; ++frame) {  // the second draws from the kept mirror
      renderer->BeginFrame(clear);
      SpriteDraw sprite;
      sprite.texture = texture;
      sprite.source = c.source;
      sprite.dest = c.dest;
      sprite.color = c.color;
      sprite.flipX = c.flipX;
      sprite.flipY = c.flipY;
      renderer->Draw(sprite);
      renderer->EndFrame();
      const Image ours = renderer->Screenshot();

      SDL_Renderer* r = renderer->Native();
      SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, clear.a);
      SDL_RenderClear(r);
      SDL_SetTextureColorMod(native, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(native, c.color.a);
      const SDL_Rect src = c.source.Empty() ? SDL_Rect{0, 0, 23, 17}
                                            : SDL_Rect{static_cast<int>(c.source.x), static_cast<int>(c.source.y),
                                                       static_cast<int>(c.source.w), static_cast<int>(c.source.h)};
      const SDL_FRect dst{c.dest.x, c.dest.y, c.dest.w, c.dest.h};
      const int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
      SDL_RenderCopyExF(r, native, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
      SDL_RenderPresent(r);
      const Image sdl = renderer->Screenshot();

      const ImageDifference d = CompareImages(ours, sdl, c.tolerance);
      ASSERT_TRUE(d.sameSize);
      EXPECT_EQ(d.pixelsOverTolerance, 0) << "frame " << frame << ", worst channel " << d.maxChannelDelta;
    }
  }
  // The plain texture kept its own look: an unflipped copy still draws it the right way round.
  renderer->BeginFrame(clear);
  SpriteDraw plain;
  plain.texture = texture;
  plain.dest = {0, 0, 23, 17};
  renderer->Draw(plain);
  renderer->EndFrame();
  const Image shot = renderer->Screenshot();
  EXPECT_EQ(shot.At(21, 0), (Rgba8{232, 0, 147, 255}));  // opaque there; the mirror's is clear
}

}  // namespace
}  // namespace engine
