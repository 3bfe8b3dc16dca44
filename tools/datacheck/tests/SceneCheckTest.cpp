/*
 * Runs the data check on small fixture folders and on the shipped assets, both in process through
 * RunDataCheck and as the built command-line tool. In process, Check captures the status and both
 * output streams in a CheckRun, so that a test can pick out the lines about one file. One test
 * skips the run and drives SceneBuilder directly, with a resource check that records what it is
 * asked. Some fixtures use SceneCheckProbe, a type known only to this test program, so the suite
 * registers it along with the game's types before its first test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneError.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/data/check/DataCheckRun.h"
#include "game/title/RegisterGameTypes.h"

namespace {

namespace fs = std::filesystem;

// A screen class the checker has never heard of: its node reference, sprite list and template text
// are found through its bindings alone.
class SceneCheckProbe : public engine::Behaviour {
 public:
  engine::Handle<engine::Node> target;
  std::vector<std::string> frames;
  std::string spawn;
  // The bodies stay empty because only the names and signatures matter: they are what a scene's
  // onClick is checked against.
  void Open() {}
  void Choose(int) {}
  // A resource kind as third argument sends a field's text, or each element of its list, through
  // the resource check. The field target has no kind and is resolved as a node path. Choose takes
  // an int so that the string in wrong_argument.json is refused.
  static void Bind(engine::Binder<SceneCheckProbe>& b) {
    b.Field("target", &SceneCheckProbe::target)
        .Field("frames", &SceneCheckProbe::frames, engine::ResourceKind::Sprite)
        .Field("spawn", &SceneCheckProbe::spawn, engine::ResourceKind::Template)
        .Method("Open", &SceneCheckProbe::Open)
        .Method("Choose", &SceneCheckProbe::Choose);
  }
};

fs::path Fixture() { return fs::path(OPERA_TEST_DATA_DIR) / "scenecheck"; }
// The second packaged root. The sprite UI/checker/made, which good.json uses, is found only here,
// so a run without this root reports that file.
fs::path FixtureGenerated() { return fs::path(OPERA_TEST_DATA_DIR) / "scenecheck-generated"; }

struct CheckRun {
  // Not one of the check's own statuses 0, 1 and 2, so an unset status cannot pass for a result.
  int status = -1;
  std::vector<std::string> lines;  // of the standard output
  std::string err;

  // Lines of the output about one file.
  std::vector<std::string> About(const std::string& file) const {
    // Only a line that begins with the file name and a colon counts. The report on
    // unbuildable_template.json quotes "Prefabs/Checker/broken.json: node 'Row'" further along,
    // and that must not count as a second problem of broken.json.
    std::vector<std::string> found;
    for (const std::string& line : lines)
      if (line.rfind(file + ":", 0) == 0) found.push_back(line);
    return found;
  }
  std::string Text() const {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text + err;
  }
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // The newline at the end of the text adds no empty line: "a\nb\n" gives two. The tests rely on
  // this when they take the last line as the summary.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

CheckRun Check(const DataCheckOptions& options) {
  std::ostringstream out, err;
  CheckRun run;
  run.status = RunDataCheck(options, out, err);
  run.lines = Lines(out.str());
  run.err = err.str();
  return run;
}

DataCheckOptions FixtureOptions() {
  DataCheckOptions options;
  options.assets = Fixture();
  options.generated = FixtureGenerated();
  // Makes a missing generated folder end the run with status 2 instead of a note, so a misplaced
  // fixture folder shows up at once.
  options.generatedRequired = true;
  return options;
}

class SceneCheckTest : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. The registry is a single shared instance, so
  // the types stay registered for the tests that follow.
  static void SetUpTestSuite() {
    RegisterGameTypes();
    engine::TypeRegistry::Instance().Register<SceneCheckProbe, engine::Behaviour>("SceneCheckProbe");
  }
};

struct BrokenFixture {
  std::string file;
  std::vector<std::string> pieces;  // each in the file's one problem line
};

TEST_F(SceneCheckTest, EachBrokenFixtureIsReportedOnceWithItsFileNodeAndKey) {
  // Each row is one file and the pieces its line must hold, in whatever order. The fault in
  // broken.json shows up in two rows: as that file's own problem, and as the reason why
  // unbuildable_template.json cannot build its template.
  const std::vector<BrokenFixture> broken{
      {"scenes/unknown_type.json", {"node 'Stage/Seat'", "key 'type'", "no component class named \"NoSuchScreen\""}},
      {"scenes/unresolved_path.json",
       {"node 'Panel/List'", "key 'content'", "node path 'Panel/Nowhere' does not resolve"}},
      {"scenes/missing_method.json",
       {"node 'Menu/StartBtn'", "key 'onClick'", "no component with a method 'NoSuchMethod'"}},
      {"scenes/wrong_argument.json",
       {"node 'Menu/CardBtn'", "key 'onClick'", "method 'Choose' of SceneCheckProbe",
        "takes int, the call gives a string"}},
      {"scenes/unbuildable_template.json",
       {"node 'Menu/Pick'", "key 'rowTemplate'", "template 'Prefabs/Checker/broken' cannot be built",
        "Prefabs/Checker/broken.json: node 'Row'", "key 'target'"}},
      {"Prefabs/Checker/broken.json", {"node 'Row'", "key 'target'", "node path 'Row/Gone' does not resolve"}},
      {"scenes/unresolved_sprite.json",
       {"node 'Panel/Icon'", "key 'sprite'", "sprite 'UI/checker/gone' is not in the packaged data",
        "UI/checker/gone.png, UI/checker/gone.jpg, UI/checker/gone)"}},
      {"scenes/unresolved_skeleton.json",
       {"node 'Stage/Monster'", "key 'skeletonData'", "skeleton 'Skeleton/checker/absent' is not in the packaged data",
        "(looked for Skeleton/checker/absent.json)"}},
      {"scenes/unresolved_template.json",
       {"node 'Menu/Pick'", "key 'rowTemplate'", "template 'Prefabs/Checker/absent' cannot be built",
        "Prefabs/Checker/absent.json: file not found"}},
      {"scenes/unresolved_language_sprite.json",
       {"node 'Title/Logo'", "UIImageLanguages", "key 'JPImage'",
        "sprite 'UI/checker/logo_jp' is not in the packaged data"}},
      {"scenes/unresolved_sprite_list.json",
       {"node 'Screen'", "key 'frames'", "element 1", "sprite 'UI/checker/frame2' is not in the packaged data"}},
      {"scenes/unresolved_template_text.json",
       {"node 'Screen'", "key 'spawn'", "template 'Prefabs/Checker/nothing' cannot be built"}},
      {"scenes/unsafe_sprite.json",
       {"node 'Icon'", "key 'sprite'", "sprite '../../etc/passwd' is not a resource path"}},
      {"scenes/not_json.json", {"not valid JSON"}},
  };
  const CheckRun run = Check(FixtureOptions());
  EXPECT_EQ(run.status, 1) << run.Text();
  for (const BrokenFixture& f : broken) {
    SCOPED_TRACE(f.file);
    const std::vector<std::string> lines = run.About(f.file);
    // Has to be an ASSERT, since lines[0] is read below. Asking for exactly one line also catches
    // a file that is reported twice.
    ASSERT_EQ(lines.size(), 1u) << run.Text();
    for (const std::string& piece : f.pieces)
      EXPECT_NE(lines[0].find(piece), std::string::npos) << piece << "\n" << lines[0];
  }
  // The sound files (sprites from both roots, a .jpg, a skeleton, templates, bound methods) pass,
  // and nothing else is reported: one problem a broken file, every file listed.
  EXPECT_TRUE(run.About("scenes/good.json").empty()) << run.Text();
  EXPECT_TRUE(run.About("Prefabs/Checker/row.json").empty()) << run.Text();
  // With 14 broken files and the 2 sound ones this is "[scenes] 16 file(s), 14 problem(s)". A new
  // broken fixture needs only its row above, while a new sound one changes the 2.
  const std::string summary =
      "[scenes] " + std::to_string(broken.size() + 2) + " file(s), " + std::to_string(broken.size()) + " problem(s)";
  EXPECT_EQ(run.lines.back(), summary) << run.Text();
}

TEST_F(SceneCheckTest, SpritesResolveInThePackagedRootsOnly) {
  // A per-user copy does not count: a fresh install has none.
  std::string pattern = (fs::temp_directory_path() / "scenecheck-user-XXXXXX").string();
  // mkdtemp creates the folder and writes its real name over the X's in the buffer it is given, so
  // pattern holds the final path only after this call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path user = pattern;
  fs::create_directories(user / "UI/checker");
  // Puts a file at the very path that unresolved_sprite.json asks for. If the check looked in the
  // user folder, the problem expected below would vanish.
  fs::copy_file(Fixture() / "UI/checker/dot.png", user / "UI/checker/gone.png");
  DataCheckOptions withUserCopy = FixtureOptions();
  withUserCopy.user = user;
  const CheckRun run = Check(withUserCopy);
  EXPECT_EQ(run.About("scenes/unresolved_sprite.json").size(), 1u) << run.Text();
  fs::remove_all(user);

  // Without the generated root, what only it holds does not resolve; a missing default root is a
  // note and the run goes on, a missing root the user named is an error.
  DataCheckOptions missingDefault = FixtureOptions();
  missingDefault.generated = Fixture() / "no-such-folder";
  missingDefault.generatedRequired = false;
  const CheckRun without = Check(missingDefault);
  EXPECT_EQ(without.status, 1);
  EXPECT_NE(without.err.find("no generated assets at"), std::string::npos) << without.err;
  const std::vector<std::string> good = without.About("scenes/good.json");
  ASSERT_EQ(good.size(), 1u) << without.Text();
  EXPECT_NE(good[0].find("sprite 'UI/checker/made' is not in the packaged data"), std::string::npos) << good[0];

  DataCheckOptions missingNamed = missingDefault;
  // Only this flag differs from the run before, so it alone moves the status from 1 to 2.
  missingNamed.generatedRequired = true;
  EXPECT_EQ(Check(missingNamed).status, 2);
}

// Every sprite and skeleton field of the engine's components and the game's widgets goes through
// the check, with its kind; plain texts do not. Without a check (the game) the same scene builds.
TEST_F(SceneCheckTest, EveryDeclaredResourceFieldIsChecked) {
  struct Case {
    std::string type, key;
    // None marks a plain text, for which the check must not be called at all.
    engine::ResourceKind kind;
  };
  using engine::ResourceKind;
  const std::vector<Case> cases{
      {"Image", "sprite", ResourceKind::Sprite},
      {"SpriteRenderer", "sprite", ResourceKind::Sprite},
      {"ParticleEffect", "sprite", ResourceKind::Sprite},
      {"LineRenderer", "texture", ResourceKind::Sprite},
      {"SkeletonAnimation", "skeletonData", ResourceKind::Skeleton},
      {"SkeletonGraphic", "skeletonData", ResourceKind::Skeleton},
      {"UIImageLanguages", "CNImage", ResourceKind::Sprite},
      {"UIImageLanguages", "ENImage", ResourceKind::Sprite},
      {"UIImageLanguages", "TRImage", ResourceKind::Sprite},
      {"UIImageLanguages", "JPImage", ResourceKind::Sprite},
      {"SceneCheckProbe", "frames", ResourceKind::Sprite},
      {"Text", "text", ResourceKind::None},
      {"UITextLanguages", "LangueKey", ResourceKind::None},
  };
  engine::World world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + "." + c.key);
    nlohmann::json value = "UI/checker/x";
    // The probe's frames field is a list, so its path has to come inside an array.
    if (c.key == "frames") value = nlohmann::json::array({"UI/checker/x"});
    // In nlohmann's brace syntax a list of pairs that each start with a string becomes an object,
    // and one more pair of braces makes an array around it. The result is {"nodes": [{"name":
    // "Holder", "components": [{"type": ..., key: value}]}]}.
    const nlohmann::json scene = {
        {"nodes", {{{"name", "Holder"}, {"components", {{{"type", c.type}, {c.key, value}}}}}}}};

    std::vector<std::pair<ResourceKind, std::string>> asked;
    engine::SceneBuilder checked(world, "scenes/case.json");
    // The text returned is the reason for a refusal, which the builder turns into a SceneError.
    // The lambda notes the kind and path first, so they can still be compared after the throw.
    checked.SetResourceCheck([&asked](ResourceKind kind, std::string_view path) {
      asked.emplace_back(kind, std::string(path));
      return std::string("refused here");
    });
    if (c.kind == ResourceKind::None) {
      EXPECT_NO_THROW(checked.BuildSceneFile(scene));
      EXPECT_TRUE(asked.empty());
    } else {
      try {
        checked.BuildSceneFile(scene);
        // Reached only when no SceneError was thrown. The message must also name the node, type
        // and key, which the handler below tests.
        ADD_FAILURE() << "built although the check refused the path";
      } catch (const engine::SceneError& e) {
        EXPECT_NE(std::string(e.what()).find("node 'Holder': " + c.type + ": key '" + c.key + "'"), std::string::npos)
            << e.what();
      }
      // One entry shows that the field was asked about once and nothing else in the scene was. It
      // must hold before asked[0] is read.
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0].first, c.kind);
      EXPECT_EQ(asked[0].second, "UI/checker/x");
    }
    // Building the same scene with no check set shows that the refusal above came from the check
    // and not from a mistake in the scene.
    engine::SceneBuilder unchecked(world, "scenes/case.json");
    EXPECT_NO_THROW(unchecked.BuildSceneFile(scene));
  }
}

TEST_F(SceneCheckTest, TheShippedAssetsPassWithTheirGeneratedData) {
  DataCheckOptions shipped;
  shipped.assets = fs::path(OPERA_SOURCE_DIR) / "assets";
  shipped.generated = OPERA_GENERATED_ASSETS_DIR;
  shipped.generatedRequired = true;
  const CheckRun run = Check(shipped);
  EXPECT_EQ(run.status, 0) << run.Text();
  // Calling back() on an empty vector is undefined, so a run without output has to stop here.
  ASSERT_FALSE(run.lines.empty());
  // The comma and space matter: "0 problem(s)" alone would also match "10 problem(s)".
  EXPECT_NE(run.lines.back().find(", 0 problem(s)"), std::string::npos) << run.Text();
}

// The tool itself, as CI and a maintainer run it.
int RunTool(const std::string& arguments, std::string* output) {
  // popen passes on standard output only, so 2>&1 adds the error stream to it. The command goes
  // through a shell, which is why the callers put their paths in single quotes.
  const std::string command = std::string(OPERA_DATACHECK_TOOL) + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  // fread returns 0 at the end of the output. The buffer is not null-terminated, so the count
  // decides how much is appended.
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output->append(buffer, n);
  const int status = pclose(pipe);
  // pclose returns a wait status, from which WEXITSTATUS takes the tool's own exit status. A tool
  // ended by a signal gives -1, as a failed popen does, and so matches neither 0 nor 1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SceneCheckTest, DatacheckPassesOnTheShippedAssetsAndFailsOnTheFixtures) {
  std::string shipped;
  // No --generated is passed, so this also covers the tool's default, the generated folder of this
  // build.
  EXPECT_EQ(RunTool("'" + (fs::path(OPERA_SOURCE_DIR) / "assets").string() + "'", &shipped), 0) << shipped;
  // The tool registers the game's types only, so the probe's fixtures fail on its unknown type; the
  // point here is that one run names every broken file and fails.
  std::string fixtures;
  EXPECT_EQ(RunTool("--generated '" + FixtureGenerated().string() + "' '" + Fixture().string() + "'", &fixtures), 1);
  // The broken files of the first test without Prefabs/Checker/broken.json, since the search below
  // puts "scenes/" before each name.
  for (const char* file :
       {"unknown_type", "unresolved_path", "missing_method", "wrong_argument", "unbuildable_template",
        "unresolved_sprite", "unresolved_skeleton", "unresolved_template", "unresolved_language_sprite",
        "unresolved_sprite_list", "unresolved_template_text", "unsafe_sprite", "not_json"})
    EXPECT_NE(fixtures.find("scenes/" + std::string(file) + ".json: "), std::string::npos) << file << "\n" << fixtures;
  // The probe's type is unknown to the tool, so good.json may be reported for that. What must not
  // appear is a problem at a node whose path begins with Canvas.
  EXPECT_EQ(fixtures.find("scenes/good.json: node 'Canvas"), std::string::npos) << fixtures;
}

}  // namespace
