/*
 * Turns the options into a mounted file system, runs the table and scene checks through it, and
 * folds their results into one exit status. RunDataCheck settles the roots first, because both
 * checks read through the mount. Any setup failure returns 2 before a check has run. Later
 * findings only raise the status from 0 to 1, so a problem in one language does not stop the
 * others.
 */
#include "game/data/check/DataCheckRun.h"

#include <stdlib.h>

#include <memory>
#include <string>
#include <system_error>

#include "engine/io/FileSystem.h"
#include "game/data/check/DataCheck.h"
#include "game/data/check/SceneCheck.h"

namespace {

namespace fs = std::filesystem;

// A temporary per-user folder, removed again when the run ends.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    // mkdtemp writes the final name over the XXXXXX, so it needs this writable string. On failure
    // path_ stays empty, which RunDataCheck tests for.
    std::string pattern = (fs::temp_directory_path() / "datacheck-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  // A copy would remove the same folder a second time, while the other owner may still use it.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

bool IsFolder(const fs::path& path) {
  // With an error_code, a missing or unreadable path counts as no folder instead of throwing.
  std::error_code ec;
  return fs::is_directory(path, ec);
}

}  // namespace

int RunDataCheck(const DataCheckOptions& options, std::ostream& out, std::ostream& err) {
  const fs::path& assets = options.assets;
  const bool hasTables = IsFolder(assets / "JSON");
  if (!hasTables && !IsFolder(assets / "scenes") && !IsFolder(assets / "Prefabs")) {
    err << "datacheck: " << assets.string() << " holds no JSON, scenes or Prefabs folder\n";
    return 2;
  }
  engine::FileSystemRoots roots{assets, options.user, {}};
  if (!options.generated.empty()) {
    if (IsFolder(options.generated)) {
      roots.morePackaged.push_back(options.generated);
    } else if (options.generatedRequired) {
      err << "datacheck: " << options.generated.string() << " is not a folder\n";
      return 2;
    } else {
      err << "datacheck: no generated assets at " << options.generated.string()
          << " (build the game first); what they hold cannot resolve\n";
    }
  }
  // Declared before mounted, so it is destroyed after it and the folder outlasts the mount.
  std::unique_ptr<TemporaryFolder> ownUser;
  if (roots.user.empty()) {
    ownUser = std::make_unique<TemporaryFolder>();
    if (ownUser->Path().empty()) {
      err << "datacheck: cannot make a temporary per-user folder\n";
      return 2;
    }
    roots.user = ownUser->Path();
  }
  std::string error;
  auto mounted = engine::FileSystem::Mount(roots, &error);
  if (!mounted) {
    err << "datacheck: " << error << "\n";
    return 2;
  }
  int status = 0;
  if (hasTables) {
    for (const std::string& language : CheckedLanguages()) {
      const DataCheckReport report = CheckGameData(language);
      out << report.Text();
      out << "[" << language << "] " << report.problems.size() << " problem(s)\n";
      if (!report.Ok()) status = 1;
    }
  } else {
    // Only a note: scenes and templates are still checked, and the status stays 0 unless they have
    // problems.
    err << "datacheck: " << (assets / "JSON").string() << " is not a folder: no tables checked\n";
  }
  const SceneCheckReport scenes = CheckScenesAndTemplates();
  out << scenes.Text();
  out << "[scenes] " << scenes.files.size() << " file(s), " << scenes.problems.size() << " problem(s)\n";
  if (!scenes.Ok()) status = 1;
  return status;
}
