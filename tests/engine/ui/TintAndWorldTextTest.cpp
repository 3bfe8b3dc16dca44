#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <set>

#include "UiFixture.h"
#include "engine/io/FileSystem.h"
#include "engine/io/TempDir.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/NullRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneDraw.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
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
      {"disabled while hovered",
       [&] {
         driver->Hover("Canvas/Stage/Card");
         button.SetInteractable(false);
       },
       {1, 1, 1, 0.4f}},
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

namespace uitest {
namespace {

TEST_F(WorldTextTest, LabelsLayOutOnceAndAgainOnlyWhenTheirTextSizeColourOrBoxChanges) {
  engine::Node* canvas = world->CreateNode("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Node* title = world->CreateNode("Title", canvas);
  auto* rect = title->AddComponent<engine::RectTransform>();
  rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
  rect->sizeDelta = {600, 80};
  auto* label = title->AddComponent<engine::UiText>();
  label->SetText("第三回合");
  auto* shot = world->CreateNode("Shot")->AddComponent<engine::WorldText>();
  shot->SetText("月落");

  auto glyphsDrawn = [&] {
    int n = 0;
    for (const auto& r : Frame()) n += r.kind == Kind::Sprite;
    return n;
  };
  for (int i = 0; i < 3; ++i) EXPECT_EQ(glyphsDrawn(), 4 + 2);
  EXPECT_EQ(label->LayoutCache().LayoutCount(), 1);
  EXPECT_EQ(shot->LayoutCache().LayoutCount(), 1);

  struct Step {
    const char* what;
    std::function<void()> change;
    int labelLayouts, shotLayouts, glyphs;
  };
  const Step steps[] = {
      {"fades",
       [&] {
         label->color.a = 0.5f;
         shot->color.a = 0.5f;
       },
       1, 1, 6},
      {"moves",
       [&] {
         shot->GetNode().SetLocalPosition({2, 1, 0});
         title->SetLocalPosition({50, 50, 0});
       },
       1, 1, 6},
      {"new text", [&] { label->SetText("第三回合 金山寺"); }, 2, 1, 7 + 2},
      {"the same text set again", [&] { label->SetText("第三回合 金山寺"); }, 2, 1, 9},
      {"font size", [&] { label->fontSize = 40; }, 3, 1, 9},
      {"narrower box",
       [&] {
         rect->sizeDelta = {100, 80};
       },
       4, 1, 9},
      {"colour",
       [&] {
         shot->color = {1, 0, 0, 1};
       },
       4, 2, 9},
      {"stage text's width", [&] { shot->width = 30; }, 4, 3, 9},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.change();
    EXPECT_EQ(glyphsDrawn(), s.glyphs);
    EXPECT_EQ(glyphsDrawn(), s.glyphs);
    EXPECT_EQ(label->LayoutCache().LayoutCount(), s.labelLayouts);
    EXPECT_EQ(shot->LayoutCache().LayoutCount(), s.shotLayouts);
  }
  // What the steps did shows in the drawing. The stage draws first: its two characters, red, now
  // one above the other in a 30-pixel box. The title, wrapped in its narrow box, takes more lines.
  const auto frame = Frame();
  ASSERT_EQ(frame.size(), 9u);
  EXPECT_EQ(frame[0].color, (engine::Rgba8{255, 0, 0, 255}));
  EXPECT_GT(frame[1].dest.y, frame[0].dest.y + 10);
  EXPECT_GT(frame.back().dest.y, frame[2].dest.y + 40);
  const float titleGlyph = frame.back().dest.w;

  // A smaller output draws smaller glyphs from the same layout.
  renderer.Resize(960, 540);
  EXPECT_EQ(glyphsDrawn(), 9);
  EXPECT_NEAR(Frame().back().dest.w, titleGlyph / 2, 2);
  EXPECT_EQ(label->LayoutCache().LayoutCount(), 4);
  EXPECT_EQ(shot->LayoutCache().LayoutCount(), 3);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// A poem on a scroll: the box's width wraps it, and the size steps down until the lines fit the box's
// height with no word wider than the box; a text that already fits keeps its size.
TEST_F(WorldTextTest, TextWithABoxShrinksToTheLargestSizeThatFitsIt) {
  struct Case {
    const char* what;
    const char* text;
    float width, height;
    bool shrinks;
  };
  const Case cases[] = {
      {"short line", "月落", 400, 80, false},
      {"two lines fit", "风火双轮转金枪破浪来东溟龙影乱", 300, 100, false},
      {"too many lines", "风火双轮转金枪破浪来东溟龙影乱一笑海门开混天绫似火乾坤圈如雷少年无所惧", 300, 80, true},
      {"English wraps at spaces", "Fire wheels turn, the sea gate breaks and the dragon flees", 300, 80, true},
      {"one line, a word wider than the box", "Thunderclap", 100, 40, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Node* node = world->CreateNode(c.what);
    auto* shot = node->AddComponent<engine::WorldText>();
    shot->SetText(c.text);
    shot->fontSize = 30;
    shot->width = c.width;
    shot->height = c.height;
    Frame();
    const int size = shot->DrawnSize();
    EXPECT_EQ(size < 30, c.shrinks) << size;
    engine::TextDraw draw;
    auto face = fonts.Face(shot->font);
    ASSERT_TRUE(face);
    draw.text = c.text;
    draw.face = face.get();
    draw.layout.boxWidth = c.width;
    draw.layout.wrap = true;
    auto fits = [&](int s) {
      draw.size = s;
      const engine::TextLayoutResult layout = engine::MeasureText(*glyphs, draw);
      return layout.contentHeight <= c.height && layout.contentWidth <= c.width + 0.5f;
    };
    EXPECT_TRUE(fits(size));
    if (c.shrinks) {
      EXPECT_FALSE(fits(size + 1));
    }
    // The drawn glyphs are the fitted size's: a 30-pixel label's glyphs, scaled down.
    float tallest = 0;
    for (const auto& r : Frame())
      if (r.kind == Kind::Sprite) tallest = std::max(tallest, r.dest.h);
    shot->height = 0;
    float unfitted = 0;
    for (const auto& r : Frame())
      if (r.kind == Kind::Sprite) unfitted = std::max(unfitted, r.dest.h);
    EXPECT_EQ(shot->DrawnSize(), 30);
    if (c.shrinks) {
      EXPECT_LT(tallest, unfitted * 0.97f);
    } else {
      EXPECT_FLOAT_EQ(tallest, unfitted);
    }
    node->SetActive(false);
  }
}

}  // namespace
}  // namespace uitest
