#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/render/NullRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SceneDraw.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WorldSprites.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;
using Kind = engine::NullRenderer::Record::Kind;

std::vector<engine::Node*> AddRows(engine::World& world, engine::Node& parent, int n) {
  std::vector<engine::Node*> rows;
  for (int i = 0; i < n; ++i) rows.push_back(world.Instantiate("Prefabs/row", &parent, "Row" + std::to_string(i)));
  return rows;
}

TEST_F(UiTest, RebuildAfterDestroyingARowInTheSameFrameLeavesNoGap) {
  Load("list");
  engine::Node& list = driver->Require("Canvas/List");
  auto rows = AddRows(*world, list, 3);
  engine::LayoutRebuilder::ForceRebuild(list);
  EXPECT_FLOAT_EQ(rows[2]->GetComponent<engine::RectTransform>()->Rect().y, 20 + 2 * (60 + 10));
  world->Destroy(rows[1]);
  engine::LayoutRebuilder::ForceRebuild(list);  // same frame: the row is still waiting to be freed
  EXPECT_FLOAT_EQ(rows[0]->GetComponent<engine::RectTransform>()->Rect().y, 20);
  EXPECT_FLOAT_EQ(rows[2]->GetComponent<engine::RectTransform>()->Rect().y, 20 + 60 + 10);
  EXPECT_FLOAT_EQ(rows[2]->GetComponent<engine::RectTransform>()->Rect().x, 5);
  // Size to content: padding, two rows and one gap.
  EXPECT_FLOAT_EQ(list.GetComponent<engine::RectTransform>()->Rect().h, 20 + 60 + 10 + 60 + 20);
  // An inactive row takes no room either.
  rows[0]->SetActive(false);
  world->Step(1.0f / 60);
  EXPECT_FLOAT_EQ(rows[2]->GetComponent<engine::RectTransform>()->Rect().y, 20);
}

TEST_F(UiTest, GridFillsRowByRow) {
  Load("list");
  engine::Node& grid = driver->Require("Canvas/Grid");
  auto cells = AddRows(*world, grid, 5);
  world->Step(1.0f / 60);
  std::vector<std::pair<float, float>> at;
  for (auto* c : cells) {
    const engine::RectF r = c->GetComponent<engine::RectTransform>()->Rect();
    at.emplace_back(r.x - 600, r.y);
    EXPECT_FLOAT_EQ(r.w, 100);
  }
  using P = std::pair<float, float>;
  EXPECT_THAT(at, ElementsAre(P{0, 0}, P{110, 0}, P{220, 0}, P{0, 60}, P{110, 60}));
}

// A flexible grid divides its width by cell plus spacing; a step of 0 or less, or one so small that
// the quotient overflows an int, must still give a sensible column count.
TEST_F(UiTest, AFlexibleGridWithoutAStepHasOneColumn) {
  Load("list");
  engine::Node& grid = driver->Require("Canvas/Grid");
  auto* layout = grid.GetComponent<engine::GridLayoutGroup>();
  ASSERT_NE(layout, nullptr);
  auto cells = AddRows(*world, grid, 3);
  layout->constraint = engine::GridLayoutGroup::Constraint::Flexible;
  struct Case {
    float cell, spacing;
    int columns;
  };
  for (const Case& c :
       {Case{100, 10, 3}, Case{100, 100, 2}, Case{30, -30, 1}, Case{30, -40, 1}, Case{1e-30f, 0, 3}, Case{0, 0, 1}}) {
    SCOPED_TRACE(std::to_string(c.cell) + " + " + std::to_string(c.spacing));
    layout->cellSize = {c.cell, 20};
    layout->spacing = {c.spacing, 5};
    EXPECT_EQ(layout->Columns(3), c.columns);
  }
  layout->cellSize = {30, 20};
  layout->spacing = {-30, 5};
  world->Step(1.0f / 60);
  std::vector<float> ys;
  for (auto* cell : cells) ys.push_back(cell->GetComponent<engine::RectTransform>()->Rect().y);
  EXPECT_THAT(ys, ElementsAre(0, 25, 50));
}

TEST_F(UiTest, ScrollViewKeepsItsContentInRangeAndMasksThePointer) {
  Load("list");
  engine::Node& content = driver->Require("Canvas/Scroll/Content");
  auto rows = AddRows(*world, content, 5);  // 300 high in a 200 high view
  world->Step(1.0f / 60);
  auto& scroll = Get<engine::ScrollRect>("Canvas/Scroll");
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1);
  scroll.ScrollBy({0, 500});  // past the top: stays at the top
  EXPECT_FLOAT_EQ(content.GetComponent<engine::RectTransform>()->Rect().y, 600);
  scroll.ScrollBy({0, -500});  // past the bottom: the last row sits at the view's bottom
  EXPECT_FLOAT_EQ(content.GetComponent<engine::RectTransform>()->Rect().y, 500);
  EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0);
  scroll.SetVerticalNormalizedPosition(1);
  // Row 4 lies below the view's bottom edge: the mask hides it from the pointer.
  EXPECT_FALSE(driver->Click("Canvas/Scroll/Content/Row4"));
  EXPECT_TRUE(driver->Click("Canvas/Scroll/Content/Row0"));
}

TEST_F(UiTest, TextGivesItsPlainContentAndColourRuns) {
  Load("page");
  EXPECT_EQ(driver->Text("Canvas/Stage/Card/Label"), "选三号");
  using engine::ColorRun;
  EXPECT_THAT(driver->ColorRuns("Canvas/Stage/Card/Label"),
              ElementsAre(ColorRun{"选", {255, 255, 255, 255}}, ColorRun{"三", {255, 0, 0, 255}},
                          ColorRun{"号", {255, 255, 255, 255}}));
  auto& text = Get<engine::UiText>("Canvas/Stage/Card/Label");
  text.color = {1, 1, 1, 0.5f};
  EXPECT_EQ(text.ColorRuns()[1].color, (engine::Rgba8{255, 0, 0, 128}));
}

TEST_F(UiTest, TagColoursRecolourOnlyTheNamedTagsInAnyCase) {
  Load("page");
  auto& text = Get<engine::UiText>("Canvas/Stage/Card/Label");
  text.text = "<color=#0056ff>攻</color><color=#FF0000>速</color>";
  text.tagColors = {{"#0056FF", "#A0D8FF"}};
  EXPECT_EQ(text.ShownText(), "<color=#A0D8FF>攻</color><color=#FF0000>速</color>");
  using engine::ColorRun;
  EXPECT_THAT(text.ColorRuns(), ElementsAre(ColorRun{"攻", {0xA0, 0xD8, 0xFF, 255}}, ColorRun{"速", {255, 0, 0, 255}}));
  text.text = "no tags <color=";  // a cut-off tag is left as it is
  EXPECT_EQ(text.ShownText(), text.text);
}

class DrawTest : public UiTest {
 protected:
  engine::NullRenderer renderer{1920, 1080};
  engine::DrawResources resources{&renderer, nullptr, nullptr, nullptr};

  std::vector<engine::NullRenderer::Record> Frame() {
    renderer.BeginFrame(engine::Rgba8::Black());
    engine::DrawScene(*world, resources);
    renderer.EndFrame();
    return renderer.LastFrame();
  }
};

TEST_F(DrawTest, CanvasDrawsOverTheStageInTreeOrderWithGroupAlphaAndTint) {
  Load("list");
  engine::Node* back = world->CreateNode("Back");
  auto* s1 = back->AddComponent<engine::SpriteRenderer>();
  s1->sortingOrder = 5;
  s1->color = {0, 0, 1, 1};
  engine::Node* front = world->CreateNode("Front");
  auto* s2 = front->AddComponent<engine::SpriteRenderer>();
  s2->color = {0, 1, 0, 1};
  auto* group = driver->Require("Canvas/Scroll").AddComponent<engine::CanvasGroup>();
  group->alpha = 0.5f;
  const auto frame = Frame();
  ASSERT_EQ(frame.size(), 3u);
  EXPECT_EQ(frame[0].color, (engine::Rgba8{0, 255, 0, 255}));      // sorting order 0 first
  EXPECT_EQ(frame[1].color, (engine::Rgba8{0, 0, 255, 255}));      // then 5
  EXPECT_EQ(frame[2].color, (engine::Rgba8{255, 255, 255, 128}));  // the scroll view's image, faded
  EXPECT_EQ(frame[2].dest, (engine::RectF{0, 600, 300, 200}));
  // The stage sprite is 1 x 1 world unit at the camera's centre.
  EXPECT_FLOAT_EQ(frame[0].dest.w, 108);
}

TEST_F(DrawTest, FillsCutTheImage) {
  Load("list");
  engine::Node* canvas = world->Find("Canvas");
  engine::Node* bar = world->CreateNode("Bar", canvas);
  auto* rt = bar->AddComponent<engine::RectTransform>();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
  rt->sizeDelta = {200, 20};
  bar->SetLocalPosition({1000, 0, 0});
  auto* image = bar->AddComponent<engine::UiImage>();
  struct Case {
    engine::FillMethod method;
    engine::FillOrigin origin;
    float amount;
    engine::RectF rect;
  };
  using M = engine::FillMethod;
  using O = engine::FillOrigin;
  for (const Case& c :
       {Case{M::Horizontal, O::Left, 0.25f, {1000, 0, 50, 20}}, Case{M::Horizontal, O::Right, 0.25f, {1150, 0, 50, 20}},
        Case{M::Vertical, O::Bottom, 0.5f, {1000, 10, 200, 10}}, Case{M::Vertical, O::Top, 0.5f, {1000, 0, 200, 10}}}) {
    image->fillMethod = c.method;
    image->fillOrigin = c.origin;
    image->SetFillAmount(c.amount);
    const auto frame = Frame();  // the scroll view's image, then the bar
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_EQ(frame.back().dest, c.rect);
  }
  image->SetFillAmount(0);
  EXPECT_EQ(Frame().size(), 1u);
  image->fillMethod = M::Radial360;
  image->SetFillAmount(0.3f);
  const auto frame = Frame();
  ASSERT_EQ(frame.size(), 2u);
  EXPECT_EQ(frame.back().kind, Kind::Geometry);
}

TEST(RadialFan, SweepsFromItsOriginAndTurnsAtTheCorners) {
  // A quarter from the top, clockwise: top centre to the right edge's centre through the corner.
  auto fan = engine::UiImage::RadialFan(0.25f, engine::FillOrigin::Top, true);
  ASSERT_GE(fan.size(), 4u);
  EXPECT_NEAR(fan[1].x, 0.5f, 1e-5);
  EXPECT_NEAR(fan[1].y, 0, 1e-5);
  EXPECT_NEAR(fan.back().x, 1, 1e-5);
  EXPECT_NEAR(fan.back().y, 0.5f, 1e-5);
  bool corner = false;
  for (const auto& p : fan) corner = corner || (std::fabs(p.x - 1) < 1e-5 && std::fabs(p.y) < 1e-5);
  EXPECT_TRUE(corner);
  // Counter-clockwise goes the other way round.
  auto back = engine::UiImage::RadialFan(0.25f, engine::FillOrigin::Top, false);
  EXPECT_NEAR(back.back().x, 0, 1e-5);
}

TEST_F(DrawTest, MaskCutsImagesBelowIt) {
  Load("list");
  engine::Node& content = driver->Require("Canvas/Scroll/Content");
  AddRows(*world, content, 5);
  world->Step(1.0f / 60);
  int whole = 0, cut = 0;
  for (const auto& r : Frame()) {
    if (r.kind == Kind::Rect) ++whole;
    if (r.kind == Kind::Geometry) {
      ++cut;
      ASSERT_TRUE(r.clip.has_value());
      EXPECT_EQ(*r.clip, (engine::RectF{0, 600, 300, 200}));
    }
  }
  // The view itself and rows 0-2 whole; row 3 crosses the edge; row 4 is outside and not drawn.
  EXPECT_EQ(whole, 4);
  EXPECT_EQ(cut, 1);
}

}  // namespace
}  // namespace uitest
