/*
 * Clicks through a loaded scene at each stage of a page's life, to check when the page takes input
 * and when the button beneath it gets it. The fixture serves the scene as JSON through the world's
 * asset reader, so nodes are built by the loader instead of by hand. Each step then makes a
 * request, runs one frame or runs until settled, and clicks a button by its node path.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "ViewFixture.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/UiTestDriver.h"

namespace viewtest {
namespace {

using engine::ViewState;

// A button on the stage and a full-screen page over it, with no group of its own in the scene.
constexpr const char* kScene = R"({"nodes": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Under", "components": [
      {"type": "RectTransform", "size": [200, 80]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "Page", "active": false, "components": [
      {"type": "RectTransform", "anchor": "stretch"},
      {"type": "View", "category": "GamePlay", "name": "WinLoseBox"}],
     "children": [
      {"name": "Continue", "position": [0, -300], "components": [
        {"type": "RectTransform", "size": [100, 50]}, {"type": "Image"}, {"type": "Button"}]}]}]}]})";

class ViewInputTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    engine::RegisterUiTypes();
    world->SetAssetReader([](const std::string& path) -> std::optional<std::string> {
      if (path == "scenes/pages.json") return std::string(kScene);
      return std::nullopt;
    });
    // The loader asks for this scene as scenes/pages.json, the one path the reader above answers,
    // so the reader has to be set first.
    world->LoadSceneNow("pages");
    world->Step(kFrame);
  }
};

TEST_F(ViewInputTest, AShownPageBlocksWhatLiesUnderItAndAHiddenOneBlocksNothing) {
  engine::UiTestDriver ui(*world);
  engine::View* page = Pack().Views("GamePlay", "WinLoseBox").at(0);
  EXPECT_TRUE(ui.Click("Under")) << "no page yet";

  Pack().Show("GamePlay", "WinLoseBox");
  world->Step(kFrame);
  // One frame leaves the show unfinished; the assert makes sure the next click really lands
  // mid-animation.
  ASSERT_EQ(page->State(), ViewState::Showing);
  EXPECT_FALSE(ui.Click("Under")) << "a page on its way in already covers the stage";

  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_FALSE(ui.Click("Under"));
  EXPECT_TRUE(ui.Click("Page/Continue"));

  Pack().Hide("GamePlay", "WinLoseBox");
  world->Step(kFrame);
  ASSERT_EQ(page->State(), ViewState::Hiding);
  EXPECT_TRUE(ui.Click("Under")) << "a page on its way out lets clicks through";

  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_TRUE(ui.Click("Under"));
}

}  // namespace
}  // namespace viewtest
