// links: engine_anim
// Frames on SDL's software renderer at 1920x1080, each through our renderer against a bare SDL loop
// drawing the same picture. Sprites and text: 300 sprites and 60 lines of CJK rich text (queue,
// sort, layout, glyph cache). Busy fight: a whole scene drawn by DrawScene (see BusyFightScene.h)
// against the simplest SDL calls for it, made once (see BareReplay.h).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/SceneDraw.h"

#include "BareReplay.h"
#include "BusyFightScene.h"
#include "SideBySide.h"

namespace {

using namespace engine;

constexpr int kWidth = 1920, kHeight = 1080, kSprites = 300, kLines = 60, kTextSize = 24;
// Lines pick their text by line % 4, so the array needs four entries and each is drawn 15 times a
// frame. Two of them carry tags, which makes the rich text parser work.
const char* const kPoem[] = {
    "春眠不觉晓，处处闻啼鸟。夜来风雨声，花落知多少。", "<color=#0056FF>攻击力</color>提升20%，戏票增加99，茶水归0",
    "床前明月光，疑是地上霜。举头望明月，低头思故乡。", "一击必杀开启中，点我关闭<size=30>！</size>"};

// The order of the fields matters: the glyph cache is built on the renderer and the fonts, and
// members are destroyed in reverse, so textures and glyphs go before what they were made from.
struct Scene {
  std::unique_ptr<SdlRenderer> renderer;
  std::unique_ptr<FontLibrary> fonts;
  std::unique_ptr<GlyphCache> glyphs;
  FontFace face;
  std::vector<std::shared_ptr<Texture>> textures;

  Scene() {
    renderer = SdlRenderer::Offscreen(kWidth, kHeight);
    fonts = std::make_unique<FontLibrary>();
    // A missing font leaves an empty face; the benches test face.file and skip instead of drawing
    // without text.
    face = FindSystemFace("Noto Serif CJK SC", "Regular").value_or(FontFace{});
    glyphs = std::make_unique<GlyphCache>(*renderer, *fonts);
    for (int t = 0; t < 8; ++t) {
      Image image{128, 128, std::vector<std::uint8_t>(128 * 128 * 4)};
      for (int i = 0; i < 128 * 128; ++i) {
        const int x = i % 128, y = i / 128;
        // The cast wraps modulo 256: x = 127 with t = 7 gives 254 + 210 = 464, stored as 208. That
        // only changes the colour, and t makes the eight textures differ.
        image.rgba[i * 4 + 0] = static_cast<std::uint8_t>(x * 2 + t * 30);
        image.rgba[i * 4 + 1] = static_cast<std::uint8_t>(y * 2);
        image.rgba[i * 4 + 2] = static_cast<std::uint8_t>(t * 31);
        // Opaque inside a disc of radius 60 around (64, 64), since 60 * 60 = 3600, and transparent
        // outside it.
        image.rgba[i * 4 + 3] = static_cast<std::uint8_t>((x - 64) * (x - 64) + (y - 64) * (y - 64) < 3600 ? 255 : 0);
      }
      textures.push_back(renderer->CreateTexture(image));
    }
  }
  // Scatters the sprites the same way on every run, wholly on screen: the remainder keeps x at
  // 1791 or less, so the right edge is at most 1919. Sprite 20 lands at 1940 % 1792 = 148 and 1220
  // % 952 = 268.
  RectF SpriteRect(int i) const {
    return {static_cast<float>((i * 97) % (kWidth - 128)), static_cast<float>((i * 61) % (kHeight - 128)), 128, 128};
  }
  Vec2 LineOrigin(int line) const {
    return {static_cast<float>(20 + (line % 3) * 630), static_cast<float>(10 + (line / 3) * 52)};
  }
};

Scene& TheScene() {
  // Built on the first call and shared by both cases, so they draw the same textures and use one
  // glyph cache.
  static Scene scene;
  return scene;
}

void OurRenderer(benchmark::State& state) {
  Scene& s = TheScene();
  if (s.face.file.empty()) {
    state.SkipWithError("Noto Serif CJK SC is not installed");
    return;
  }
  auto frame = [&s] {
    s.renderer->BeginFrame({40, 24, 24, 255});
    for (int i = 0; i < kSprites; ++i) {
      SpriteDraw sprite;
      sprite.texture = s.textures[i % s.textures.size()];
      sprite.dest = s.SpriteRect(i);
      // Alpha runs from 128 to 255 and starts again at sprite 128.
      sprite.color = {255, 255, 255, static_cast<std::uint8_t>(128 + i % 128)};
      sprite.flipX = i % 2 == 1;
      // Neighbouring sprites get different sort values, so they arrive out of order and the queue
      // has real sorting to do.
      sprite.sort = {0, i % 7};
      s.renderer->Draw(std::move(sprite));
    }
    for (int line = 0; line < kLines; ++line) {
      TextDraw text;
      text.text = kPoem[line % 4];
      text.face = &s.face;
      text.size = kTextSize;
      text.origin = s.LineOrigin(line);
      // Narrower than the 630 pixels between columns, so a wrapped line stays out of the next
      // column.
      text.layout.boxWidth = 620;
      text.sort = {1, 0};
      DrawText(*s.renderer, *s.glyphs, text);
    }
    s.renderer->EndFrame();
  };
  frame();  // rasterises every glyph once, outside the timing
  for (auto _ : state) frame();
}

void BareSdl(benchmark::State& state) {
  Scene& s = TheScene();
  if (s.face.file.empty()) {
    state.SkipWithError("Noto Serif CJK SC is not installed");
    return;
  }
  SDL_Renderer* r = s.renderer->Native();
  // The same glyph textures, placed by advancing along one line.
  std::vector<std::u32string> lines;
  // Prepared before the timed loop, so the bare side pays nothing for handling tags.
  for (int line = 0; line < kLines; ++line) lines.push_back(StripRichText(kPoem[line % 4]));
  for (auto _ : state) {
    SDL_SetRenderDrawColor(r, 40, 24, 24, 255);
    SDL_RenderClear(r);
    for (int i = 0; i < kSprites; ++i) {
      // The cast is unchecked; it holds because these textures were created by the SdlRenderer of
      // the scene.
      SDL_Texture* texture = static_cast<SdlTexture&>(*s.textures[i % s.textures.size()]).Get();
      // SDL keeps the alpha on the texture, and 300 sprites share eight textures, so it must be
      // set again before each copy.
      SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(128 + i % 128));
      const RectF d = s.SpriteRect(i);
      const SDL_FRect dest{d.x, d.y, d.w, d.h};
      SDL_RenderCopyExF(r, texture, nullptr, &dest, 0, nullptr, i % 2 == 1 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    }
    for (int line = 0; line < kLines; ++line) {
      Vec2 pen = s.LineOrigin(line);
      for (char32_t c : lines[line]) {
        const GlyphCache::Glyph* glyph = s.glyphs->Get(s.face, kTextSize, c);
        // A glyph may have no texture; then nothing is copied, but its advance still moves the
        // pen.
        if (glyph && glyph->texture) {
          SDL_Texture* texture = static_cast<SdlTexture&>(*glyph->texture).Get();
          const SDL_FRect dest{pen.x, pen.y, static_cast<float>(glyph->texture->Width()),
                               static_cast<float>(glyph->texture->Height())};
          SDL_RenderCopyF(r, texture, nullptr, &dest);
        }
        pen.x += glyph ? glyph->advance : 0;
      }
    }
    SDL_RenderPresent(r);
  }
}

// The busy fight, its renderer and its bare calls, made once for both cases.
struct Fight {
  // The renderer is declared first because the recorder's initialiser dereferences it, and so that
  // it is destroyed after the scene and the recorder.
  std::unique_ptr<SdlRenderer> renderer = SdlRenderer::Offscreen(busyfight::kWidth, busyfight::kHeight);
  std::unique_ptr<busyfight::Scene> scene;
  DrawResources resources;
  busyfight::CallRecorder recorder{*renderer};
  static constexpr Rgba8 kClear{20, 12, 16, 255};

  Fight() {
    renderer->Camera().orthographicSize = 5.4f;  // 100 pixels a world unit
    // The recorder needs the same camera before anything is recorded, or the bare calls would land
    // on other pixels than our frame.
    recorder.Camera() = renderer->Camera();
    scene = std::make_unique<busyfight::Scene>(*renderer);
    resources = scene->Resources(*renderer);
  }
  void OurFrame() {
    renderer->BeginFrame(kClear);
    DrawScene(*scene->world, resources);
    renderer->EndFrame();
  }
  // Draws the scene once into the recorder instead of the real renderer and keeps the calls it
  // collects. An empty list means not recorded yet. The reference stays valid as long as the
  // fight, which is static.
  const std::vector<busyfight::BareCall>& BareCalls() {
    if (recorder.calls.empty()) {
      DrawResources r = scene->Resources(recorder);
      recorder.BeginFrame(kClear);
      DrawScene(*scene->world, r);
      recorder.EndFrame();
    }
    return recorder.calls;
  }
};

Fight& TheFight() {
  static Fight fight;
  return fight;
}

void BusyFightOurRenderer(benchmark::State& state) {
  Fight& f = TheFight();
  if (!f.scene->HasFont()) {
    state.SkipWithError("Noto Serif CJK SC is not installed");
    return;
  }
  f.OurFrame();  // rasterises every glyph once, outside the timing
  for (auto _ : state) f.OurFrame();
}

void BusyFightBareSdl(benchmark::State& state) {
  Fight& f = TheFight();
  if (!f.scene->HasFont()) {
    state.SkipWithError("Noto Serif CJK SC is not installed");
    return;
  }
  // Recording happens here, before the loop, so the timing covers the replay alone.
  const std::vector<busyfight::BareCall>& calls = f.BareCalls();
  SDL_Renderer* r = f.renderer->Native();
  for (auto _ : state) busyfight::RunBare(r, f.recorder.clear, calls);
  // Proof that both draw the same picture: the share of pixels more than 16 levels apart.
  const Image bare = f.renderer->Screenshot();
  // Draws over the bare picture, so that one had to be read back first.
  f.OurFrame();
  const ImageDifference d = CompareImages(f.renderer->Screenshot(), bare, 16);
  state.counters["calls"] = static_cast<double>(calls.size());
  // A share from 0 to 1: 20736 pixels apart out of 1920 x 1080 would give 0.01. Pictures of
  // different size count as wholly apart.
  state.counters["pixels_apart"] =
      d.sameSize ? static_cast<double>(d.pixelsOverTolerance) / (bare.width * bare.height) : 1;
  // Saves our renderer's frame, the last one drawn, when the variable names a file.
  if (const char* file = std::getenv("BUSY_FIGHT_PNG")) SavePng(f.renderer->Screenshot(), file);
}

// Both frames in turn, each timed on its own, so a machine busy with other work slows both alike:
// the medians of each and the ratio of the medians.
void BusyFightSideBySide(benchmark::State& state) {
  Fight& f = TheFight();
  if (!f.scene->HasFont()) {
    state.SkipWithError("Noto Serif CJK SC is not installed");
    return;
  }
  const std::vector<busyfight::BareCall>& calls = f.BareCalls();
  SDL_Renderer* r = f.renderer->Native();
  // Repeats the warm-up, since a filter can run this case without the others.
  f.OurFrame();
  busyfight::TimeSideBySide(
      state, [&] { f.OurFrame(); }, [&] { busyfight::RunBare(r, f.recorder.clear, calls); });
}

// With repetitions, only the aggregates such as mean, median and deviation are printed, not each
// run.
BENCHMARK(OurRenderer)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BareSdl)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BusyFightOurRenderer)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BusyFightBareSdl)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BusyFightSideBySide)->Unit(benchmark::kMillisecond)->MinTime(2)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
