#include <CLI/CLI.hpp>
#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/io/FileSystem.h"
#include "engine/io/UserDir.h"
#include "engine/platform/AppLoop.h"
#include "engine/platform/Window.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/display/BGMManager.h"
#include "game/display/GameClips.h"

namespace {

constexpr const char* kNotPlayable =
    "The title screen and the battle stage are not built yet: this window only shows that the\n"
    "engine starts (files, fonts, renderer, loop, the title music). The game is not playable yet.";

// Until the title scene exists, the window shows what this build is.
void DrawPlaceholder(engine::Renderer& renderer, engine::GlyphCache* glyphs, const engine::FontFace* face) {
  if (!glyphs || !face) return;
  engine::TextDraw draw;
  draw.face = face;
  draw.space = engine::Space::Canvas;
  draw.layout.boxWidth = 1600;
  draw.layout.hAlign = engine::HAlign::Center;
  draw.origin = {160, 380};
  draw.size = 64;
  draw.text = "戏台 Opera Stage <size=32>Ver:" + engine::ApplicationVersion() + "</size>";
  engine::DrawText(renderer, *glyphs, draw);
  draw.origin = {160, 540};
  draw.size = 30;
  draw.color = {210, 200, 180, 255};
  draw.text = std::string("<color=#E0B050>尚未可玩</color>\n") + kNotPlayable;
  engine::DrawText(renderer, *glyphs, draw);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Opera Stage"};
  app.set_version_flag("--version", std::string("Opera Stage ") + OPERA_VERSION);
  std::optional<std::string> userDirOption;
  std::string assetsDir = OPERA_ASSETS_DIR;
  std::string generatedDir = OPERA_GENERATED_ASSETS_DIR;
  std::optional<long> frames;
  app.add_option("--user-dir", userDirOption,
                 "Folder for settings and saves (default: $OPERA_USER_DIR, else $XDG_DATA_HOME/opera-stage)");
  app.add_option("--assets", assetsDir, "The packaged data: the assets folder or a zip of it")->capture_default_str();
  app.add_option("--generated", generatedDir, "Data made at build time (the clip archives)")->capture_default_str();
  app.add_option("--frames", frames, "Quit after this many frames (for smoke tests)")->check(CLI::PositiveNumber);
  CLI11_PARSE(app, argc, argv);

  engine::SetApplicationVersion(OPERA_VERSION);
  std::cout << "Opera Stage " << OPERA_VERSION << "\n" << kNotPlayable << "\n";

  const auto userDir = engine::ResolveUserDir(userDirOption);
  if (!userDir) {
    std::cerr << "No per-user folder: pass --user-dir or set OPERA_USER_DIR (HOME is not set).\n";
    return 2;
  }
  std::string error;
  std::vector<std::filesystem::path> generated;
  if (std::filesystem::is_directory(generatedDir)) {
    generated.push_back(generatedDir);
  } else {
    engine::Log::Warningf("no build-time data at {}: the game runs without music and effects", generatedDir);
  }
  auto files = engine::FileSystem::Mount({assetsDir, *userDir, generated}, &error);
  if (!files) {
    std::cerr << error << "\n";
    return 2;
  }

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) {
    std::cerr << "SDL could not start its video: " << SDL_GetError() << "\n";
    return 3;
  }
  int status = 0;
  {
    // Without a sound device the game goes on silent (logged once).
    auto audio = engine::OpenAudioDevice();
    engine::WindowOptions options;
    options.title = std::string("Opera Stage ") + OPERA_VERSION;
    options.width = 1280;
    options.height = 720;
    auto window = engine::Window::Open(options, &error);
    auto renderer = window ? engine::SdlRenderer::ForWindow(window->Native(), false, &error) : nullptr;
    if (!renderer) {
      std::cerr << error << "\n";
      status = 3;
    } else {
      renderer->Canvas().matchWidthOrHeight = 1;
      engine::FontLibrary fonts;
      std::shared_ptr<const engine::FontFace> face;
      if (fonts.LoadMapping(*files, &error)) face = fonts.Face("font/cn/huiwenmingchao SDF");
      engine::GlyphCache glyphs(*renderer, fonts);

      engine::World world;
      world.SetAssetRoot(assetsDir);
      world.SetTargetFrameRate(60);
      RegisterBGMManagerType();
      // The title music, as the title screen will start it.
      BGMManager::Get().PlayBGMFromArchive(game_clips::kMusicArchive, game_clips::kTitleMusic);
      engine::InputState input;
      engine::AppLoop::Callbacks callbacks;
      callbacks.update = [&](float dt, const engine::InputState&) { world.Step(dt); };
      callbacks.draw = [&](engine::Renderer& r, float) { DrawPlaceholder(r, &glyphs, face.get()); };
      callbacks.targetFrameRate = [&] { return world.Time().targetFrameRate; };
      engine::AppLoop loop(*renderer, input, callbacks);
      loop.clearColor = {40, 24, 24, 255};
      const auto ran = loop.Run(frames ? std::optional<std::int64_t>(*frames) : std::nullopt);
      engine::Log::Infof("opera-stage ran {} frames without a playable screen", ran);
    }
  }
  SDL_Quit();
  return status;
}
