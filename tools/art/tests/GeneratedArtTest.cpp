// Checks over the generated pictures and skeletons themselves.
#include <map>
#include <set>

#include "ArtFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"

namespace arttest {
namespace {

namespace fs = std::filesystem;
// The tests here walk this folder directly, so hand-made files in the assets root are not counted.
// The alias fs and the fixture's member fs can coexist: a name before "::" is looked up only among
// namespaces and types.
const fs::path kOut = OPERA_GENERATED_ASSETS_DIR;

std::vector<fs::path> Pngs(const fs::path& under) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(kOut / under))
    if (e.path().extension() == ".png") out.push_back(e.path());
  // Directory iteration has no fixed order; sorting keeps failure messages in the same order from
  // run to run.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(GeneratedArt, EveryPictureHasVisiblePixelsAndMoreThanOneColour) {
  int checked = 0;
  for (const char* root : {"UI", "Skeleton"})
    for (const fs::path& file : Pngs(root)) {
      std::string error;
      std::optional<engine::Image> image = engine::LoadPng(file.string(), &error);
      ASSERT_TRUE(image) << file << ": " << error;
      bool visible = false, varied = false;
      // The top left pixel is the reference for variety. Alpha counts too, so a one-colour shape
      // on a transparent ground passes as varied, while a completely even fill does not.
      const engine::Rgba8 first = image->At(0, 0);
      // The scan ends after the row in which both facts are known, so most of a large picture can
      // be skipped.
      for (int y = 0; y < image->height && !(visible && varied); ++y)
        for (int x = 0; x < image->width; ++x) {
          const engine::Rgba8 p = image->At(x, y);
          visible = visible || p.a > 0;
          varied = varied || p.r != first.r || p.g != first.g || p.b != first.b || p.a != first.a;
        }
      EXPECT_TRUE(visible) << file << " is fully transparent";
      EXPECT_TRUE(varied) << file << " is one flat colour";
      ++checked;
    }
  // Without this floor, a nearly empty output folder would pass.
  EXPECT_GT(checked, 400);
}

TEST(GeneratedArt, NoTwoCharacterPicturesArePixelIdentical) {
  std::vector<fs::path> faces = Pngs("UI/warr");
  // Chorus heads are left out, so they may look alike.
  for (const fs::path& f : Pngs("Skeleton"))
    if (f.filename() == "head.png" && f.string().find("/chorus/") == std::string::npos) faces.push_back(f);
  // At least 13 still pictures and 39 skeleton heads must be found, or the comparison would prove
  // little.
  ASSERT_GE(faces.size(), 13u + 39u);
  std::map<std::string, fs::path> seen;
  for (const fs::path& f : faces) {
    std::optional<engine::Image> image = engine::LoadPng(f.string());
    ASSERT_TRUE(image) << f;
    // The size is part of the key because the bytes alone are ambiguous: a 2x8 and a 4x4 picture
    // of one colour hold the same 64 bytes.
    const std::string key = std::to_string(image->width) + "x" + std::to_string(image->height) + ":" +
                            std::string(image->rgba.begin(), image->rgba.end());
    // emplace keeps the first entry, so a duplicate is reported along with the earlier file it
    // matches.
    auto [it, fresh] = seen.emplace(key, f);
    EXPECT_TRUE(fresh) << f << " is pixel for pixel the same as " << it->second;
  }
}

class Skeletons : public PackagedRoots {
 protected:
  // Clearing the cache before and after each test keeps skeleton data loaded by one test from
  // reaching the next.
  void SetUp() override {
    PackagedRoots::SetUp();
    engine::ClearSkeletonDataCache();
    world = std::make_unique<engine::World>();
  }
  void TearDown() override {
    // The world goes first, so its skeleton components are gone before the cached data is cleared.
    world.reset();
    engine::ClearSkeletonDataCache();
  }
  // Returns paths in the form Load takes, relative to the output folder and without ".json", such
  // as "Skeleton/chorus/red/SkeletonData".
  std::vector<std::string> All(const std::string& folder) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(kOut / folder))
      if (e.path().filename() == "SkeletonData.json")
        out.push_back(fs::relative(e.path(), kOut).replace_extension("").string());
    std::sort(out.begin(), out.end());
    return out;
  }
  // The component belongs to a node of world, so the reference must not be used after TearDown.
  engine::SkeletonAnimation& Load(const std::string& path) {
    auto* s = world->CreateNode("Model")->AddComponent<engine::SkeletonAnimation>();
    s->SetSkeletonData(path);
    s->ClearState();
    s->Initialize(true);
    return *s;
  }
  std::unique_ptr<engine::World> world;
};

TEST_F(Skeletons, WarriorsHaveTheirCostumeSlotsAndAnIdleThatMoves) {
  const std::vector<std::string> warriors = All("Skeleton/warrSke");
  EXPECT_EQ(warriors.size(), 39u);  // 27 card skins and 12 opera costumes
  std::set<std::string> tanks;
  for (const auto& row : ReadTable("warr2.json"))
    if (row["RoleTypeString"] == "tanker") tanks.insert(row["SkinModelID"].get<std::string>());
  // If the role text in the table changed, the set would be empty and the back flag check below
  // would silently test nothing.
  ASSERT_FALSE(tanks.empty());
  for (const std::string& path : warriors) {
    engine::SkeletonAnimation& s = Load(path);
    ASSERT_TRUE(s.IsValid()) << path;
    const engine::SkeletonData& data = *s.Data();
    for (const char* slot : {"head", "headdress", "robe", "sleeveL", "sleeveR"})
      EXPECT_GE(data.FindSlot(slot), 0) << path << " has no slot " << slot;
    // Every attachment is a picture that exists.
    for (const auto& [slot, attachments] : data.skins.at("default"))
      for (const auto& [name, a] : attachments)
        if (a.kind == engine::AttachmentData::Kind::Sprite) {
          EXPECT_TRUE(Sprite(a.path)) << path << ": " << a.path;
        }
    // Generals (every tank) wear back flags.
    const std::string id = fs::path(path).parent_path().filename().string();
    // The id is the folder above SkeletonData. Opera costumes whose id is not among the tanks skip
    // this check.
    if (tanks.count(id)) {
      EXPECT_GE(data.FindSlot("flags"), 0) << path << " is a tank without back flags";
    }
    auto entry = s.SetAnimation(0, "idle", true);
    ASSERT_TRUE(entry) << path << " has no idle";
    s.Advance(0);
    // Pose is copied, so the half second step that follows cannot alter the values compared with
    // it. A bone counts as moved by a turn of more than 0.1 or a change in height of more than
    // 0.01.
    const std::vector<engine::BonePose> start = s.Pose();
    s.Advance(0.5f);
    const std::vector<engine::BonePose> later = s.Pose();
    bool moved = false;
    for (std::size_t i = 0; i < start.size(); ++i)
      moved = moved || std::abs(start[i].rotation - later[i].rotation) > 0.1f ||
              std::abs(start[i].wy - later[i].wy) > 0.01f;
    EXPECT_TRUE(moved) << path << ": idle moves no bone";
    // Half a second has already been played, so one more full duration must cross the end: an idle
    // of 2 s stands at 2.5 s, one completion.
    s.Advance(entry->duration);
    EXPECT_GE(entry->completions, 1) << path << ": idle loops";
  }
}

TEST_F(Skeletons, EveryAnimationOfEverySkeletonPlaysToItsEnd) {
  std::map<std::string, std::set<std::string>> names;
  for (const char* folder : {"Skeleton"})
    for (const std::string& path : All(folder)) {
      engine::SkeletonAnimation& s = Load(path);
      ASSERT_TRUE(s.IsValid()) << path;
      for (const auto& [name, animation] : s.Data()->animations) {
        names[path].insert(name);
        auto entry = s.SetAnimation(0, name, false);
        ASSERT_TRUE(entry) << path << " " << name;
        // The cap of 1000 frames, about 16.7 s at 60 per second, turns an animation that never
        // completes into a failure instead of a hang.
        for (int frame = 0; frame < 1000 && !entry->IsComplete(); ++frame) s.Advance(1.0f / 60);
        EXPECT_TRUE(entry->IsComplete()) << path << " " << name;
        // Played without looping, so running on past the end must not count a second time.
        EXPECT_EQ(entry->completions, 1) << path << " " << name;
      }
    }
  // The sets must match exactly, so an extra animation fails as well. A colour with no skeleton
  // fails too, because operator[] supplies an empty set.
  for (const char* colour : {"plain", "green", "red", "purple", "blue", "yellow"})
    EXPECT_EQ(names[std::string("Skeleton/chorus/") + colour + "/SkeletonData"], std::set<std::string>{"walk"})
        << colour;
  // The stage plays the flag at half speed: about three seconds of entry walk.
  engine::SkeletonAnimation& flag = Load("Skeleton/stage/entryflag/SkeletonData");
  const engine::AnimationData* entry = flag.Data()->FindAnimation("animation");
  ASSERT_TRUE(entry);
  // 1.5 s at half speed is 3 s on stage; the tolerance allows 1.3 to 1.7 s here, or 2.6 to 3.4 s
  // as seen.
  EXPECT_NEAR(entry->duration, 1.5f, 0.2f);
}

}  // namespace
}  // namespace arttest
