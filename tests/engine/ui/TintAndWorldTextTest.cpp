#include <gmock/gmock.h>

#include <set>

#include "UiFixture.h"
#include "engine/io/FileSystem.h"
#include "engine/io/TempDir.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/SceneDraw.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/WorldSprites.h"

namespace uitest {
namespace {

using Kind = engine::NullRenderer::Record::Kind;
using engine::Color;

TEST_F(UiTest, ButtonTintFollowsHoverPressAndDisabled) {
  Load("page");
  auto& image = Get<engine::UiImage>("Canvas/Stage/Card");
  auto& button = Get<engine::Button>("Canvas/Stage/Card");
  engine::UiSystem& ui = engine::UiSystem::Of(*world);
  button.highlightedColor = {0.5f, 1, 1, 1};
  button.pressedColor = {0.25f, 1, 1, 1};
  button.disabledColor = {1, 1, 1, 0.5f};
  image.color = {1, 1, 1, 0.8f};  // the tint multiplies the image's own colour

  struct Step {
    const char* what;
    std::function<void()> act;
    Color expected;
  };
  const Step steps[] = {
      {"untouched", [] {}, {1, 1, 1, 0.8f}},
      {"hovered", [&] { driver->Hover("Canvas/Stage/Card"); }, {0.5f, 1, 1, 0.8f}},
      {"pressed", [&] { ui.PointerDown(); }, {0.25f, 1, 1, 0.8f}},
      // Still held but dragged off: no longer drawn pressed.
      {"held off it", [&] { driver->Leave(); }, {1, 1, 1, 0.8f}},
      {"released", [&] { ui.PointerUp(); }, {1, 1, 1, 0.8f}},
      {"disabled while hovered", [&] {
         driver->Hover("Canvas/Stage/Card");
         button.SetInteractable(false);
       }, {1, 1, 1, 0.4f}},
      {"enabled again", [&] { button.SetInteractable(true); }, {0.5f, 1, 1, 0.8f}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    EXPECT_EQ(image.TintedColor(), s.expected);
  }
}

// Draws the real CJK face into the null renderer, so glyph quads can be counted and placed.
class WorldTextTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    files = engine::FileSystem::Mount({std::string(OPERA_SOURCE_DIR) + "/assets", user.path()});
    ASSERT_TRUE(files);
    std::string error;
    ASSERT_TRUE(fonts.LoadMapping(*files, &error)) << error;
  }
  void TearDown() override {
    glyphs.reset();
    world.reset();
  }
  std::vector<engine::NullRenderer::Record> Frame() {
    renderer.BeginFrame(engine::Rgba8::Black());
    engine::DrawScene(*world, resources);
    renderer.EndFrame();
    return renderer.LastFrame();
  }

  TempDir user;
  std::unique_ptr<engine::FileSystem> files;
  engine::NullRenderer renderer{1920, 1080};
  engine::FontLibrary fonts;
  std::unique_ptr<engine::GlyphCache> glyphs = std::make_unique<engine::GlyphCache>(renderer, fonts);
  engine::DrawResources resources{&renderer, nullptr, &fonts, glyphs.get()};
};

TEST_F(WorldTextTest, PoemCharacterDrawsAboveItsSpriteOnItsNodeAndFadesWithIt) {
  // A flying character: its backing sprite at order 25, its label at 26, and an earlier character
  // of the poem (orders 24 and 25) created after it.
  auto makeShot = [&](const std::string& name, int order, engine::Vec3 at) {
    engine::Node* shot = world->CreateNode(name);
    shot->SetWorldPosition(at);
    auto* sprite = shot->AddComponent<engine::SpriteRenderer>();
    sprite->sortingOrder = order;
    sprite->color = {0, 0, 1, 1};
    auto* text = shot->AddComponent<engine::WorldText>();
    text->SetText("<color=#FF0000>月</color>");
    text->fontSize = 50;
    text->sortingOrder = order + 1;
    return std::make_pair(sprite, text);
  };
  auto [sprite, text] = makeShot("late", 25, {0, 0, 0});
  makeShot("early", 23, {3, 0, 0});

  auto frame = Frame();
  ASSERT_EQ(frame.size(), 4u);
  // By order: early sprite (23), early text (24), late sprite (25), late text (26).
  EXPECT_EQ(frame[0].kind, Kind::Rect);
  EXPECT_EQ(frame[1].kind, Kind::Sprite);
  EXPECT_EQ(frame[1].color, (engine::Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(frame[2].kind, Kind::Rect);
  EXPECT_EQ(frame[3].kind, Kind::Sprite);
  // The glyph sits on its node: its centre is within a few pixels of the sprite's.
  const engine::RectF s = frame[2].dest, g = frame[3].dest;
  EXPECT_GT(g.w, 0);
  EXPECT_NEAR(g.x + g.w / 2, s.x + s.w / 2, 6);
  EXPECT_NEAR(g.y + g.h / 2, s.y + s.h / 2, 12);

  // Both fade out together.
  auto& tweens = engine::TweenManager::Of(*world);
  tweens.FadeTo(sprite, 0.5f, 0.5f)->SetEase(engine::Ease::Linear);
  tweens.FadeTo(text, 0.5f, 0.5f)->SetEase(engine::Ease::Linear);
  world->Run(4, 0.125f);
  frame = Frame();
  ASSERT_EQ(frame.size(), 4u);
  EXPECT_EQ(frame[2].color, (engine::Rgba8{0, 0, 255, 128}));
  EXPECT_EQ(frame[3].color, (engine::Rgba8{255, 0, 0, 128}));
  tweens.FadeTo(sprite, 0, 0.25f);
  tweens.FadeTo(text, 0, 0.25f);
  world->Run(2, 0.125f);
  EXPECT_EQ(Frame().size(), 2u);  // the faded one draws nothing; the early one stays
}

}  // namespace
}  // namespace uitest
