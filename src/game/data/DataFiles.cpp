/*
 * Finds, reads and writes the game's data files under the JSON folder of the packaged and per-user
 * roots, through whichever file system is mounted. Reads report a status that LoadJsonString turns
 * into text or an exception. A shared set of blocked names ties the calls together:
 * KeepUnreadableAside adds a name when the rename fails, WriteDataFile refuses that name, and
 * ReadDataFile clears it once the file reads well or is missing.
 */
#include <filesystem>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "game/data/GameUtilTools.h"

namespace {

// Files that could not be read and could not be kept aside: writing them would destroy the player's
// data, so writes wait until a later read succeeds.
std::set<std::string>& WriteBlocked() {
  static std::set<std::string> names;
  return names;
}

std::string InDataFolder(std::string_view name) {
  return std::string(_GameUtilTools::kDataFolder) + "/" + std::string(name);
}

std::string AsLocation(const std::string& file) { return "file://" + file; }

engine::FileSystem* MountedFileSystem() { return engine::FileSystem::Current(); }

}  // namespace

std::string _GameUtilTools::TruePath() {
  const engine::FileSystem* fs = MountedFileSystem();
  if (!fs) return {};
  const std::filesystem::path& packaged = fs->Roots().packaged;
  // The error_code overload does not throw: a root that cannot be examined counts as a plain
  // folder.
  std::error_code ec;
  // A packaged archive is addressed as the folder inside it.
  if (std::filesystem::is_regular_file(packaged, ec)) return "jar:file://" + packaged.string() + "!/" + kDataFolder;
  return AsLocation((packaged / kDataFolder).string());
}

std::string _GameUtilTools::PersPath() {
  const engine::FileSystem* fs = MountedFileSystem();
  if (!fs) return {};
  return AsLocation((fs->Roots().user / kDataFolder).string());
}

std::optional<std::string> _GameUtilTools::GetFilePath(std::string_view path, bool isLoad, bool isDelete) {
  const std::string p = PersPath() + std::string(path);
  const engine::FileSystem* fs = MountedFileSystem();
  // The leading slash is required because path is appended directly to the folder name:
  // "/cn/song.json" becomes "JSON/cn/song.json". Without it the user copy is not looked up at all.
  const bool userCopy = fs && !path.empty() && path.front() == '/' &&
                        fs->Locate(std::string(kDataFolder) + std::string(path)) == engine::FileOrigin::User;
  // With isLoad false this returns before isDelete is looked at, so a delete request has an effect
  // only together with isLoad true.
  if (userCopy || !isLoad) return p;
  if (!isDelete) return TruePath() + std::string(path);
  engine::Log::Info("你想要删除的文件不存在, filePath=" + p);
  return std::nullopt;
}

DataFileText _GameUtilTools::ReadDataFile(std::string_view name) {
  DataFileText out;
  const engine::FileSystem* fs = MountedFileSystem();
  if (!fs) {
    out.status = engine::ReadStatus::Unreadable;
    out.error = "no file system is mounted";
    out.location = InDataFolder(name);
    engine::Log::Error(out.location + ": " + out.error);
    return out;
  }
  const std::string relative = InDataFolder(name);
  engine::ReadResult read = fs->Read(relative);
  out.status = read.status;
  out.origin = read.origin;
  // A file in neither copy is looked for in the package: that is the location the log names.
  if (!read.location.empty()) {
    out.location = AsLocation(read.location);
  } else {
    // With isDelete false GetFilePath yields a path in every case, here normally the packaged one,
    // so value_or is only a fallback for the optional.
    out.location = GetFilePath("/" + std::string(name), true, false).value_or(relative);
  }
  out.error = std::move(read.error);
  out.text = std::move(read.bytes);
  engine::Log::Info(out.location);
  // Nothing left to protect once the file reads well or is gone.
  if (out.ok() || out.status == engine::ReadStatus::Missing) WriteBlocked().erase(std::string(name));
  return out;
}

std::string _GameUtilTools::LoadJsonString(std::string_view name) {
  DataFileText file = ReadDataFile(name);
  switch (file.status) {
    case engine::ReadStatus::Ok: return std::move(file.text);
    case engine::ReadStatus::Missing: return {};
    case engine::ReadStatus::Unreadable:
    case engine::ReadStatus::Refused: break;
  }
  // Reached for Unreadable and Refused alike. A missing file returned empty text above, so callers
  // can tell "no file yet" from "a file is there but unusable".
  throw DataFileError(file.location + " cannot be read: " + file.error);
}

bool _GameUtilTools::WriteDataFile(std::string_view name, std::string_view text) {
  const std::string relative = InDataFolder(name);
  // Tested before the mount, so a blocked name is refused whatever the file system's state. Only a
  // later ReadDataFile of the same name lifts the block.
  if (WriteBlocked().count(std::string(name))) {
    engine::Log::Error(relative + " was not written: the unreadable copy there could not be kept aside");
    return false;
  }
  engine::FileSystem* fs = MountedFileSystem();
  if (!fs) {
    engine::Log::Error(relative + " was not written: no file system is mounted");
    return false;
  }
  return fs->Write(relative, text).ok;
}

bool _GameUtilTools::KeepUnreadableAside(std::string_view name) {
  engine::FileSystem* fs = MountedFileSystem();
  if (fs && fs->KeepAside(InDataFolder(name))) return true;
  // A missing mount also ends here, since nothing could be renamed: the name stays blocked until
  // it is read successfully or found missing.
  WriteBlocked().insert(std::string(name));
  engine::Log::Error(InDataFolder(name) + " could not be kept aside; it will not be overwritten");
  return false;
}
