#include "engine/ui/PointerFeed.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

namespace uitest {
namespace {

using engine::MouseButton;

// The frame's mouse, as the window loop sees it, delivered to the UI; the GUI owns what it covers.
TEST_F(UiTest, MouseOfTheFrameClicksWidgetsUnlessTheGuiCoversThePress) {
  Load("page");
  const engine::Vec2 card = driver->ScreenCentre("Canvas/Stage/Card");
  engine::PointerFeed feed;
  engine::InputState input;
  bool guiHere = false;
  auto covers = [&](engine::Vec2) { return guiHere; };
  auto frame = [&] {
    feed.Feed(engine::UiSystem::Of(*world), input, covers);
    input.BeginFrame();
  };
  auto click = [&](bool pressCovered, bool releaseCovered) {
    input.SetMousePosition(card);
    guiHere = pressCovered;
    input.SetMouseButton(MouseButton::Left, true);
    frame();
    guiHere = releaseCovered;
    input.SetMouseButton(MouseButton::Left, false);
    frame();
  };

  click(false, false);
  EXPECT_EQ(Probe().calls, (std::vector<std::string>{"ChooseCard 3"}));
  click(true, true);
  click(true, false);  // the release of a press the GUI took stays with the GUI
  EXPECT_EQ(Probe().calls.size(), 1u);
  click(false, true);  // a press the UI took is released to the UI
  EXPECT_EQ(Probe().calls.size(), 2u);

  // A tap inside one frame is a whole click.
  input.SetMouseButton(MouseButton::Left, true);
  input.SetMouseButton(MouseButton::Left, false);
  guiHere = false;
  frame();
  EXPECT_EQ(Probe().calls.size(), 3u);
}

}  // namespace
}  // namespace uitest
