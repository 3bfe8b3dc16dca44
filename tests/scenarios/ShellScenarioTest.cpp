#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Analytics.h"
#include "engine/render/Image.h"
#include "engine/ui/UiTestDriver.h"
#include "game/state/GameTimeController.h"
#include "support/GameHarness.h"

namespace {

TEST(ShellScenario, TitleStartButtonLoadsBuildIndexOneAndTheClockCarriesOver) {
  GameHarness game;
  game.LoadScene("startRoud");
  EXPECT_EQ(game.SceneBuildIndex(), 0);
  EXPECT_EQ(game.Text("Canvas/StartPage/Menu/StartBtn/Label"), "开始");
  GameTimeController* clock = GameTimeController::Instance();
  ASSERT_NE(clock, nullptr);

  // Start opens the opening story; its Skip loads build index 1.
  ASSERT_TRUE(game.Click("Canvas/StartPage/Menu/StartBtn"));
  game.Step(30);
  ASSERT_TRUE(game.Click("Canvas/GameStoryView/SkipBtn"));
  ASSERT_TRUE(game.StepUntil([&] { return game.SceneBuildIndex() == 1; }, 5, "the battle scene"));
  EXPECT_EQ(game.SceneName(), "battle");
  game.Step(2);
  // The battle's own clock is a later duplicate: it destroys itself and the title's clock goes on.
  EXPECT_EQ(game.World().FindComponents<GameTimeController>().size(), 1u);
  EXPECT_EQ(GameTimeController::Instance(), clock);
  EXPECT_GT(clock->NowTime, 0);
}

// A developer-panel button drawn over the title's start button, as the title's panel would be.
struct PanelOverStart : engine::Behaviour {
  engine::GuiRect rect{};
  int clicks = 0;
  void OnGUI(engine::Gui& gui) override {
    if (gui.Button(rect, "增加茶水99")) ++clicks;
  }
};

TEST(ShellScenario, APanelButtonTakesTheClickAndTheWidgetUnderItGetsNone) {
  engine::TypeRegistry::Instance().Register<PanelOverStart, engine::Behaviour>("PanelOverStart");
  GameHarness game;
  game.LoadScene("startRoud");
  const engine::Vec2 start = engine::UiTestDriver(game.World()).ScreenCentre("Canvas/StartPage/Menu/StartBtn");
  auto* panel = game.World().CreateNode("Panel")->AddComponent<PanelOverStart>();
  panel->rect = {start.x - 50, start.y - 15, 100, 30};
  game.Step(2);
  ASSERT_EQ(game.GuiLabels(), std::vector<std::string>{"增加茶水99"});

  game.ClickAt(start);
  game.Step(2);
  ASSERT_FALSE(game.ViewVisible("StartPage", "GameStoryView")) << "the start button under the panel got the click too";
  EXPECT_EQ(panel->clicks, 1);

  // By label, as a test drives the panel.
  ASSERT_TRUE(game.ClickGuiButton("增加茶水99"));
  EXPECT_EQ(panel->clicks, 2);
  EXPECT_FALSE(game.ClickGuiButton("茶水归0"));

  // Beside the panel button the same mouse click reaches the start button (and the panel, a node
  // of the title scene, goes with it).
  engine::Handle<PanelOverStart> handle(panel);
  game.ClickAt({start.x + 120, start.y});
  ASSERT_TRUE(game.ViewVisible("StartPage", "GameStoryView"));
  game.Step(30);
  ASSERT_TRUE(game.Click("Canvas/GameStoryView/SkipBtn"));
  ASSERT_TRUE(game.StepUntil([&] { return game.SceneBuildIndex() == 1; }, 3, "the battle scene"));
  EXPECT_FALSE(handle.Valid());
}

// Counts what a screen object reads of the keyboard, as the title and the battle will.
struct KeyCounter : engine::Behaviour {
  int spacePresses = 0, eReleasesWithCtrl = 0;
  void Update() override {
    const engine::InputState& in = GetWorld().Input();
    if (in.Pressed(engine::Key::Space)) ++spacePresses;
    if (in.Released(engine::Key::E) && in.Held(engine::Key::LeftCtrl)) ++eReleasesWithCtrl;
  }
};

TEST(ShellScenario, KeysReachBehavioursForOneFrameAndTheTitlesAnalyticsStartCompletesWithoutHoldingItUp) {
  GameHarness game;
  engine::LogCapture log;
  game.LoadScene("startRoud");
  // The title's start-up began it and went on; the harness completed it at the end of that frame.
  EXPECT_EQ(log.Count("analytics: start data collection"), 1);
  EXPECT_EQ(engine::AnalyticsService::Instance().CurrentState(), engine::AnalyticsService::State::Collecting);
  auto* keys = game.World().CreateNode("Keys")->AddComponent<KeyCounter>();
  game.Step();
  game.PressKey(engine::Key::Space);
  game.Step(3);
  EXPECT_EQ(keys->spacePresses, 1);
  game.PressKey(engine::Key::LeftCtrl);
  game.PressKey(engine::Key::E);
  game.Step();
  game.ReleaseKey(engine::Key::E);
  game.Step(2);
  EXPECT_EQ(keys->eReleasesWithCtrl, 1);
}

TEST(ShellScenario, SoftwareRendererDrawsTheTitleScaledToItsOutput) {
  GameHarness::Options options;
  options.softwareRenderer = true;
  options.width = 960;
  options.height = 540;
  GameHarness game(options);
  game.LoadScene("startRoud");
  const std::filesystem::path file = game.PlayerDir() / "title.png";
  std::string error;
  ASSERT_TRUE(game.SavePng(file.string(), &error)) << error;
  auto image = engine::LoadPng(file.string(), &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(image->width, 960);
  EXPECT_EQ(image->height, 540);
  // The start button sits 40 canvas units above the centre of the 1920 x 1080 design: at half scale
  // its centre is 20 pixels above the output's.
  const engine::Vec2 start = engine::UiTestDriver(game.World()).ScreenCentre("Canvas/StartPage/Menu/StartBtn");
  EXPECT_NEAR(start.x, 480, 1);
  EXPECT_NEAR(start.y, 250, 1);
  // The label's cream strokes are drawn there, over whatever the button's picture is.
  int light = 0;
  for (int y = static_cast<int>(start.y) - 12; y < static_cast<int>(start.y) + 12; ++y)
    for (int x = static_cast<int>(start.x) - 30; x < static_cast<int>(start.x) + 30; ++x) {
      const engine::Rgba8 p = image->At(x, y);
      if (p.r > 200 && p.g > 190 && p.b > 150) ++light;
    }
  EXPECT_GT(light, 20);
}

}  // namespace
