/*
 * Checks how views are found by their category and name, and what Show, Hide and HideCategory do
 * to the views behind such an address. Tests build nodes in code or load a scene from text; those
 * that start a transition then run the world until it settles and look at the end state. Expected
 * name lists also fix the order in which views are returned.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "ViewFixture.h"
#include "engine/core/SceneError.h"

namespace viewtest {
namespace {

using engine::ViewState;
using ::testing::ElementsAre;

std::vector<std::string> NodeNames(const std::vector<engine::View*>& views) {
  std::vector<std::string> out;
  for (auto* v : views) out.push_back(v->GetNode().Name());
  return out;
}

TEST_F(ViewTest, TwoViewsUnderOnePairAreShownAndHiddenTogetherInTreeOrder) {
  engine::Node* canvas = world->CreateNode("Canvas");
  MakeView("Other", "GamePlay", "WinLoseBox", false, canvas);
  engine::View* a = MakeView("BoxA", "GamePlay", "UPWarrSkillView", false, canvas);
  engine::View* b = MakeView("BoxB", "GamePlay", "UPWarrSkillView", false, canvas);

  EXPECT_THAT(NodeNames(Pack().Views("GamePlay", "UPWarrSkillView")), ElementsAre("BoxA", "BoxB"));
  EXPECT_FALSE(Pack().IsVisible("GamePlay", "UPWarrSkillView"));

  Pack().Show("GamePlay", "UPWarrSkillView");
  EXPECT_EQ(a->State(), ViewState::Showing);
  EXPECT_EQ(b->State(), ViewState::Showing);
  // A pair counts as visible while its views are still Showing, before the animation ends.
  EXPECT_TRUE(Pack().IsVisible("GamePlay", "UPWarrSkillView"));
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_EQ(a->State(), ViewState::Visible);
  EXPECT_EQ(b->State(), ViewState::Visible);
  // The neighbour shares only the category, so showing by pair must not touch it.
  EXPECT_EQ(Pack().Views("GamePlay", "WinLoseBox").front()->State(), ViewState::NotVisible);

  Pack().Hide("GamePlay", "UPWarrSkillView");
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_FALSE(a->GetNode().ActiveSelf());
  EXPECT_FALSE(b->GetNode().ActiveSelf());
  EXPECT_FALSE(Pack().IsVisible("GamePlay", "UPWarrSkillView"));
}

TEST_F(ViewTest, CategoryHideClosesEveryViewOfTheCategoryOnly) {
  // One view per starting state: fully open, partway through opening, and closed. The battle page
  // shares the name TeaPage but not the category, so matching by name would wrongly hide it.
  engine::View* open = MakeView("Open", "StartPage", "TeaPage", true);
  engine::View* opening = MakeView("Opening", "StartPage", "BaiKeView", false);
  engine::View* closed = MakeView("Closed", "StartPage", "SettingView", false);
  engine::View* elsewhere = MakeView("Battle", "GamePlay", "TeaPage", true);
  Pack().Show("StartPage", "BaiKeView");
  // One frame starts the opening without finishing it, so the hide below interrupts a running
  // animation.
  world->Step(kFrame);

  EXPECT_THAT(NodeNames(Pack().CategoryViews("StartPage")), ElementsAre("Open", "Opening", "Closed"));
  Pack().HideCategory("StartPage");
  EXPECT_EQ(open->State(), ViewState::Hiding);
  EXPECT_EQ(opening->State(), ViewState::Hiding);
  ASSERT_GT(RunUntilSettled(), 0);
  for (engine::View* v : {open, opening, closed}) {
    EXPECT_EQ(v->State(), ViewState::NotVisible) << v->GetNode().Name();
    EXPECT_FALSE(v->GetNode().ActiveSelf()) << v->GetNode().Name();
  }
  EXPECT_EQ(elsewhere->State(), ViewState::Visible);
  EXPECT_TRUE(elsewhere->GetNode().ActiveSelf());
}

TEST_F(ViewTest, AddressesAreExactAndUnknownPairsDoNothing) {
  engine::View* v = MakeView("Core", "GamePlay", "UPCoreVIew", false);
  // The first two pairs differ from the real address only in letter case, UpCoreView for
  // UPCoreVIew and gameplay for GamePlay; the others have an empty name, are wholly empty, or are
  // unknown.
  for (auto [category, name] : std::vector<std::pair<std::string, std::string>>{
           {"GamePlay", "UpCoreView"}, {"gameplay", "UPCoreVIew"}, {"GamePlay", ""}, {"", ""}, {"Other", "X"}}) {
    Pack().Show(category, name);
    Pack().Hide(category, name, false);
    EXPECT_TRUE(Pack().Views(category, name).empty()) << category << "/" << name;
    EXPECT_FALSE(Pack().IsVisible(category, name)) << category << "/" << name;
  }
  Pack().HideCategory("gameplay", false);
  EXPECT_EQ(v->State(), ViewState::NotVisible);
  EXPECT_FALSE(v->GetNode().ActiveSelf());
  // The calls above must not have left a transition running, even one without a visible effect so
  // far.
  EXPECT_EQ(Pack().RunningCount(), 0);
}

TEST_F(ViewTest, ViewsUnderAnInactiveParentAreListedAndStillAnimate) {
  engine::Node* canvas = world->CreateNode("Canvas");
  engine::View* v = MakeView("Page", "GamePlay", "GuideView", false, canvas);
  // Switched off above the view, so the view's own state is what Show changes, not whether it can
  // be seen on screen.
  canvas->SetActive(false);
  EXPECT_EQ(Pack().Views("GamePlay", "GuideView").size(), 1u);
  Pack().Show("GamePlay", "GuideView");
  ASSERT_GT(RunUntilSettled(), 0);
  EXPECT_EQ(v->State(), ViewState::Visible);
}

// Views read their address from the scene file; a missing or empty text fails the load and names
// the file, the key and the value.
class ViewSceneTest : public ViewTest {
 protected:
  void Load(const std::string& sceneText) {
    // Captures the text by value because the reader is handed to the world and must not depend on
    // the caller's string. It answers one path only: LoadSceneNow turns pages into
    // scenes/pages.json.
    world->SetAssetReader([sceneText](const std::string& path) -> std::optional<std::string> {
      if (path == "scenes/pages.json") return sceneText;
      return std::nullopt;
    });
    world->LoadSceneNow("pages");
  }
};

TEST_F(ViewSceneTest, SceneViewsCarryTheirAddressAndStartAsTheirNode) {
  Load(R"({"nodes": [{"name": "Canvas", "children": [
      {"name": "Win", "active": false, "components": [{"type": "View", "category": "GamePlay", "name": "WinLoseBox"}]},
      {"name": "Guide", "components": [{"type": "View", "category": "GamePlay", "name": "GuideView"}]}]}]})");
  auto win = Pack().Views("GamePlay", "WinLoseBox");
  ASSERT_EQ(win.size(), 1u);
  EXPECT_EQ(win[0]->GetNode().Name(), "Win");
  // Win is inactive in the file and starts NotVisible; Guide has no active key and starts visible.
  EXPECT_EQ(win[0]->State(), ViewState::NotVisible);
  EXPECT_TRUE(Pack().IsVisible("GamePlay", "GuideView"));
  EXPECT_THAT(NodeNames(Pack().CategoryViews("GamePlay")), ElementsAre("Win", "Guide"));
}

TEST_F(ViewSceneTest, BadAddressesFailTheLoadNamingKeyAndValue) {
  struct Case {
    const char* component;
    const char* expected;
  };
  // In order: a missing key, an empty text, a number instead of a text, and a key that a view does
  // not know.
  for (const Case& c : {Case{R"({"type": "View", "name": "WinLoseBox"})", "'category'"},
                        Case{R"({"type": "View", "category": "GamePlay", "name": ""})", "key 'name': expects a non-empty text, got \"\""},
                        Case{R"({"type": "View", "category": 5, "name": "X"})", "key 'category': expects a non-empty text, got 5"},
                        Case{R"({"type": "View", "category": "A", "name": "B", "title": "x"})", "key 'title'"}}) {
    std::string scene = std::string(R"({"nodes": [{"name": "Page", "components": [)") + c.component + "]}]}";
    try {
      Load(scene);
      // Reached only when Load did not throw. It records a failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "loaded: " << c.component;
    } catch (const engine::SceneError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("pages")) << e.what();
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.expected)) << e.what();
    }
  }
}

}  // namespace
}  // namespace viewtest
