/*
 * Builds a playable game in one process, drives it a frame at a time and takes it down again. The
 * constructor resets the shared game state, mounts the files, then makes a renderer, a screen and
 * the drawing resources, and the world last, since it is prepared from them. All stepping and
 * clicking ends in Frame, which passes input to the UI, steps the world and draws it, so a picture
 * or text read afterwards reflects the last frame run. The destructor undoes the setup with the
 * world first.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Random.h"
#include "engine/io/FileSystem.h"
#include "engine/platform/Analytics.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/PointerFeed.h"
#include "engine/ui/SceneDraw.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/view/ViewPack.h"
#include "game/state/BaseDataState.h"
#include "game/title/GameShell.h"
#include "game/title/RegisterGameTypes.h"

#ifndef OPERA_GENERATED_ASSETS_DIR
#error "the harness needs OPERA_GENERATED_ASSETS_DIR"
#endif

// Everything below the world, made in this order and freed in reverse.
struct GameHarness::Platform {
  std::unique_ptr<engine::FileSystem> files;
  engine::NullAudioDevice audio;
  // One of the two renderers is made and the other stays null; the constructor tests nullRenderer
  // later to decide whether resizes are followed.
  std::unique_ptr<engine::NullRenderer> nullRenderer;
  std::unique_ptr<engine::SdlRenderer> sdlRenderer;
  engine::FontLibrary fonts;
  // Glyphs and textures are built on the renderer, and glyphs on the fonts too, so they must stay
  // declared below both to be freed first.
  std::unique_ptr<engine::GlyphCache> glyphs;
  std::unique_ptr<engine::TextureLibrary> textures;
  engine::DrawResources resources;
  engine::PointerFeed pointer;
};

namespace {

std::filesystem::path MakePlayerDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "opera-player-XXXXXX").string();
  // mkdtemp creates the folder and writes its unique name over the X's in the string's own buffer,
  // so the pattern is the real path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary player folder");
  return pattern;
}

}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options)
    : options_(std::move(options)), playerDir_(MakePlayerDir()), platform_(std::make_unique<Platform>()) {
  RegisterGameTypes();
  // BaseData outlives a harness, so values from an earlier test are cleared before anything reads
  // them. Seeding here makes equal options start from the same random sequence.
  BaseDataState::ResetToInitialValues();
  engine::Random::Seed(options_.seed);

  std::string error;
  std::vector<std::filesystem::path> generated;
  // A generated folder that does not exist is left out, and the mount gets an empty list instead
  // of a bad path.
  if (std::filesystem::is_directory(OPERA_GENERATED_ASSETS_DIR)) generated.push_back(OPERA_GENERATED_ASSETS_DIR);
  platform_->files =
      engine::FileSystem::Mount({std::filesystem::path(OPERA_SOURCE_DIR) / "assets", playerDir_, generated}, &error);
  if (!platform_->files) throw std::runtime_error("harness: cannot mount the game's files: " + error);

  if (options_.softwareRenderer) {
    platform_->sdlRenderer = engine::SdlRenderer::Offscreen(options_.width, options_.height, &error);
    if (!platform_->sdlRenderer) throw std::runtime_error("harness: " + error);
    renderer_ = platform_->sdlRenderer.get();
  } else {
    platform_->nullRenderer = std::make_unique<engine::NullRenderer>(options_.width, options_.height);
    renderer_ = platform_->nullRenderer.get();
  }
  screen_ = std::make_unique<engine::FakeScreen>(options_.width, options_.height, options_.displayModes);
  // The callback reaches the renderer through this harness, which is neither copied nor moved, so
  // the captured pointer stays good.
  if (platform_->nullRenderer) screen_->onResize = [this](int w, int h) { platform_->nullRenderer->Resize(w, h); };
  engine::Screen::SetCurrent(screen_.get());

  // A font error marks the test failed but lets construction finish, unlike a failed mount or
  // renderer, which throws.
  if (!platform_->fonts.LoadMapping(*platform_->files, &error)) ADD_FAILURE() << "harness fonts: " << error;
  platform_->glyphs = std::make_unique<engine::GlyphCache>(*renderer_, platform_->fonts);
  platform_->textures = std::make_unique<engine::TextureLibrary>(*renderer_);
  platform_->resources = {renderer_, platform_->textures.get(), &platform_->fonts, platform_->glyphs.get()};
  ConnectGameResources(*platform_->textures);

  world_ = std::make_unique<engine::World>();
  PrepareGameWorld(*world_, *platform_->files);
  world_->SetGui(&gui_);
}

GameHarness::~GameHarness() {
  // The world goes while the textures, screen and files it was prepared with still exist. The
  // game's link to the texture library is cut next, before platform_ frees that library.
  world_.reset();
  DisconnectGameResources();
  // Cleared only if it is still this harness's screen, so another one set meanwhile is kept.
  if (engine::Screen::Current() == screen_.get()) engine::Screen::SetCurrent(nullptr);
  platform_.reset();
  BaseDataState::ResetToInitialValues();
  // The error_code form reports a failed removal without throwing, which would end the process
  // from a destructor.
  std::error_code ec;
  std::filesystem::remove_all(playerDir_, ec);
}

void GameHarness::LoadScene(const std::string& name) {
  world_->LoadSceneNow(name);
  Frame();
}

void GameHarness::Frame() {
  // Runs before the GUI opens its new pass, so Covers can only answer from the panel as the
  // previous frame drew it.
  platform_->pointer.Feed(engine::UiSystem::Of(*world_), world_->Input(),
                          [this](engine::Vec2 at) { return gui_.Covers(at); });
  gui_.BeginFrame(world_->Input());
  world_->Step(options_.dt);
  engine::AnalyticsService::Instance().Update();
  renderer_->BeginFrame(engine::Rgba8::Black());
  engine::DrawScene(*world_, platform_->resources);
  renderer_->EndFrame();
}

void GameHarness::Step(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

bool GameHarness::StepUntil(const std::function<bool()>& condition, int maxFrames, std::string_view description) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Frame();
  }
  // One more check after the last frame: with maxFrames 1 the condition is tested, a frame runs,
  // and it is tested again. With 0 it is tested once and nothing is stepped.
  if (condition()) return true;
  ADD_FAILURE() << "harness: " << description << " did not happen within " << maxFrames << " frames";
  return false;
}

bool GameHarness::Click(std::string_view nodePath) {
  engine::UiTestDriver driver(*world_);
  const bool reached = driver.Click(nodePath);
  // The frame runs even when the click was blocked, so a false result still moves the game on by
  // one frame.
  Frame();
  return reached;
}

void GameHarness::ClickAt(engine::Vec2 screen) {
  engine::InputState& input = world_->MutableInput();
  input.SetMousePosition(screen);
  input.SetMouseButton(engine::MouseButton::Left, true);
  // Press and release need a frame each; set together before one frame, the press would be
  // overwritten unseen.
  Frame();
  input.SetMouseButton(engine::MouseButton::Left, false);
  Frame();
}

// No frame runs here, unlike Click: a Step between press and release is what lets the game see the
// key down.
void GameHarness::PressKey(engine::Key key) { world_->MutableInput().SetKey(key, true); }
void GameHarness::ReleaseKey(engine::Key key) { world_->MutableInput().SetKey(key, false); }

bool GameHarness::ClickGuiButton(std::string_view label) {
  if (!gui_.Click(label)) return false;
  Frame();
  return true;
}

std::vector<std::string> GameHarness::GuiLabels() const {
  std::vector<std::string> labels;
  for (const auto& b : gui_.Buttons()) labels.push_back(b.label);
  return labels;
}

std::string GameHarness::Text(std::string_view nodePath) const { return engine::UiTestDriver(*world_).Text(nodePath); }

bool GameHarness::ViewVisible(std::string_view category, std::string_view name) {
  return engine::ViewPack::Of(*world_).IsVisible(category, name);
}

bool GameHarness::SavePng(const std::string& path, std::string* error) {
  engine::Image shot = renderer_->Screenshot();
  // An empty image means the null renderer is in use; the error text is optional, the false result
  // is not.
  if (shot.Empty()) {
    if (error) *error = "this renderer keeps no pixels (make the harness with softwareRenderer)";
    return false;
  }
  return engine::SavePng(shot, path, error);
}
