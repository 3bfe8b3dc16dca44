/*
 * Drives sliders, toggles and a dropdown in loaded scenes, both by direct calls and through
 * simulated clicks and drags, and records what their valueChanged listeners hear. The expected
 * lists therefore check the order and the number of notifications as well as the final values.
 * Visible results, such as the slider's fill or the dropdown's caption, are read back from the
 * scene nodes.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(UiTest, ProgrammaticSetFiresOnlyTheListenersBoundAtThatMoment) {
  Load("page");
  auto& slider = Get<engine::Slider>("Canvas/Stage/Volume");
  std::vector<std::string> heard;
  const int a = slider.valueChanged.Add([&](float v) { heard.push_back("A" + std::to_string(static_cast<int>(v))); });
  slider.SetValue(7);
  slider.valueChanged.Remove(a);
  // Starts at -1 and then holds the id of C, so B adds C on its first call only; otherwise each
  // call of B would add another listener.
  int late = -1;
  slider.valueChanged.Add([&](float v) {
    heard.push_back("B" + std::to_string(static_cast<int>(v)));
    // Added during the call: waits for the next one.
    if (late < 0) late = slider.valueChanged.Add([&](float w) { heard.push_back("C" + std::to_string(static_cast<int>(w))); });
  });
  slider.SetValue(2);
  slider.SetValue(2);  // no change, no call
  slider.SetValue(9);
  // 7 reaches A alone. 2 reaches B, which adds C too late for that call; the repeated 2 reaches
  // nobody, and 9 reaches B and then C.
  EXPECT_THAT(heard, ElementsAre("A7", "B2", "B9", "C9"));
}

TEST_F(UiTest, ListenerRemovedDuringACallIsSkipped) {
  Load("page");
  auto& slider = Get<engine::Slider>("Canvas/Stage/Volume");
  int second = 0, secondId = 0;
  // secondId is captured by reference because the listener it names is added only on the next
  // line.
  slider.valueChanged.Add([&](float) { slider.valueChanged.Remove(secondId); });
  secondId = slider.valueChanged.Add([&](float) { ++second; });
  slider.SetValue(1);
  EXPECT_EQ(second, 0);
}

TEST_F(UiTest, DraggingTheSliderSetsItsValueAndFill) {
  Load("page");
  auto& slider = Get<engine::Slider>("Canvas/Stage/Volume");
  std::vector<float> heard;
  slider.valueChanged.Add([&](float v) { heard.push_back(v); });
  driver->DragSlider("Canvas/Stage/Volume", 0.8f);
  EXPECT_NEAR(slider.Value(), 8, 1e-4);
  ASSERT_FALSE(heard.empty());
  EXPECT_NEAR(heard.back(), 8, 1e-4);
  // Strictly rising values mean that the drag neither notifies twice for one value nor steps back
  // on the way to 8.
  for (std::size_t i = 1; i < heard.size(); ++i) EXPECT_GT(heard[i], heard[i - 1]);
  // The slider runs from 0 to 10, so a value of 8 puts the fill's right anchor at 8 / 10.
  EXPECT_NEAR(Get<engine::RectTransform>("Canvas/Stage/Volume/Fill").anchorMax.x, 0.8f, 1e-4);
  const engine::RectF fill = Get<engine::RectTransform>("Canvas/Stage/Volume/Fill").Rect();
  EXPECT_NEAR(fill.w, 320, 1e-3);
  // A locked slider does not move.
  slider.SetInteractable(false);
  driver->DragSlider("Canvas/Stage/Volume", 0.1f);
  EXPECT_NEAR(slider.Value(), 8, 1e-4);
}

TEST_F(UiTest, SliderClampsAndRoundsWholeNumbers) {
  Load("page");
  auto& slider = Get<engine::Slider>("Canvas/Stage/Volume");
  struct Case {
    bool whole;
    float set, expect;
  };
  for (const Case& c : {Case{false, -3, 0}, Case{false, 12, 10}, Case{false, 2.25f, 2.25f}, Case{true, 2.6f, 3},
                        Case{true, 2.4f, 2}, Case{false, std::nanf(""), 0}}) {
    slider.wholeNumbers = c.whole;
    // Each case starts from 5, which none of them expects, so a set that was ignored would show;
    // NaN must become 0 and not leave the 5.
    slider.SetValueWithoutNotify(5);
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.Value(), c.expect) << c.set;
  }
}

TEST_F(UiTest, ToggleGroupKeepsOneOn) {
  Load("page");
  engine::Node* parent = &driver->Require("Canvas/Stage");
  auto* group = parent->AddComponent<engine::ToggleGroup>();
  std::vector<engine::Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    engine::Node* n = world->CreateNode("T" + std::to_string(i), parent);
    n->AddComponent<engine::RectTransform>()->sizeDelta = {50, 50};
    n->SetLocalPosition({-400.0f + i * 100.0f, -300, 0});
    n->AddComponent<engine::UiImage>();
    auto* t = n->AddComponent<engine::Toggle>();
    t->group = group;
    toggles.push_back(t);
  }
  std::vector<std::string> heard;
  toggles[0]->valueChanged.Add([&](bool on) { heard.push_back(on ? "0 on" : "0 off"); });
  driver->Click("Canvas/Stage/T0");
  driver->Click("Canvas/Stage/T0");  // the last one on stays on
  driver->Click("Canvas/Stage/T2");
  // The second click on T0 adds no entry; the click on T2 turns T0 off through the group and
  // notifies its listener.
  EXPECT_THAT(heard, ElementsAre("0 on", "0 off"));
  EXPECT_FALSE(toggles[0]->isOn);
  EXPECT_TRUE(toggles[2]->isOn);
}

TEST_F(UiTest, DropdownBuildsRowsFromItsTemplateAndPicks) {
  Load("dropdown");
  auto& dropdown = Get<engine::Dropdown>("Canvas/Mode");
  EXPECT_EQ(driver->Text("Canvas/Mode/Caption"), "1920x1080");
  std::vector<int> picked;
  dropdown.valueChanged.Add([&](int v) { picked.push_back(v); });
  driver->Click("Canvas/Mode");
  ASSERT_EQ(dropdown.Rows().size(), 2u);
  world->Step(1.0f / 60);  // lay the rows out
  EXPECT_EQ(driver->Text("Canvas/Mode/List/Item 1/Label"), "1280x720");
  EXPECT_TRUE(driver->Click("Canvas/Mode/List/Item 1"));
  EXPECT_THAT(picked, ElementsAre(1));
  EXPECT_EQ(driver->Text("Canvas/Mode/Caption"), "1280x720");
  // The list must be closed right after the pick, while the rows are checked only after one more
  // step.
  EXPECT_FALSE(dropdown.IsShown());
  EXPECT_FALSE(driver->Require("Canvas/Mode/List").ActiveSelf());
  world->Step(1.0f / 60);
  EXPECT_TRUE(dropdown.Rows().empty());
}

}  // namespace
}  // namespace uitest
