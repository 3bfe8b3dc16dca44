// links: game_title
// The rendered frame of a busy fight in the shipped battle scene (see BusyBattle.h) on SDL's software
// renderer at 1920x1080: the game's scene walk and renderer against the simplest SDL calls for the same
// picture (see BareReplay.h), timed in turn.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/SceneDraw.h"

#include "BareReplay.h"
#include "BusyBattle.h"
#include "SideBySide.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr engine::Rgba8 kClear{0, 0, 0, 255};

// The fight stepped until it is full, then held still: both ways draw the same picture every time.
struct Drawn {
  std::unique_ptr<engine::SdlRenderer> renderer = engine::SdlRenderer::Offscreen(kWidth, kHeight);
  engine::FakeScreen screen{kWidth, kHeight};
  std::unique_ptr<engine::TextureLibrary> textures;
  engine::FontLibrary fonts;
  std::unique_ptr<engine::GlyphCache> glyphs;
  std::unique_ptr<busybattle::BusyFight> fight;
  engine::DrawResources resources;
  busyfight::CallRecorder recorder{*renderer};
  std::string error;

  Drawn() {
    engine::Screen::SetCurrent(&screen);
    textures = std::make_unique<engine::TextureLibrary>(*renderer);
    fight = std::make_unique<busybattle::BusyFight>(textures.get());
    if (!fonts.LoadMapping(fight->Files(), &error)) return;
    glyphs = std::make_unique<engine::GlyphCache>(*renderer, fonts);
    resources = {renderer.get(), textures.get(), &fonts, glyphs.get()};
    for (int i = 0; i < 30; ++i) {
      fight->TopUp();
      fight->World().Step(busybattle::kDt);
    }
    fight->TopUp();
    Ours();  // loads every texture and rasterises every glyph once, outside the timing
    recorder.Camera() = renderer->Camera();
    engine::DrawResources recorded{&recorder, textures.get(), &fonts, glyphs.get()};
    recorder.BeginFrame(kClear);
    engine::DrawScene(fight->World(), recorded);
    recorder.EndFrame();
  }
  ~Drawn() {
    fight.reset();
    engine::Screen::SetCurrent(nullptr);
  }
  void Ours() {
    renderer->BeginFrame(kClear);
    engine::DrawScene(fight->World(), resources);
    renderer->EndFrame();
  }
  void Bare() { busyfight::RunBare(renderer->Native(), recorder.clear, recorder.calls); }
};

Drawn& TheFight() {
  static Drawn drawn;
  return drawn;
}

void BattleRenderSideBySide(benchmark::State& state) {
  Drawn& d = TheFight();
  if (!d.error.empty()) {
    state.SkipWithError(("fonts: " + d.error).c_str());
    return;
  }
  if (!d.fight->Fighting()) {
    state.SkipWithError("the fight ended before it was drawn");
    return;
  }
  busyfight::TimeSideBySide(
      state, [&] { d.Ours(); }, [&] { d.Bare(); });
  // Proof that both draw the same picture: the share of pixels more than 16 levels apart.
  d.Bare();
  const engine::Image bare = d.renderer->Screenshot();
  d.Ours();
  const engine::Image ours = d.renderer->Screenshot();
  const engine::ImageDifference diff = engine::CompareImages(ours, bare, 16);
  state.counters["calls"] = static_cast<double>(d.recorder.calls.size());
  state.counters["objects"] = static_cast<double>(d.fight->Objects().size());
  state.counters["pixels_apart"] =
      diff.sameSize ? static_cast<double>(diff.pixelsOverTolerance) / (bare.width * bare.height) : 1;
  if (const char* file = std::getenv("BATTLE_RENDER_PNG")) engine::SavePng(ours, file);
}
BENCHMARK(BattleRenderSideBySide)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
