/*
 * Drives the developer panel with simulated mouse input and an offscreen renderer, and checks its
 * pixels, its clicks and the area it covers. A frame has a fixed order: the panel's BeginFrame
 * takes the input, the buttons are declared, the renderer begins with a black picture, the panel's
 * EndFrame draws onto it, and the renderer ends. The last test puts a world's GUI pass in place of
 * the direct button calls.
 */
#include "engine/platform/DevPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
namespace {

class DevPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    auto found = FindSystemFace("Noto Serif CJK SC", "Regular", &error);
    // The tests depend on this font being installed and fail here if it is not.
    ASSERT_TRUE(found) << error;
    face = *found;
    renderer = SdlRenderer::Offscreen(400, 400, &error);
    ASSERT_TRUE(renderer) << error;
    // The last argument covers the CJK characters in the button labels below, so extend it when a
    // label gains a new one.
    panel = std::make_unique<DevPanel>(*renderer, face, 16, "增加茶水99一击必杀开启中，点我关闭已戏票归0");
  }

  // One frame with the four buttons; returns which were clicked.
  std::vector<bool> Frame() {
    panel->BeginFrame(input, 1.0f / 60);
    // A braced list is evaluated left to right, so the results stand in the order of the buttons.
    std::vector<bool> clicked{
        panel->Button({0, 200, 100, 30}, "增加茶水99"), panel->Button({0, 240, 180, 30}, "一击必杀已关闭，点我开启"),
        panel->Button({0, 280, 100, 30}, "戏票增加99"), panel->Button({0, 320, 100, 30}, "茶水归0")};
    renderer->BeginFrame({0, 0, 0, 255});
    panel->EndFrame();
    renderer->EndFrame();
    // Comes last because it ends the one-frame press and release states: a change made before
    // Frame() is seen by that frame only.
    input.BeginFrame();
    return clicked;
  }

  FontFace face;
  std::unique_ptr<SdlRenderer> renderer;
  // Built on the renderer and declared after it, so it is destroyed first.
  std::unique_ptr<DevPanel> panel;
  InputState input;
};

TEST_F(DevPanelTest, CjkLabelsHaveGlyphsAndButtonsDrawAtTheirRectangles) {
  for (char32_t c : std::u32string(U"增加茶水一击必杀戏票归")) EXPECT_TRUE(panel->HasGlyph(c)) << static_cast<int>(c);
  Frame();
  const Image shot = renderer->Screenshot();
  // Counts the pixels that are not pure black in a box whose right and bottom edges are excluded.
  // The picture is cleared to black, so a lit pixel is one that was drawn.
  auto lit = [&](int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rgba8 c = shot.At(x, y);
        if (c.r + c.g + c.b > 0) ++count;
      }
    }
    return count;
  };
  // The box is the first button's 100 by 30 = 3000 pixels, of which more than two thirds must be
  // lit.
  EXPECT_GT(lit(0, 200, 100, 230), 2000);  // the button face
  EXPECT_EQ(lit(0, 0, 400, 190), 0);       // nothing above the panel's buttons
  EXPECT_EQ(lit(200, 200, 400, 400), 0);   // nor to their right
  // The label is drawn in a lighter colour than the button face.
  int light = 0;
  for (int y = 200; y < 230; ++y) {
    for (int x = 0; x < 100; ++x) {
      if (shot.At(x, y).r > 120) ++light;
    }
  }
  EXPECT_GT(light, 30);
}

TEST_F(DevPanelTest, ClickIsAPressAndReleaseInsideTheButton) {
  // Inside the first button, which spans x 0 to 100 and y 200 to 230.
  input.SetMousePosition({20, 215});
  EXPECT_EQ(Frame(), (std::vector<bool>{false, false, false, false}));
  input.SetMouseButton(MouseButton::Left, true);
  // Neither hovering nor pressing counts as a click; it is reported in the frame of the release.
  EXPECT_EQ(Frame(), (std::vector<bool>{false, false, false, false}));
  input.SetMouseButton(MouseButton::Left, false);
  EXPECT_EQ(Frame(), (std::vector<bool>{true, false, false, false}));

  // Press on one button, release over another: no click.
  input.SetMousePosition({20, 295});
  Frame();
  input.SetMouseButton(MouseButton::Left, true);
  Frame();
  input.SetMousePosition({20, 335});
  Frame();
  input.SetMouseButton(MouseButton::Left, false);
  EXPECT_EQ(Frame(), (std::vector<bool>{false, false, false, false}));
}

// The panel as the world's GUI: a behaviour's OnGUI draws on it and hears its clicks.
TEST_F(DevPanelTest, IsTheGuiOfTheWorldsGuiPass) {
  struct Cheats : Behaviour {
    bool on = false;
    void OnGUI(Gui& gui) override {
      if (gui.Button({0, 240, 180, 30}, on ? "一击必杀开启中，点我关闭" : "一击必杀已关闭，点我开启")) on = !on;
    }
  };
  World world;
  // The world gets a plain pointer, and the fixture keeps ownership of the panel.
  world.SetGui(panel.get());
  auto* cheats = world.CreateNode("Debug")->AddComponent<Cheats>();
  // Step has to run between the panel's BeginFrame and EndFrame, because that is where OnGUI
  // declares its button.
  auto frame = [&] {
    panel->BeginFrame(world.Input(), 1.0f / 60);
    world.Step(1.0f / 60);
    renderer->BeginFrame({0, 0, 0, 255});
    panel->EndFrame();
    renderer->EndFrame();
  };
  frame();
  frame();
  // The button spans y 240 to 270, so y 255 is on it and y 300 is below it.
  EXPECT_TRUE(panel->Covers({90, 255}));
  EXPECT_FALSE(panel->Covers({90, 300}));
  const Image shot = renderer->Screenshot();
  EXPECT_GT(shot.At(170, 245).r + shot.At(170, 245).g + shot.At(170, 245).b, 0) << "the button face";
  // x 190 is past the button's right edge at 180, so the black background shows.
  EXPECT_EQ(shot.At(190, 255), (Rgba8{0, 0, 0, 255}));

  world.MutableInput().SetMousePosition({90, 255});
  frame();
  world.MutableInput().SetMouseButton(MouseButton::Left, true);
  frame();
  world.MutableInput().SetMouseButton(MouseButton::Left, false);
  frame();
  // The click must toggle exactly once; a second report of it would switch the flag back off.
  EXPECT_TRUE(cheats->on);
  world.SetGui(nullptr);
}

}  // namespace
}  // namespace engine
