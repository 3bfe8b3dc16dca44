/*
 * Loads scenes and templates and checks the nodes they build, the moment a scene change happens
 * and the text of errors. LoadSceneNow builds at once and throws SceneError on failure. LoadScene
 * only records a request, which the end of the next Step carries out; if that fails, the error is
 * logged and the current scene stays. Instantiate reports failure with a null result and a log
 * entry. Keeper serves as the node that outlives its scene, and its update count shows that frames
 * kept running.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>

#include "WorldFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneError.h"
#include "engine/core/TypeRegistry.h"

namespace coretest {
namespace {

using engine::Node;

using SceneTest = WorldTest;

TEST_F(SceneTest, SetsTransformsValuesAndReferencesByPath) {
  world->LoadSceneNow("battle");
  EXPECT_EQ(world->ActiveSceneName(), "battle");
  EXPECT_EQ(world->ActiveSceneBuildIndex(), 1);
  Node* main = world->Find("MainControll");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->LocalPosition(), (engine::Vec3{1, 2, 3}));
  EXPECT_EQ(main->LocalScale(), (engine::Vec3{2, 2, 2}));
  auto* screen = main->GetComponent<BaseScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->TypeName(), "ModeScreen");
  Node* seat = world->Find("Seat");
  EXPECT_EQ(screen->Target.Get(), seat);
  ASSERT_EQ(screen->Items.size(), 2u);
  EXPECT_EQ(screen->Items[1].Get(), world->Find("Stage"));
  EXPECT_EQ(screen->MarkerRef->label, "seat");
  ASSERT_EQ(screen->Markers.size(), 2u);
  EXPECT_EQ(screen->Markers[1]->label, "hidden");  // references may point at inactive nodes
  EXPECT_EQ(screen->Spawn.path, "Prefabs/Test/unit");
  EXPECT_EQ(screen->Level, 3);
  EXPECT_FLOAT_EQ(screen->Speed, 1.5f);
  EXPECT_TRUE(screen->Debug);
  EXPECT_EQ(screen->Title, "戏台");
  EXPECT_EQ(screen->Offset, (engine::Vec3{1, 2, 0}));
  // Numbers is bound by ModeScreen::Bind and the fields above by BaseScreen::Bind, so one
  // component has to be filled from both.
  EXPECT_EQ(static_cast<ModeScreen*>(screen)->Numbers, (std::vector<int>{4, 5}));
  // The recorder on the inactive node has not woken.
  EXPECT_EQ(CountEvents("Awake:Hidden"), 0);
}

TEST_F(SceneTest, LoadsAtFrameEndByNameOrIndexKeepingTheSurvivorAndDroppingTheDuplicate) {
  world->LoadSceneNow("title");
  ASSERT_TRUE(Keeper::instance);
  Keeper* first = Keeper::instance.Get();
  // A handle turns false once its node is destroyed, so it can still be asked after the load, when
  // a raw pointer would dangle. The raw pointer to the Keeper works because that node survives.
  engine::Handle<Node> titleRoot(world->Find("TitleRoot"));
  world->Run(2, 0.1f);
  EXPECT_EQ(first->updates, 2);

  world->LoadScene(1);
  EXPECT_TRUE(titleRoot);  // not before the end of the frame
  world->Step(0.1f);
  EXPECT_FALSE(titleRoot);
  EXPECT_EQ(CountEvents("Destroy:TitleRoot"), 1);
  EXPECT_EQ(world->ActiveSceneName(), "battle");
  EXPECT_EQ(Keeper::instance.Get(), first);  // the battle scene's copy destroyed itself
  EXPECT_EQ(world->FindComponents<Keeper>().size(), 1u);
  world->Step(0.1f);
  // Two updates came from Run, the third from the frame whose end did the load, and the fourth
  // from this Step.
  EXPECT_EQ(first->updates, 4);  // it kept running through the load

  world->LoadScene("battle");
  world->LoadScene(0);  // the last request wins
  world->Step(0.1f);
  EXPECT_EQ(world->ActiveSceneBuildIndex(), 0);
  EXPECT_EQ(world->Find("MainControll"), nullptr);
  EXPECT_EQ(Keeper::instance.Get(), first);
}

TEST_F(SceneTest, BadIndexOrBrokenSceneKeepsTheCurrentOne) {
  world->LoadSceneNow("title");
  engine::LogCapture capture;
  // An unknown index is refused in the call itself, so its message is there before any Step. The
  // broken scene is requested normally and fails in the Step that tries to load it.
  world->LoadScene(7);
  EXPECT_TRUE(capture.Contains("no scene with build index 7"));
  world->LoadScene("broken_ref");
  world->Step(0.1f);
  EXPECT_TRUE(capture.Contains("scene 'broken_ref' not loaded"));
  EXPECT_EQ(world->ActiveSceneName(), "title");
  EXPECT_NE(world->Find("TitleRoot"), nullptr);
}

TEST_F(SceneTest, LoadingFailsNamingFileNodeKeyAndValue) {
  struct Case {
    const char* scene;
    std::vector<std::string> fragments;
  };
  // Only fragments are matched, so the wording around them may change. The value 1e+39 is valid
  // JSON and fits a double, but lies above the float maximum of about 3.4e38, so it needs a range
  // check of its own. The broken template fails although nothing instantiates it: the load itself
  // checks the templates a scene refers to.
  const Case cases[] = {
      {"broken_ref",
       {"scenes/broken_ref.json", "node 'MainControll/Inner'", "ModeScreen", "key 'Target'",
        "'Stage/Missing' does not resolve"}},
      {"broken_template", {"scenes/broken_template.json", "key 'Spawn'", "Prefabs/Test/nothing", "file not found"}},
      {"missing_component", {"node 'MainControll'", "key 'MarkerRef'", "\"Seat\" has no Marker component"}},
      {"unknown_key", {"node 'MainControll'", "key 'Levle' names no field of BaseScreen"}},
      {"wrong_kind", {"key 'Level'", "expects an integer, got \"three\""}},
      {"float_overflow", {"scenes/float_overflow.json", "key 'Speed'", "within the float range", "1e+39"}},
      {"unknown_type", {"no component class named \"NoSuchScreen\""}},
      {"no_name", {"node 'Top'", "needs a string 'name'"}},
      {"not_json", {"scenes/not_json.json: not valid JSON"}},
      {"absent", {"scenes/absent.json: file not found"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    try {
      world->LoadSceneNow(c.scene);
      // Reached only if nothing was thrown. It records a failure without leaving the test, so the
      // remaining cases still run.
      ADD_FAILURE() << "loaded";
    } catch (const engine::SceneError& e) {
      for (const auto& f : c.fragments) EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
    }
    EXPECT_TRUE(world->RootNodes().empty());  // nothing half-built is left behind
  }
  EXPECT_TRUE(Events().empty());  // and nothing woke
}

TEST_F(SceneTest, ScenePartsBuildInPlaceWithReferencesAcrossTheScene) {
  world->LoadSceneNow("with_parts");
  Node* page = nullptr;  // inactive: not found by name
  // RootNodes lists inactive nodes too, which the scene-wide Find leaves out.
  for (Node* n : world->RootNodes())
    if (n->Name() == "Page") page = n;
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(page->ActiveSelf());
  auto* screen = page->GetComponent<BaseScreen>();
  ASSERT_NE(screen, nullptr);
  Node* mark = page->FindChild("Inner/Mark");
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(screen->Target.Get(), mark);  // a part nested in a part
  ASSERT_EQ(screen->Items.size(), 1u);
  EXPECT_EQ(screen->Items[0].Get(), world->Find("Seat"));  // a node of the scene outside the part
  EXPECT_EQ(mark->GetComponent<Marker>()->label, "in a part");
}

TEST_F(SceneTest, BrokenScenePartsNameTheSceneThePartAndTheKey) {
  struct Case {
    std::string scene;
    std::vector<std::string> fragments;
  };
  // A part that includes itself would expand without end, so the loop has to be detected and
  // reported. The last case shows that a reference broken inside a part is still reported under
  // the scene being loaded.
  const std::vector<Case> cases = {
      {"part_loop", {"scenes/part_loop.json", "key 'include'", "'scenes/parts/loop.json' includes itself"}},
      {"part_absent", {"scenes/part_absent.json", "key 'include'", "scenes/parts/absent.json"}},
      {"part_with_keys", {"scenes/part_with_keys.json", "key 'include'", "no other keys"}},
      {"part_broken", {"scenes/part_broken.json", "node 'Broken'", "key 'Target'", "'Stage/Nowhere' does not resolve"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    try {
      world->LoadSceneNow(c.scene);
      ADD_FAILURE() << "loaded";
    } catch (const engine::SceneError& e) {
      for (const auto& f : c.fragments) EXPECT_NE(std::string(e.what()).find(f), std::string::npos) << e.what();
    }
    EXPECT_TRUE(world->RootNodes().empty());
  }
}

TEST_F(SceneTest, TemplateInstantiatesUnderAParentWithItsOwnReferences) {
  Node* parent = world->CreateNode("MonsterRightTran");
  parent->SetLocalPosition({10, 0, 0});
  Node* unit = world->Instantiate("Prefabs/Test/unit", parent, "Mon1001");
  ASSERT_NE(unit, nullptr);
  EXPECT_EQ(unit->Name(), "Mon1001");
  EXPECT_EQ(unit->Parent(), parent);
  // The parent adds {10, 0, 0} without turning or scaling; the remaining {0, 1, 0} is the position
  // the template root brings along.
  EXPECT_EQ(unit->WorldPosition(), (engine::Vec3{10, 1, 0}));
  auto* screen = unit->GetComponent<BaseScreen>();
  Node* body = unit->FindChild("Body");
  EXPECT_EQ(screen->Target.Get(), body);
  EXPECT_EQ(screen->MarkerRef->label, "body");
  EXPECT_EQ(CountEvents("Awake:Body"), 1);

  // A template may refer to itself because Spawn makes a copy only when asked; copying during the
  // build would never end.
  Node* second = screen->Spawn.Instantiate(nullptr, "again");  // the template names itself
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Parent(), nullptr);
  // Each copy resolves references among its own nodes, so the second must not point at the body of
  // the first.
  EXPECT_NE(second->GetComponent<BaseScreen>()->Target.Get(), body);

  engine::LogCapture capture;
  EXPECT_EQ(world->Instantiate("Prefabs/Test/nothing", parent, "x"), nullptr);
  EXPECT_TRUE(capture.Contains("Prefabs/Test/nothing.json: file not found"));
  EXPECT_EQ(world->Instantiate("../secret", parent, "x"), nullptr);
  EXPECT_TRUE(capture.Contains("not a resource path inside the assets"));
}

// Failures that are not the builder's own: a reader of its own that trips on a missing key, and a
// class that cannot be made.
struct FragileReader : engine::Component {
  int size = 0;
  void ReadProperties(const nlohmann::json& object, engine::LoadContext&) override {
    // For a missing key, at throws the JSON library's own exception, not a SceneError, and its
    // text names the key.
    size = object.at("size").get<int>();
  }
};
struct FragileMaker : engine::Component {
  FragileMaker() { throw std::runtime_error("the stage ran out of seats"); }
};

TEST_F(SceneTest, AnyFailureInABuildKeepsTheCurrentSceneAndNamesWhatFailed) {
  // The registry is shared by the whole process, so both classes stay registered after this test.
  // They must be known before the loads below, which would otherwise fail with an unknown class
  // instead.
  auto& types = engine::TypeRegistry::Instance();
  types.Register<FragileReader, engine::Component>("FragileReader");
  types.Register<FragileMaker, engine::Component>("FragileMaker");
  world->LoadSceneNow("title");
  engine::LogCapture capture;

  world->LoadScene("fragile_reader");
  world->Step(0.1f);
  EXPECT_TRUE(
      capture.Contains("scene 'fragile_reader' not loaded: scenes/fragile_reader.json: node 'Stage/Box': "
                       "FragileReader: "))
      << ::testing::PrintToString(capture.Texts());
  EXPECT_TRUE(capture.Contains("'size'"));
  world->LoadScene("fragile_maker");
  world->Step(0.1f);
  EXPECT_TRUE(
      capture.Contains("scene 'fragile_maker' not loaded: scenes/fragile_maker.json: node 'Stage': key 'type': "
                       "\"FragileMaker\" cannot be made: the stage ran out of seats"));
  // A reader that fails in its own way (a disk error, say) reaches the load as it is.
  world->SetAssetReader(
      [](const std::string& path) -> std::optional<std::string> { throw std::runtime_error("cannot read " + path); });
  world->LoadScene("battle");
  world->Step(0.1f);
  EXPECT_TRUE(capture.Contains("scene 'battle' not loaded: cannot read scenes/battle.json"));
  EXPECT_EQ(world->ActiveSceneName(), "title");
  EXPECT_NE(world->Find("TitleRoot"), nullptr);
  world->Step(0.1f);
  // One update for each of the four Steps since the title scene loaded: three whose load failed
  // and the one just above.
  EXPECT_EQ(Keeper::instance->updates, 4);  // the title scene kept running
  world->SetAssetRoot(std::string(OPERA_TEST_DATA_DIR) + "/engine");

  // A template whose read failed is checked again by the next build, not taken as checked.
  int reads = 0;
  // The counter moves only when the template path matches, as the path is compared first. The
  // first read of the template throws; later ones return a template with an unknown class.
  world->SetAssetReader([&reads](const std::string& path) -> std::optional<std::string> {
    if (path == "scenes/spawner.json")
      return R"({"nodes": [{"name": "MainControll", "components": [{"type": "BaseScreen", "Spawn": "Prefabs/x"}]}]})";
    if (path == "Prefabs/x.json" && reads++ == 0) throw std::runtime_error("disk hiccup");
    return R"({"name": "X", "components": [{"type": "NoSuchScreen"}]})";
  });
  // The order follows the counter: the first load meets the read error, the second the unknown
  // class. Had the failed template been remembered as checked, the second load would succeed.
  for (const char* why : {"disk hiccup", "no component class named \"NoSuchScreen\""}) {
    SCOPED_TRACE(why);
    try {
      world->LoadSceneNow("spawner");
      ADD_FAILURE() << "loaded";
    } catch (const engine::SceneError& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr("template 'Prefabs/x' cannot be built"));
      EXPECT_THAT(e.what(), ::testing::HasSubstr(why));
    }
  }
  // Setting the root again replaces the stub reader, so the template below comes from the test
  // data.
  world->SetAssetRoot(std::string(OPERA_TEST_DATA_DIR) + "/engine");

  EXPECT_EQ(world->Instantiate("Prefabs/Test/fragile", nullptr, "x"), nullptr);
  EXPECT_TRUE(capture.Contains("instantiate 'Prefabs/Test/fragile': Prefabs/Test/fragile.json: node 'Fragile'"));
  EXPECT_EQ(world->Find("x"), nullptr);
}

}  // namespace
}  // namespace coretest
