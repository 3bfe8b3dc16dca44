/*
 * Starts the game from the command line and runs it to the end. main reads the options, mounts the
 * assets, the user folder and the build-time data as one file system, registers the game's types,
 * starts SDL and hands over to RunGame. RunGame opens the window at the stored size, builds the
 * renderer, fonts and world, loads the title scene and lets AppLoop call its update and draw
 * callbacks. Failures end in an exit status: 2 for folders and data, 3 for SDL, window or
 * renderer, 4 for the title scene, 5 for the screenshot.
 */
#include <SDL.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/SceneError.h"
#include "engine/core/World.h"
#include "engine/io/FileSystem.h"
#include "engine/io/UserDir.h"
#include "engine/platform/AppLoop.h"
#include "engine/platform/DevPanel.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/PointerFeed.h"
#include "engine/ui/SceneDraw.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/data/GameUtilTools.h"
#include "game/display/DevPanelLabels.h"
#include "game/display/WindowAtStart.h"
#include "game/display/desktop/DesktopWindow.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameDataSet.h"
#include "game/title/GameScenes.h"
#include "game/title/GameShell.h"
#include "game/title/RegisterGameTypes.h"

namespace {

constexpr float kDevPanelFontSize = 18;

// The first display's desktop size; 0x0 when SDL cannot tell.
engine::DisplayMode DesktopModeBeforeWindow() {
  SDL_DisplayMode mode{};
  // Needs SDL's video running, so RunGame may be called only after SDL_Init.
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return {};
  return {mode.w, mode.h, mode.refresh_rate};
}

// The folders default to paths set at build time. A screenshot implies a frame count, a rule the
// option parser enforces, and RunGame dereferences frames on the strength of it.
struct Options {
  std::optional<std::string> userDir;
  std::string assetsDir = OPERA_ASSETS_DIR;
  std::string generatedDir = OPERA_GENERATED_ASSETS_DIR;
  std::optional<long> frames;
  std::optional<std::string> screenshot;
};

// The window, the renderer and the world, frame after frame, until the player quits (or --frames).
int RunGame(const Options& options, engine::FileSystem& files) {
  std::string error;
  // Without a sound device the game goes on silent (logged once).
  auto audio = engine::OpenAudioDevice();
  engine::WindowOptions windowOptions;
  windowOptions.title = std::string("Opera Stage ") + OPERA_VERSION;
  // The window opens at the size and mode the settings hold, so the settings page's marked row is
  // the window's real size. Full screen goes through the display mode closest to that size.
  _GameUtilTools::LoadGameDateOne();
  const auto& settings = BaseData::_GameDataOne;
  // Settings can be absent; the same function then chooses the window without stored values.
  const StartWindow wanted = settings ? StartWindowFromSettings(settings->ResolutionWidth, settings->ResolutionHeight,
                                                                settings->Windows, DesktopModeBeforeWindow())
                                      : StartWindowFromSettings("", "", "", DesktopModeBeforeWindow());
  windowOptions.width = wanted.width;
  windowOptions.height = wanted.height;
  auto window = engine::Window::Open(windowOptions, &error);
  // Tried only if the window opened, so one test of the renderer covers both failures and error
  // holds the message of the step that failed.
  auto renderer = window ? engine::SdlRenderer::ForWindow(window->Native(), false, &error) : nullptr;
  if (!renderer) {
    std::cerr << error << "\n";
    return 3;
  }
  if (!wanted.windowed && !window->SetResolution(wanted.width, wanted.height, true))
    engine::Log::Warningf("full screen at {}x{} was refused; the game goes on in a window", wanted.width,
                          wanted.height);
  engine::WindowScreen screen(*window, *renderer);
  // The current screen and the current desktop window point to locals of this function, so both
  // are reset before it returns.
  engine::Screen::SetCurrent(&screen);
  desktop::SdlDesktopWindow desktopWindow(window->Native());
  desktop::DesktopWindow::SetCurrent(&desktopWindow);

  engine::FontLibrary fonts;
  // Not fatal: the error is logged and the start goes on.
  if (!fonts.LoadMapping(files, &error)) engine::Log::Errorf("fonts: {}", error);
  engine::GlyphCache glyphs(*renderer, fonts);
  engine::TextureLibrary textures(*renderer);
  // Plain pointers to locals, which must stay alive for as long as the draw callback runs.
  engine::DrawResources resources{renderer.get(), &textures, &fonts, &glyphs};
  ConnectGameResources(textures);

  std::unique_ptr<engine::DevPanel> panel;
  // Without a face the panel stays null, so each later use tests it first.
  if (auto face = fonts.Face(engine::UiText::kDefaultFont)) {
    panel = std::make_unique<engine::DevPanel>(*renderer, *face, kDevPanelFontSize, dev_panel_labels::AllLabels());
  } else {
    engine::Log::Errorf("developer panel: no face for {}; the panel is not shown", engine::UiText::kDefaultFont);
  }

  int status = 0;
  {
    // The world lives in its own block so that it is destroyed before the game resources are
    // disconnected and the screen pointers cleared below.
    engine::World world;
    PrepareGameWorld(world, files);
    world.SetTargetFrameRate(60);
    world.SetGui(panel.get());
    try {
      world.LoadSceneNow(kTitleSceneName);
    } catch (const engine::SceneError& e) {
      std::cerr << "The title scene cannot be loaded: " << e.what() << "\n";
      // Skips the loop but not the clean-up at the end, which an early return would miss.
      status = 4;
    }
    if (status == 0) {
      engine::PointerFeed pointer;
      std::int64_t drawn = 0;
      engine::AppLoop::Callbacks callbacks;
      callbacks.update = [&](float dt, const engine::InputState& input) {
        // Tells the feed which points the panel covers; without a panel, none.
        pointer.Feed(engine::UiSystem::Of(world), input, [&](engine::Vec2 at) { return panel && panel->Covers(at); });
        // Opened before Step and closed by EndFrame in the draw callback, so the world steps while
        // the panel's frame is open.
        if (panel) panel->BeginFrame(input, dt);
        world.Step(dt);
      };
      callbacks.draw = [&](engine::Renderer& r, float) {
        engine::DrawScene(world, resources);
        if (panel) panel->EndFrame();
        // Counts draws only when a screenshot is wanted. With --frames 3, the third draw makes
        // drawn 3 and asks for the capture then, as no fourth draw follows.
        if (options.screenshot && options.frames && ++drawn == *options.frames) r.CaptureNextFrame();
      };
      // Asks the world each time instead of fixing 60, so a rate changed during play reaches the
      // loop.
      callbacks.targetFrameRate = [&] { return world.Time().targetFrameRate; };
      engine::AppLoop loop(*renderer, world.MutableInput(), callbacks);
      loop.clearColor = {0, 0, 0, 255};
      // Without --frames there is no limit, and the loop runs until the player quits.
      const auto ran = loop.Run(options.frames ? std::optional<std::int64_t>(*options.frames) : std::nullopt);
      engine::Log::Infof("opera-stage ran {} frames", ran);

      if (options.screenshot) {
        std::optional<engine::Image> shot = renderer->TakeCapture();
        // Quitting before the last frame means no capture was requested, so this is reported as a
        // failure.
        if (!shot || shot->Empty()) {
          std::cerr << "No screenshot: frame " << *options.frames << " was not drawn or could not be read.\n";
          status = 5;
        } else if (!engine::SavePng(*shot, *options.screenshot, &error)) {
          std::cerr << "Cannot write the screenshot " << *options.screenshot << ": " << error << "\n";
          status = 5;
        } else {
          std::cout << "Screenshot of frame " << *options.frames << " (" << shot->width << "x" << shot->height
                    << ") written to " << *options.screenshot << "\n";
        }
      }
    }
    // Detaches the panel while the world still exists; the panel itself is freed later, when the
    // function returns.
    world.SetGui(nullptr);
  }
  // Undoes ConnectGameResources while the texture library it was given is still alive.
  DisconnectGameResources();
  engine::Screen::SetCurrent(nullptr);
  desktop::DesktopWindow::SetCurrent(nullptr);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Opera Stage"};
  app.set_version_flag("--version", std::string("Opera Stage ") + OPERA_VERSION);
  Options options;
  app.add_option("--user-dir", options.userDir,
                 "Folder for settings and saves (default: $OPERA_USER_DIR, else $XDG_DATA_HOME/opera-stage)");
  app.add_option("--assets", options.assetsDir, "The packaged data: the assets folder or a zip of it")
      ->capture_default_str();
  app.add_option("--generated", options.generatedDir, "Data made at build time (the clip archives)")
      ->capture_default_str();
  auto* frames = app.add_option("--frames", options.frames, "Quit after this many frames (for smoke tests)")
                     ->check(CLI::PositiveNumber);
  // The parser rejects --screenshot without --frames, because only a known last frame can be
  // captured.
  app.add_option("--screenshot", options.screenshot, "Write the last frame (of --frames) to this PNG file")
      ->needs(frames);
  // Returns from main at once for --help, --version or a bad option, before any folder or window
  // is touched.
  CLI11_PARSE(app, argc, argv);

  engine::SetApplicationVersion(OPERA_VERSION);
  std::cout << "Opera Stage " << OPERA_VERSION << "\n";

  const auto userDir = engine::ResolveUserDir(options.userDir);
  if (!userDir) {
    std::cerr << "No per-user folder: pass --user-dir or set OPERA_USER_DIR (HOME is not set).\n";
    return 2;
  }
  std::string error;
  std::vector<std::filesystem::path> generated;
  // A missing folder only costs music and effects: the list stays empty and the mount goes ahead.
  if (std::filesystem::is_directory(options.generatedDir)) {
    generated.push_back(options.generatedDir);
  } else {
    engine::Log::Warningf("no build-time data at {}: the game runs without music and effects", options.generatedDir);
  }
  auto files = engine::FileSystem::Mount({options.assetsDir, *userDir, generated}, &error);
  if (!files) {
    std::cerr << error << "\n";
    return 2;
  }
  // Must come before RunGame, which builds the world and loads the first scene.
  RegisterGameTypes();

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_AUDIO) != 0) {
    std::cerr << "SDL could not start its video: " << SDL_GetError() << "\n";
    return 3;
  }
  // RunGame's locals, among them the window, renderer and audio device, are destroyed on return,
  // so SDL_Quit comes after them.
  const int status = RunGame(options, *files);
  SDL_Quit();
  return status;
}
