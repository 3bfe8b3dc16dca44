/*
 * Sends a simulated pointer over loaded scenes and checks which bound calls arrive and in what
 * order. The driver turns a node path into a screen point and moves or clicks there; whatever
 * takes the pointer runs its calls, and these gather in the probe's list. That list keeps growing
 * during a test, so later expectations repeat the earlier entries. The closing parameterised test
 * loads broken scenes instead and checks the text of the error.
 */
#include <gmock/gmock.h>

#include "UiFixture.h"
#include "engine/core/SceneError.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/WorldSprites.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST_F(UiTest, ClickReachesTheBoundMethodWithItsArgument) {
  Load("page");
  EXPECT_TRUE(driver->Click("Canvas/Stage/Card"));
  EXPECT_THAT(Probe().calls, ElementsAre("ChooseCard 3"));
  // Clicking the label inside the button is a click on the button.
  EXPECT_TRUE(driver->Click("Canvas/Stage/Card/Label"));
  EXPECT_TRUE(driver->Click("Canvas/Stage/Named"));
  // Named also carries hover bindings: moving onto it enters first.
  EXPECT_THAT(Probe().calls, ElementsAre("ChooseCard 3", "ChooseCard 3", "Enter", "SetName qingyi", "Ping"));
}

TEST_F(UiTest, CodeListenersRunAfterTheSceneCallsAndCanBeRemoved) {
  Load("page");
  auto& button = Get<engine::Button>("Canvas/Stage/Card");
  int heard = 0;
  // Add returns an id, the handle Remove needs later.
  const int id = button.clicked.Add([&] { ++heard; });
  driver->Click("Canvas/Stage/Card");
  EXPECT_EQ(heard, 1);
  button.clicked.Remove(id);
  driver->Click("Canvas/Stage/Card");
  EXPECT_EQ(heard, 1);
  // Removing the code listener leaves the scene's own binding alone, so both clicks reached the
  // probe.
  EXPECT_EQ(Probe().calls.size(), 2u);
}

TEST_F(UiTest, DisabledButtonOrLockedGroupIgnoresClicks) {
  Load("page");
  EXPECT_TRUE(driver->Click("Canvas/Stage/Locked"));  // the pointer reaches it...
  EXPECT_THAT(Probe().calls, IsEmpty());              // ...but it does nothing
  Get<engine::Button>("Canvas/Stage/Locked").SetInteractable(true);
  driver->Click("Canvas/Stage/Locked");
  EXPECT_THAT(Probe().calls, ElementsAre("Ping"));

  // The group sits on the button's ancestor and switches off everything beneath it, without
  // changing the button's own flag.
  auto* group = driver->Require("Canvas/Stage").AddComponent<engine::CanvasGroup>();
  group->interactable = false;
  driver->Click("Canvas/Stage/Card");
  EXPECT_THAT(Probe().calls, ElementsAre("Ping"));
  group->interactable = true;
  driver->Click("Canvas/Stage/Card");
  EXPECT_THAT(Probe().calls, ElementsAre("Ping", "ChooseCard 3"));
}

TEST_F(UiTest, ShownPageBlocksWhatLiesUnderIt) {
  Load("page");
  engine::Node& page = driver->Require("Canvas/Page");
  page.SetActive(true);
  // False means something else took the pointer. Compare the disabled button, whose click returns
  // true because the pointer did reach it.
  EXPECT_FALSE(driver->Click("Canvas/Stage/Card"));
  EXPECT_THAT(Probe().calls, IsEmpty());
  EXPECT_TRUE(driver->Click("Canvas/Page/Close"));  // the page's own button works
  EXPECT_THAT(Probe().calls, ElementsAre("Ping"));

  // A group that lets the pointer through does not block.
  page.GetComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  // The page is still active here; only its hold on the pointer has been lifted.
  EXPECT_TRUE(driver->Click("Canvas/Stage/Card"));
  page.SetActive(false);
  EXPECT_TRUE(driver->Click("Canvas/Stage/Card"));
  EXPECT_THAT(Probe().calls, ElementsAre("Ping", "ChooseCard 3", "ChooseCard 3"));
}

TEST_F(UiTest, EnterAndExitFireOnceEach) {
  Load("page");
  driver->Hover("Canvas/Stage/Named");
  const engine::Vec2 c = driver->ScreenCentre("Canvas/Stage/Named");
  // A small move within the widget must not count as a new entry.
  driver->MoveTo({c.x + 20, c.y + 5});  // still over it
  world->Run(3, 1.0f / 60);             // frames re-test the pointer
  EXPECT_THAT(Probe().calls, ElementsAre("Enter"));
  driver->Hover("Canvas/Stage/Card");
  world->Run(2, 1.0f / 60);
  // The exit was already sent on moving to the card, so leaving the screen must not send a second
  // one.
  driver->Leave();
  EXPECT_THAT(Probe().calls, ElementsAre("Enter", "Exit"));
}

TEST_F(UiTest, PageOpeningUnderAStillPointerSendsTheExit) {
  Load("page");
  driver->Hover("Canvas/Stage/Named");
  driver->Require("Canvas/Page").SetActive(true);
  // The pointer never moves; the frame's own re-test finds the page on top and tells the covered
  // widget that it lost the pointer.
  world->Step(1.0f / 60);
  EXPECT_THAT(Probe().calls, ElementsAre("Enter", "Exit"));
}

TEST_F(UiTest, StageObjectsTakeThePointerUnlessAWidgetCoversThem) {
  Load("page");
  // A stage object under the world camera's centre, which the Locked button covers on screen.
  engine::Node* seat = world->CreateNode("Seat");
  // A stage object has no widget rectangle, so this component gives it the area the pointer can
  // hit, while the trigger holds the calls to make.
  seat->AddComponent<engine::PointerArea>()->size = {2, 2};
  auto* trigger = seat->AddComponent<engine::EventTrigger>();
  trigger->onClick.push_back(engine::MakePersistentCall(Probe(), "Ping"));
  engine::Node* other = world->CreateNode("Far");
  // Off the camera's centre, so that no widget covers it.
  other->SetLocalPosition({6, 3, 0});
  other->AddComponent<engine::PointerArea>()->size = {1, 1};
  auto* far = other->AddComponent<engine::EventTrigger>();
  // A different method from the seat's, so the log shows which of the two objects was clicked.
  far->onClick.push_back(engine::MakePersistentCall(Probe(), "Enter"));

  EXPECT_FALSE(driver->Click("Seat"));  // the button above it takes the click
  EXPECT_THAT(Probe().calls, IsEmpty());
  EXPECT_TRUE(driver->Click("Far"));
  EXPECT_THAT(Probe().calls, ElementsAre("Enter"));
  // With the covering button inactive, the same click now falls through to the stage.
  driver->Require("Canvas/Stage/Locked").SetActive(false);
  EXPECT_TRUE(driver->Click("Seat"));
  EXPECT_THAT(Probe().calls, ElementsAre("Enter", "Ping"));
}

TEST_F(UiTest, ReleaseAwayFromThePressedButtonIsNoClick) {
  Load("page");
  // Raw pointer events are used because the press and the release must land on different widgets,
  // which a driver click cannot do.
  auto& ui = engine::UiSystem::Of(*world);
  ui.PointerMove(driver->ScreenCentre("Canvas/Stage/Card"));
  ui.PointerDown();
  ui.PointerMove(driver->ScreenCentre("Canvas/Stage/Named"));
  ui.PointerUp();
  // The single entry is the hover on arrival: neither the pressed button nor the one under the
  // release counts as clicked.
  EXPECT_THAT(Probe().calls, ElementsAre("Enter"));
}

TEST_F(UiTest, HandlerThatDestroysItsOwnPageIsSafe) {
  Load("page");
  auto& button = Get<engine::Button>("Canvas/Stage/Card");
  // Destroys an ancestor of the button while its click is still being delivered.
  button.clicked.Add([&] { world->Destroy(&driver->Require("Canvas/Stage")); });
  EXPECT_TRUE(driver->Click("Canvas/Stage/Card"));
  // Destroyed nodes wait to be freed, so a frame is run to show that nothing touches them
  // afterwards.
  world->Step(1.0f / 60);
  EXPECT_THAT(Probe().calls, ElementsAre("ChooseCard 3"));
  EXPECT_THROW(driver->Require("Canvas/Stage/Card"), std::runtime_error);
}

// One broken scene and the pieces of text its error must contain.
struct BadScene {
  const char* scene;
  std::vector<const char*> fragments;
};

class BadSceneTest : public UiTest, public ::testing::WithParamInterface<BadScene> {};

TEST_P(BadSceneTest, FailsToLoadNamingTheNodeKeyAndValue) {
  try {
    // A load that succeeds falls through to the failure below, and an exception of another type is
    // not caught here, so it fails the test too.
    world->LoadSceneNow(GetParam().scene);
    FAIL() << "loaded";
  } catch (const engine::SceneError& e) {
    // Each fragment is looked for separately, which leaves the message's wording and order free.
    for (const char* f : GetParam().fragments) EXPECT_THAT(e.what(), HasSubstr(f));
  }
}

// The fragments name the node, the key and the offending value, some with what was expected: the
// bad fill must mention both the accepted Radial360 and the quoted "Diagonal".
INSTANTIATE_TEST_SUITE_P(
    Scenes, BadSceneTest,
    ::testing::Values(BadScene{"missing_method",
                               {"missing_method.json", "Canvas/OkBtn", "onClick", "Screen", "NoSuchMethod"}},
                      BadScene{"wrong_arg", {"Canvas/OkBtn", "ChooseCard", "int", "a string"}},
                      BadScene{"bad_fill", {"Canvas/Bar", "fillMethod", "Radial360", "\"Diagonal\""}},
                      BadScene{"bad_image_type", {"Canvas/Panel", "imageType", "sliced", "\"tiled\""}},
                      BadScene{"bad_tag_colours", {"Canvas/Label", "tagColors", "#0056FF", "\"blue\""}},
                      BadScene{"bad_outline", {"Canvas/Label", "outlineWidth", "-2"}}));

}  // namespace
}  // namespace uitest
