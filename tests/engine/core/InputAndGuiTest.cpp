/*
 * Checks key input and the immediate-mode GUI pass as a behaviour sees them, frame by frame. Input
 * changes are made between steps, read during the next Step, and their pressed and released marks
 * are gone in the frame after. For the GUI, BeginFrame takes the input first and Step then runs
 * the updates followed by OnGUI, where Button both draws and answers whether it was clicked. A
 * click asked for by label is therefore answered in the next pass.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "WorldFixture.h"
#include "engine/core/Input.h"
#include "engine/core/RecordingGui.h"

namespace coretest {
namespace {

using engine::GuiRect;
using engine::Key;
using engine::MouseButton;
using engine::Node;

using InputAndGuiTest = WorldTest;

// What a behaviour reads of the Space key in each Update, as "P" pressed, "H" held, "R" released.
struct KeyReader : engine::Behaviour {
  std::vector<std::string> seen;
  // An entry is added even when nothing happened, so the list has one item per frame and lines up
  // with the expected one.
  void Update() override {
    const auto& in = GetWorld().Input();
    std::string s;
    if (in.Pressed(Key::Space)) s += "P";
    if (in.Held(Key::Space)) s += "H";
    if (in.Released(Key::Space)) s += "R";
    seen.push_back(s);
  }
};

TEST_F(InputAndGuiTest, KeysArePressedReleasedAndHeldWithinTheFrameTheyHappen) {
  // Per frame: what happens to the key before the frame, and what Update sees.
  struct Case {
    const char* name;
    std::vector<std::vector<bool>> before;  // key changes before each frame (true = down)
    std::vector<std::string> expected;
  };
  // Pressed and released record that a change happened, while held is the state at the end. A tap
  // thus gives "PR" without "H", and a release followed by a new press gives all three.
  const Case cases[] = {
      {"press, hold, release", {{true}, {}, {}, {false}, {}}, {"PH", "H", "H", "R", ""}},
      {"tap inside one frame", {{true, false}, {}}, {"PR", ""}},
      {"release then press again", {{true}, {false, true}, {}}, {"PH", "PHR", "H"}},
      {"nothing", {{}, {}}, {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per case keeps a key left down in one case from showing up in the next.
    auto w = std::make_unique<engine::World>();
    auto* reader = w->CreateNode("reader")->AddComponent<KeyReader>();
    w->Step(0.01f);  // Start
    reader->seen.clear();
    for (const auto& changes : c.before) {
      for (bool down : changes) w->MutableInput().SetKey(Key::Space, down);
      w->Step(0.01f);
    }
    EXPECT_EQ(reader->seen, c.expected);
  }
}

// Draws one button per pass and counts its clicks; can be told to throw.
struct PanelUser : engine::Behaviour {
  std::string label = "增加茶水99";
  GuiRect rect{0, 200, 100, 30};
  int clicks = 0;
  int passes = 0;
  bool fail = false;
  void Update() override { Events().push_back("Update:" + GetNode().Name()); }
  void OnGUI(engine::Gui& gui) override {
    Events().push_back("GUI:" + GetNode().Name());
    // Counted before the throw, so passes also includes those that failed.
    ++passes;
    if (fail) throw std::runtime_error("panel broke");
    if (gui.Button(rect, label)) ++clicks;
  }
};

TEST_F(InputAndGuiTest, GuiPassRunsAfterUpdateAndAButtonIsClickedByLabelOnTheNextFrame) {
  engine::RecordingGui gui;
  auto* a = world->CreateNode("a")->AddComponent<PanelUser>();
  auto* b = world->CreateNode("b")->AddComponent<PanelUser>();
  b->label = "茶水归0";
  b->rect = {0, 320, 100, 30};
  auto* off = world->CreateNode("off")->AddComponent<PanelUser>();
  world->Step(0.01f);
  EXPECT_EQ(a->passes, 0) << "no Gui set: no pass";

  world->SetGui(&gui);
  off->SetEnabled(false);
  // Drops the Update events of the step made before the Gui was set.
  Events().clear();
  gui.BeginFrame(world->Input());
  world->Step(0.01f);
  EXPECT_EQ(Events(), (std::vector<std::string>{"Update:a", "Update:b", "GUI:a", "GUI:b"}));
  ASSERT_EQ(gui.Buttons().size(), 2u);
  EXPECT_EQ(gui.Buttons()[1].label, "茶水归0");
  EXPECT_EQ(gui.Buttons()[1].rect, (GuiRect{0, 320, 100, 30}));
  // The rectangle is x, y, width, height, so this button covers x 0 to 100 and y 320 to 350; 150
  // lies to its right.
  EXPECT_TRUE(gui.Covers({50, 330}));
  EXPECT_FALSE(gui.Covers({150, 330}));

  EXPECT_FALSE(gui.Click("戏票增加99")) << "not drawn in the last pass";
  EXPECT_TRUE(gui.Click("茶水归0"));
  gui.BeginFrame(world->Input());
  world->Step(0.01f);
  EXPECT_EQ(a->clicks, 0);
  EXPECT_EQ(b->clicks, 1);
  gui.BeginFrame(world->Input());
  world->Step(0.01f);
  EXPECT_EQ(b->clicks, 1) << "one click, one frame";
  EXPECT_EQ(off->passes, 0);

  // A click whose button is gone at the next pass does not wait for it to come back.
  EXPECT_TRUE(gui.Click("茶水归0"));
  // The label was drawn in the last pass, so Click accepts it, but the next pass does not draw it
  // and the click is dropped there.
  b->SetEnabled(false);
  gui.BeginFrame(world->Input());
  world->Step(0.01f);
  b->SetEnabled(true);
  gui.BeginFrame(world->Input());
  world->Step(0.01f);
  EXPECT_EQ(b->clicks, 1);
}

TEST_F(InputAndGuiTest, MouseClicksAButtonWhenPressedAndReleasedInsideIt) {
  engine::RecordingGui gui;
  world->SetGui(&gui);
  auto* a = world->CreateNode("a")->AddComponent<PanelUser>();
  // BeginFrame has to come before Step, as the pressed and released marks do not outlive the step.
  auto frame = [&] {
    gui.BeginFrame(world->Input());
    world->Step(0.01f);
  };
  auto& input = world->MutableInput();
  frame();
  // Inside the button, which spans x 0 to 100 and y 200 to 230; the later move to y 400 leaves it.
  input.SetMousePosition({20, 215});
  input.SetMouseButton(MouseButton::Left, true);
  frame();
  EXPECT_EQ(a->clicks, 0) << "a press alone is no click";
  input.SetMouseButton(MouseButton::Left, false);
  frame();
  EXPECT_EQ(a->clicks, 1);

  // Pressed inside, released outside: no click.
  input.SetMouseButton(MouseButton::Left, true);
  frame();
  input.SetMousePosition({20, 400});
  input.SetMouseButton(MouseButton::Left, false);
  frame();
  EXPECT_EQ(a->clicks, 1);
}

TEST_F(InputAndGuiTest, AThrowingGuiHandlerIsLoggedAndTheOthersStillDraw) {
  engine::RecordingGui gui;
  world->SetGui(&gui);
  // The parent is there so that the log can be checked for the full path of the node and not just
  // its name.
  Node* parent = world->CreateNode("Panel");
  auto* bad = world->CreateNode("Broken", parent)->AddComponent<PanelUser>();
  bad->fail = true;
  auto* good = world->CreateNode("Fine")->AddComponent<PanelUser>();
  engine::LogCapture capture;
  gui.BeginFrame(world->Input());
  world->Step(0.01f);
  EXPECT_TRUE(capture.Contains("Panel/Broken"));
  EXPECT_TRUE(capture.Contains("OnGUI"));
  EXPECT_TRUE(capture.Contains("panel broke"));
  EXPECT_EQ(good->passes, 1);
  // Broken throws before it reaches its button, so the one recorded belongs to Fine.
  ASSERT_EQ(gui.Buttons().size(), 1u);
  world->Step(0.01f);
  EXPECT_EQ(bad->passes, 2) << "abandoned for that frame only";
}

}  // namespace
}  // namespace coretest
