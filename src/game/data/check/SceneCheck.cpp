#include "game/data/check/SceneCheck.h"

#include <fmt/format.h>

#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/SceneBuilder.h"
#include "engine/core/SceneError.h"
#include "engine/core/World.h"
#include "engine/io/FileSystem.h"
#include "engine/io/ResourceCache.h"
#include "engine/io/SafePath.h"

namespace {

// A sprite or skeleton resolves when one of the files the game would try is a packaged file; a
// per-user copy does not count, as a fresh install has none.
std::string WhyUnresolved(const engine::FileSystem& fs, engine::ResourceKind kind, std::string_view path) {
  const char* kind_name = engine::ResourceKindName(kind);
  if (const std::string why = engine::WhyPathIsRefused(path); !why.empty())
    return fmt::format("{} '{}' is not a resource path: {}", kind_name, path, why);
  const std::vector<std::string> candidates = engine::ResourceFileCandidates(kind, path);
  for (const std::string& file : candidates)
    if (fs.IsPackagedFile(file)) return {};
  return fmt::format("{} '{}' is not in the packaged data (looked for {})", kind_name, path,
                     fmt::join(candidates, ", "));
}

// One file: a scene holds {"nodes": [...]}, a template one node object.
void CheckFile(engine::World& world, const engine::FileSystem& fs, const std::string& file, bool isScene) {
  engine::SceneBuilder builder(world, file);
  builder.SetResourceCheck(
      [&fs](engine::ResourceKind kind, std::string_view path) { return WhyUnresolved(fs, kind, path); });
  const nlohmann::json& json = world.AssetJson(file);
  if (isScene) {
    builder.BuildSceneFile(json);
  } else {
    builder.BuildNode(json);
    builder.ReadProperties();
  }
}

}  // namespace

std::string SceneCheckReport::Text() const {
  std::string text;
  for (const std::string& p : problems) text += p + "\n";
  return text;
}

std::vector<std::string> SceneCheckReport::ProblemsOf(const std::string& file) const {
  std::vector<std::string> found;
  for (const std::string& p : problems)
    if (p.rfind(file + ":", 0) == 0) found.push_back(p);
  return found;
}

SceneCheckReport CheckScenesAndTemplates() {
  SceneCheckReport report;
  engine::FileSystem* fs = engine::FileSystem::Current();
  if (!fs) {
    report.problems.push_back("scenes: no file system is mounted");
    return report;
  }
  engine::World world;
  // Scenes and templates come from the packaged roots only, as the game reads them.
  world.SetAssetReader([fs](const std::string& path) -> std::optional<std::string> {
    engine::ReadResult read = fs->ReadPackaged(path);
    if (!read.ok()) return std::nullopt;
    return std::move(read.bytes);
  });

  std::vector<std::pair<std::string, bool>> files;
  for (const std::string& f : fs->ListPackagedFiles("scenes", ".json"))
    if (f.find('/', std::string_view("scenes/").size()) == std::string::npos) files.emplace_back(f, true);
  for (const std::string& f : fs->ListPackagedFiles("Prefabs", ".json")) files.emplace_back(f, false);

  for (const auto& [file, isScene] : files) {
    report.files.push_back(file);
    try {
      CheckFile(world, *fs, file, isScene);
    } catch (const engine::SceneError& e) {
      // The builder's text names the file already.
      const std::string text = e.what();
      report.problems.push_back(text.rfind(file + ":", 0) == 0 ? text : fmt::format("{}: {}", file, text));
    } catch (const std::exception& e) {
      report.problems.push_back(fmt::format("{}: {}", file, e.what()));
    }
  }
  return report;
}
