/*
 * Answers a GET from the local file system. The url is matched against the user folder, then the
 * packaged one; what follows the prefix is vetted as a relative path and read under kDataFolder.
 * Failures found on the way come back through Refuse as a response with an error text.
 */
#include "game/data/WebRequest.h"

#include "engine/io/FileSystem.h"
#include "engine/io/SafePath.h"
#include "game/data/GameUtilTools.h"

namespace {

WebResponse Refuse(std::string_view url, const std::string& why) {
  return {false, {}, "cannot connect to " + std::string(url) + ": " + why};
}

}  // namespace

WebResponse WebGet(std::string_view url) {
  const engine::FileSystem* fs = engine::FileSystem::Current();
  if (!fs) return Refuse(url, "no data folders are mounted");
  struct Root {
    std::string location;
    bool user;
  };
  for (const Root& root : {Root{_GameUtilTools::PersPath(), true}, Root{_GameUtilTools::TruePath(), false}}) {
    // The slash keeps a root named data from matching a url that starts with data2/.
    const std::string prefix = root.location + "/";
    if (root.location.empty() || url.substr(0, prefix.size()) != prefix) continue;
    const std::string relative(url.substr(prefix.size()));
    if (const std::string why = engine::WhyPathIsRefused(relative); !why.empty()) return Refuse(url, why);
    const std::string path = std::string(_GameUtilTools::kDataFolder) + "/" + relative;
    engine::ReadResult read = root.user ? fs->Read(path) : fs->ReadPackaged(path);
    // Read can answer with a file from outside the user folder; a url that names the user folder
    // must not be given one.
    if (root.user && read.ok() && read.origin != engine::FileOrigin::User) return Refuse(url, "no such file");
    if (!read.ok()) return Refuse(url, read.error.empty() ? "no such file" : read.error);
    return {true, std::move(read.bytes), {}};
  }
  return Refuse(url, "only the game's own data files can be fetched");
}
