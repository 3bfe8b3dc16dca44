/*
 * Tests how pages are shown, hidden and queried by a category and name pair, from GUIManager down
 * to the views and from GameUIController through its held manager. The enum members' spellings are
 * the addresses, so a view is reached only when its registered texts match them exactly, odd
 * spellings included. Show and hide start an animation and return at once; the tests check the
 * state right after the call, then step the world until the animation has ended. The controller
 * tests cover when the manager is looked up by node name, when it is kept, and how a scene sets
 * it.
 */
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>

#include "support/StateFixture.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/view/ViewPack.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/display/ViewRoutingTypes.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"

namespace {

using engine::ViewState;
using Category = GUIManager::ViewCategory;
using Name = GUIManager::VieName;

constexpr float kFrame = 1.0f / 60;

// Each test gets its own world with a Canvas node as the parent of its pages. No GUIManager is
// created in SetUp, because some tests need the controller to run without one.
class ViewRoutingTest : public StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    RegisterViewRoutingTypes();
    world = std::make_unique<engine::World>();
    canvas = world->CreateNode("Canvas");
  }
  void TearDown() override {
    // The world goes first, so its components are gone before the base fixture takes down the
    // state set up ahead of them.
    world.reset();
    StateTest::TearDown();
  }

  // Makes a view with its address on a new node under the canvas. The node's active flag decides
  // the start state: inactive pages begin NotVisible and active ones count as Visible without a
  // show call.
  engine::View* Page(const std::string& node, const std::string& category, const std::string& name,
                     bool visible = false) {
    engine::Node* n = world->CreateNode(node, canvas);
    auto* v = n->AddComponent<engine::View>();
    v->SetAddress(category, name);
    n->SetActive(visible);
    return v;
  }
  // Each call makes another node of the same name, which the controller test uses to put a second
  // candidate in the world.
  GUIManager& MainControll() {
    engine::Node* n = world->CreateNode("MainControll");
    return *n->AddComponent<GUIManager>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Step(kFrame);
  }
  // 60 steps of 1/60 s make one second of world time, enough for the show and hide animations used
  // here to finish.
  void Settle() { Frames(60); }

  std::unique_ptr<engine::World> world;
  engine::Node* canvas = nullptr;
};

TEST_F(ViewRoutingTest, EnumsKeepTheirDeclaredValuesAndSpellings) {
  EXPECT_EQ(EnumMembers<GUIManager::VieName>().size(), 29u);
  EXPECT_EQ(EnumMembers<GUIManager::ViewCategory>().size(), 6u);
  EXPECT_EQ(EnumMembers<GUIManager::CanvasName>().size(), 3u);
  struct Case {
    Name member;
    int value;
    const char* text;
  };
  // The texts are checked in both directions, to string and back, because views are found by text:
  // tidying a spelling such as "UPCoreVIew" would cut the member off from pages registered under
  // it.
  for (const Case& c : {Case{Name::None, 0, "None"}, Case{Name::UPCoreVIew, 15, "UPCoreVIew"},
                        Case{Name::ChangeOpearPlay, 17, "ChangeOpearPlay"}, Case{Name::WinLoseBox, 19, "WinLoseBox"},
                        Case{Name::BaiKeView, 26, "BaiKeView"}, Case{Name::GuideView, 28, "GuideView"}}) {
    EXPECT_EQ(static_cast<int>(c.member), c.value) << c.text;
    EXPECT_EQ(EnumToString(c.member), c.text);
    EXPECT_EQ(ParseEnum<GUIManager::VieName>(c.text), c.member);
  }
  EXPECT_EQ(static_cast<int>(Category::StartPage), 4);
  EXPECT_EQ(static_cast<int>(Category::GamePlay), 5);
  EXPECT_EQ(EnumToString(Category::GamePlay), "GamePlay");
  EXPECT_EQ(static_cast<int>(GUIManager::CanvasName::UICanvas), 2);
}

// Every member addresses the view registered under its exact spelling, and only that one.
TEST_F(ViewRoutingTest, EveryPairAddressesTheViewRegisteredUnderItsExactTexts) {
  GUIManager& gui = MainControll();
  // Runs through all 6 x 29 = 174 pairs.
  for (const auto& category : EnumMembers<GUIManager::ViewCategory>()) {
    for (const auto& name : EnumMembers<GUIManager::VieName>()) {
      std::string label = std::string(category.name) + "/" + std::string(name.name);
      engine::View* v = Page(label, std::string(category.name), std::string(name.name));
      ASSERT_EQ(gui.GetView(category.value, name.value).size(), 1u) << label;
      gui.ShowSingUIV(category.value, name.value);
      EXPECT_EQ(v->State(), ViewState::Showing) << label;
      gui.HideSingUIV(category.value, name.value);
      EXPECT_EQ(v->State(), ViewState::Hiding) << label;
      // The view must go before the checks after the loop. Otherwise the GamePlay/UPCoreVIew page
      // made here would still be registered, and the lookup expected to be empty would find it.
      world->Destroy(&v->GetNode());
    }
  }
  // Another spelling is another address.
  engine::View* wrongCase = Page("Core", "GamePlay", "UPCoreView");
  gui.ShowSingUIV(Category::GamePlay, Name::UPCoreVIew);
  EXPECT_EQ(wrongCase->State(), ViewState::NotVisible);
  EXPECT_TRUE(gui.GetView(Category::GamePlay, Name::UPCoreVIew).empty());
  EXPECT_FALSE(gui.IsViewShowing(Category::GamePlay, Name::UPCoreVIew));
  EXPECT_FALSE(gui.IsViewHideing("GamePlay", "UPCoreVIew"));
  EXPECT_FALSE(gui.IsViewVisiblePage(Category::GamePlay, Name::UPCoreVIew));
  // The string forms take the address as given, so they can reach a page whose spelling matches no
  // enum member.
  gui.ShowSingUIVString("GamePlay", "UPCoreView");
  EXPECT_EQ(wrongCase->State(), ViewState::Showing);
  // A page counts as visible already while it is Showing; no frame has run since the show.
  EXPECT_TRUE(gui.IsViewVisiblePageString("GamePlay", "UPCoreView"));
}

TEST_F(ViewRoutingTest, ShowAndHideRunTheirAnimationsToTheEnd) {
  GUIManager& gui = MainControll();
  engine::View* win = Page("WinBox", "GamePlay", "WinLoseBox");
  gui.ShowSingUIV(Category::GamePlay, Name::WinLoseBox);
  EXPECT_TRUE(win->GetNode().ActiveSelf());
  EXPECT_TRUE(gui.IsViewShowing(Category::GamePlay, Name::WinLoseBox));
  Settle();
  EXPECT_EQ(win->State(), ViewState::Visible);
  // IsViewShowing is true only during the opening animation, so it turns false once the page is
  // fully open, just when IsViewVisiblePage stays true.
  EXPECT_FALSE(gui.IsViewShowing(Category::GamePlay, Name::WinLoseBox));
  EXPECT_TRUE(gui.IsViewVisiblePage(Category::GamePlay, Name::WinLoseBox));

  gui.HideSingUIV(Category::GamePlay, Name::WinLoseBox);
  EXPECT_TRUE(gui.IsViewHideing("GamePlay", "WinLoseBox"));
  // A page stops counting as visible as soon as its hide begins, although its node stays active
  // until the animation ends.
  EXPECT_FALSE(gui.IsViewVisiblePage(Category::GamePlay, Name::WinLoseBox));
  Settle();
  EXPECT_EQ(win->State(), ViewState::NotVisible);
  EXPECT_FALSE(win->GetNode().ActiveSelf());
  EXPECT_FALSE(gui.IsViewHideing("GamePlay", "WinLoseBox"));
}

TEST_F(ViewRoutingTest, TwoViewsOfOnePairActTogetherAndTheFirstAnswersTheTests) {
  GUIManager& gui = MainControll();
  engine::View* first = Page("First", "GamePlay", "GameGetItemView");
  engine::View* second = Page("Second", "GamePlay", "GameGetItemView", true);
  gui.ShowSingUIV(Category::GamePlay, Name::GameGetItemView);
  EXPECT_EQ(first->State(), ViewState::Showing);
  // The second page was already open, so showing the pair again leaves it Visible and does not
  // restart its animation. IsViewShowing is still true below because the first page is the one
  // asked.
  EXPECT_EQ(second->State(), ViewState::Visible);
  EXPECT_TRUE(gui.IsViewShowing(Category::GamePlay, Name::GameGetItemView));
  Settle();
  // Only the second is hiding: the first in the pack's order answers.
  second->Hide();
  EXPECT_FALSE(gui.IsViewHideing("GamePlay", "GameGetItemView"));
  gui.HideSingUIV(Category::GamePlay, Name::GameGetItemView);
  EXPECT_TRUE(gui.IsViewHideing("GamePlay", "GameGetItemView"));
  Settle();
  EXPECT_FALSE(first->GetNode().ActiveSelf());
  EXPECT_FALSE(second->GetNode().ActiveSelf());
}

TEST_F(ViewRoutingTest, CategoryHideAndCategoryTests) {
  GUIManager& gui = MainControll();
  Page("Tea", "StartPage", "TeaPage", true);
  Page("Baike", "StartPage", "BaiKeView", true);
  engine::View* battle = Page("Guide", "GamePlay", "GuideView", true);

  // Fully visible is not showing, but it is visible: one line names the first open page.
  EXPECT_FALSE(gui.IsVCategoryShowing(Category::StartPage));
  {
    engine::LogCapture log;
    EXPECT_TRUE(gui.IsCatwgoryVisible(Category::StartPage));
    EXPECT_EQ(log.Count("正处于打开状态"), 1);
    // The line carries the node's name "Tea", not the view name "TeaPage". Baike is open too, but
    // the search stops at the first open page, hence the count of one.
    EXPECT_TRUE(log.Contains("Tea正处于打开状态"));
  }

  gui.HideViewCategory(Category::StartPage);
  // Both pages are now in their hide animation, and Hiding does not count as showing.
  EXPECT_FALSE(gui.IsVCategoryShowing(Category::StartPage));
  Settle();
  EXPECT_EQ(gui.GetViewCategorys(Category::StartPage).size(), 2u) << "hidden views stay registered";
  {
    engine::LogCapture log;
    EXPECT_FALSE(gui.IsCatwgoryVisible(Category::StartPage));
    EXPECT_EQ(log.Count("正处于打开状态"), 0);
  }
  EXPECT_EQ(battle->State(), ViewState::Visible);

  gui.ShowSingUIV(Category::StartPage, Name::TeaPage);
  // One page on its way in is enough for the whole category; BaiKeView is still hidden. MainMenu
  // has no views here, so both category tests answer false for it.
  EXPECT_TRUE(gui.IsVCategoryShowing(Category::StartPage));
  EXPECT_FALSE(gui.IsVCategoryShowing(Category::MainMenu));
  EXPECT_FALSE(gui.IsCatwgoryVisible(Category::MainMenu));
}

// Pages open while the game is paused (the run-start choice pauses the clock first); their
// animations run on engine time and the clock stays where it is.
TEST_F(ViewRoutingTest, AShowWhileTheGameIsPausedCompletesAndLeavesThePauseAlone) {
  GameTimeController::RegisterType();
  auto* clock = world->CreateNode("GameTime")->AddComponent<GameTimeController>();
  GUIManager& gui = MainControll();
  engine::View* choose = Page("Choose", "GamePlay", "FirstWarrChooseView");
  Frames(3);
  // The unpaused pass is the control: it shows that the clock does advance over the same 60
  // frames, so an unchanged NowTime in the paused pass means something.
  for (bool paused : {true, false}) {
    BaseData::_TimeIsPause = paused;
    const int before = clock->NowTime;
    // Without this the second pass would find the page still open from the first, and the show
    // would have nothing to do.
    choose->Hide(false);
    gui.ShowSingUIVAndPauseGame(Category::GamePlay, Name::FirstWarrChooseView);
    // Despite its name, ShowSingUIVAndPauseGame leaves the flag as it found it, both when it was
    // true and when it was false. Code that wants a pause has to set the flag itself.
    EXPECT_EQ(BaseData::_TimeIsPause, paused);
    Settle();
    EXPECT_EQ(choose->State(), ViewState::Visible) << "paused " << paused;
    EXPECT_EQ(BaseData::_TimeIsPause, paused);
    if (paused) {
      EXPECT_EQ(clock->NowTime, before);
    } else {
      EXPECT_GT(clock->NowTime, before);
    }
  }
}

TEST_F(ViewRoutingTest, ControllerFindsMainControllOnceAndKeepsIt) {
  engine::View* up = Page("UpWarr", "GamePlay", "UPWarrSkillView");
  auto* ui = world->CreateNode("BattleUI")->AddComponent<GameUIController>();
  GUIManager& gui = MainControll();
  // GetView reads only what is held.
  {
    engine::LogCapture log;
    // A manager already exists in the world, yet GetView does not look for it: it logs the missing
    // reference and returns an empty list. ShowUIPage below does the search and fills guiManager,
    // after which the same GetView call finds the page.
    EXPECT_TRUE(ui->GetView(Category::GamePlay, Name::UPWarrSkillView).empty());
    EXPECT_TRUE(log.Contains("missing reference"));
  }
  EXPECT_FALSE(ui->guiManager);

  EXPECT_TRUE(ui->ShowUIPage(Category::GamePlay, Name::UPWarrSkillView));
  EXPECT_EQ(ui->guiManager.Get(), &gui);
  EXPECT_EQ(up->State(), ViewState::Showing);
  EXPECT_EQ(ui->GetView(Category::GamePlay, Name::UPWarrSkillView).size(), 1u);

  // No second search: the object may be renamed and another "MainControll" may appear.
  gui.GetNode().SetName("Renamed");
  GUIManager& other = MainControll();
  EXPECT_TRUE(ui->HideUIPage(Category::GamePlay, Name::UPWarrSkillView));
  EXPECT_EQ(ui->guiManager.Get(), &gui);
  EXPECT_NE(ui->guiManager.Get(), &other);
  EXPECT_EQ(up->State(), ViewState::Hiding);
}

TEST_F(ViewRoutingTest, ControllerWithoutAManagerLogsAndSearchesAgainNextTime) {
  engine::View* story = Page("Story", "GamePlay", "GamePlayStoryView");
  auto* ui = world->CreateNode("BattleUI")->AddComponent<GameUIController>();
  // Finding the node is not enough; the controller needs the GUIManager component on it.
  world->CreateNode("MainControll");  // no GUIManager on it
  // Each pass opens a new capture, so the count of 2 is one line for the show and one for the
  // hide. The second pass shows that a failed search is not remembered: the call searches and logs
  // again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    engine::LogCapture log;
    EXPECT_FALSE(ui->ShowUIPage(Category::GamePlay, Name::GamePlayStoryView));
    EXPECT_FALSE(ui->HideUIPage(Category::GamePlay, Name::GamePlayStoryView));
    EXPECT_EQ(log.Count("missing reference"), 2);
    EXPECT_TRUE(log.Contains("ShowUIPage(GamePlay, GamePlayStoryView)"));
    EXPECT_FALSE(ui->guiManager);
    EXPECT_EQ(story->State(), ViewState::NotVisible);
  }
  // The same node now has the component, and the next call picks it up with no reset of the
  // controller.
  world->Find("MainControll")->AddComponent<GUIManager>();
  EXPECT_TRUE(ui->ShowUIPage(Category::GamePlay, Name::GamePlayStoryView));
  EXPECT_TRUE(ui->guiManager);
  EXPECT_EQ(story->State(), ViewState::Showing);
}

TEST_F(ViewRoutingTest, ScenesSetTheControllersManagerAndTheViewsByName) {
  // The reader answers for one path only, which also checks that the scene name "battle" is turned
  // into "scenes/battle.json".
  world->SetAssetReader([](const std::string& path) -> std::optional<std::string> {
    if (path != "scenes/battle.json") return std::nullopt;
    return R"({"nodes": [
      {"name": "MainControll", "components": [{"type": "GUIManager"}]},
      {"name": "Display", "components": [{"type": "GameUIController", "guiManager": "MainControll"}]},
      {"name": "Canvas", "children": [
        {"name": "Win", "active": false, "components": [{"type": "View", "category": "GamePlay", "name": "WinLoseBox"}]}]}]})";
  });
  world->LoadSceneNow("battle");
  auto* ui = world->Find("Display")->GetComponent<GameUIController>();
  // Read before any ShowUIPage call, so the reference must come from the scene's "guiManager"
  // entry, which names a node, and not from the controller's own search.
  ASSERT_TRUE(ui->guiManager);
  EXPECT_TRUE(ui->ShowUIPage(Category::GamePlay, Name::WinLoseBox));
  Settle();
  EXPECT_TRUE(ui->guiManager->IsViewVisiblePage(Category::GamePlay, Name::WinLoseBox));
}

}  // namespace
