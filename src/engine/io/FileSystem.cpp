/*
 * Serves relative paths from two PhysFS mounts, a per-user folder and packaged data, and writes to
 * the per-user folder. Mount must succeed before any other call, and it allows one instance at a
 * time because PhysFS keeps its state per process. Read asks the per-user mount first and turns to
 * the package only when the file is missing there, so a damaged per-user copy is reported instead
 * of hidden. Write goes around PhysFS with POSIX calls, building a temporary file that is renamed
 * over the target. KeepAside renames an unusable per-user file, after which Read can reach the
 * packaged one.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <physfs.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <set>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/SafePath.h"

namespace engine {
namespace {

// Each root lives under its own mount point, so a read can ask one root at a time and tell an
// unreadable per-user copy from a missing one (PhysFS alone would fall through to the package).
constexpr const char* kUserMount = "/user";
constexpr const char* kPackagedMount = "/packaged";

// The mounted instance, not owned: Mount sets it and the destructor clears it, while the caller
// holds the unique_ptr.
FileSystem* g_current = nullptr;

// Fetching the last error code also resets it in PhysFS, so call this once, right after the
// failing call.
std::string PhysfsError() { return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()); }

// Call this before any cleanup: close and unlink may overwrite errno, which is why Write stores
// the reason first.
std::string Errno() { return std::strerror(errno); }

std::string Join(const char* mount, const std::string& path) { return std::string(mount) + "/" + path; }

// UTC keeps the names independent of the local time zone. The resolution is one second, so two
// calls can return the same text; KeepAside adds a number for that case.
std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &tm);
  return text;
}

// write may accept only part of the data, so the loop advances by what was taken until nothing is
// left. A signal that interrupts the call before any byte is written (EINTR) is retried; any other
// error returns false with errno still set for the caller.
bool WriteAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The first component of relative below root that is a symbolic link ("JSON/save" for a linked
// save folder), empty when there is none. Links in the per-user folder are never followed: a read
// or a keep-aside through one would reach a file outside the player's folder.
std::string LinkOnTheWay(const std::filesystem::path& root, const std::string& relative) {
  std::filesystem::path at = root;
  std::filesystem::path walked;
  // For "JSON/save/a.json" this tests JSON, then JSON/save, then the file itself. symlink_status
  // looks at the link and not at its target, and each parent has already been found not to be a
  // link.
  for (const auto& part : std::filesystem::path(relative)) {
    at /= part;
    walked /= part;
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(at, ec);
    // Nothing below a missing component can exist, so the walk ends here without a link.
    if (ec || status.type() == std::filesystem::file_type::not_found) return {};
    if (status.type() == std::filesystem::file_type::symlink) return walked.generic_string();
  }
  return {};
}

// For "save.json" the prefix ".save.json.tmp-" has 15 characters, so only names of exactly 21
// characters ending in six letters or digits match. The pattern must stay in step with the mkstemp
// template in Write, or leftovers are no longer recognised.
bool IsTemporaryNameOf(const std::string& name, const std::string& file) {
  const std::string prefix = "." + file + ".tmp-";
  constexpr std::size_t kMkstempCharacters = 6;
  if (name.size() != prefix.size() + kMkstempCharacters || name.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  });
}

// Temporary files of earlier writes of target that died before their rename: regular files named
// exactly as Write names them, nothing else.
void RemoveLeftoverTemporaries(const std::filesystem::path& target) {
  std::error_code ec;
  std::filesystem::directory_iterator it(target.parent_path(), ec);
  if (ec) return;
  const std::string file = target.filename().string();
  int removed = 0;
  for (const auto& entry : it) {
    if (!IsTemporaryNameOf(entry.path().filename().string(), file)) continue;
    std::error_code entryError;
    // is_regular_file follows links, so a link to a regular file would pass it; the second test
    // excludes that.
    if (!entry.is_regular_file(entryError) || entry.is_symlink(entryError)) continue;
    if (std::filesystem::remove(entry.path(), entryError)) ++removed;
  }
  if (removed > 0) Log::Infof("removed {} temporary file(s) of interrupted writes of {}", removed, target.string());
}

}  // namespace

const char* ToString(ReadStatus status) {
  switch (status) {
    case ReadStatus::Ok: return "ok";
    case ReadStatus::Missing: return "missing";
    case ReadStatus::Unreadable: return "unreadable";
    case ReadStatus::Refused: return "refused";
  }
  return "?";
}

// Returns the only owner of the mounted system, or null with the reason logged and copied to error
// when that is given. The per-user folder is created first because PhysFS can't mount a folder
// that doesn't exist.
std::unique_ptr<FileSystem> FileSystem::Mount(const FileSystemRoots& roots, std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<FileSystem> {
    Log::Error(why);
    if (error) *error = std::move(why);
    // Undoes a partial start, so that a later Mount can initialise PhysFS again.
    if (PHYSFS_isInit()) PHYSFS_deinit();
    return nullptr;
  };
  // Doesn't go through fail, which would shut down PhysFS under the instance that is already
  // mounted.
  if (g_current) {
    if (error) *error = "a file system is already mounted";
    Log::Error("a file system is already mounted");
    return nullptr;
  }
  if (!PHYSFS_init(nullptr)) return fail("PhysFS could not start: " + PhysfsError());
  PHYSFS_permitSymbolicLinks(0);

  std::error_code ec;
  std::filesystem::create_directories(roots.user, ec);
  if (ec) return fail("cannot create the per-user folder " + roots.user.string() + ": " + ec.message());
  if (!PHYSFS_mount(roots.user.c_str(), kUserMount, 1)) {
    return fail("cannot mount the per-user folder " + roots.user.string() + ": " + PhysfsError());
  }
  if (!PHYSFS_mount(roots.packaged.c_str(), kPackagedMount, 1)) {
    return fail("cannot mount the packaged data " + roots.packaged.string() + ": " + PhysfsError());
  }
  // The last argument 1 appends to the search path, so on equal names roots.packaged wins, then
  // the entries of morePackaged in their order.
  for (const auto& more : roots.morePackaged) {
    if (!PHYSFS_mount(more.c_str(), kPackagedMount, 1)) {
      return fail("cannot mount the packaged data " + more.string() + ": " + PhysfsError());
    }
  }
  std::unique_ptr<FileSystem> fs(new FileSystem(roots));
  g_current = fs.get();
  Log::Infof("files: packaged {}, per-user {}", roots.packaged.string(), roots.user.string());
  return fs;
}

FileSystem* FileSystem::Current() { return g_current; }

FileSystem::~FileSystem() {
  if (g_current == this) g_current = nullptr;
  PHYSFS_deinit();
}

// Reads from one mount only. Missing means that PhysFS finds nothing at the path; anything that
// exists but can't be read completely is Unreadable, a difference Read relies on to choose between
// falling back and stopping.
ReadResult FileSystem::ReadFrom(const char* mountPoint, FileOrigin origin, const std::string& path) const {
  ReadResult result;
  result.origin = origin;
  result.location = ((origin == FileOrigin::User ? roots_.user : roots_.packaged) / path).string();
  const std::string full = Join(mountPoint, path);
  // With several packaged roots the first is only a guess, so PhysFS is asked which one holds the
  // file; when none does, the guess stays.
  if (origin == FileOrigin::Packaged && !roots_.morePackaged.empty()) {
    if (const char* dir = PHYSFS_getRealDir(full.c_str()))
      result.location = (std::filesystem::path(dir) / path).string();
  }
  PHYSFS_Stat stat{};
  if (!PHYSFS_stat(full.c_str(), &stat)) {
    result.status = ReadStatus::Missing;
    result.origin = FileOrigin::None;
    return result;
  }
  // Set in advance, so each early return below reports Unreadable; only a complete read changes it
  // to Ok.
  result.status = ReadStatus::Unreadable;
  if (stat.filetype != PHYSFS_FILETYPE_REGULAR) {
    result.error = "not a regular file";
    return result;
  }
  PHYSFS_File* file = PHYSFS_openRead(full.c_str());
  if (!file) {
    result.error = PhysfsError();
    return result;
  }
  std::string bytes;
  char buffer[16384];
  for (;;) {
    PHYSFS_sint64 n = PHYSFS_readBytes(file, buffer, sizeof buffer);
    if (n < 0) {
      result.error = PhysfsError();
      PHYSFS_close(file);
      return result;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    // A short count means either the end of the file or an error, and PHYSFS_eof tells them apart.
    // A file of 20000 bytes arrives as 16384 and then 3616; one of exactly 16384 needs a second
    // read that returns 0.
    if (n < static_cast<PHYSFS_sint64>(sizeof buffer)) {
      if (!PHYSFS_eof(file)) {
        result.error = PhysfsError();
        PHYSFS_close(file);
        return result;
      }
      break;
    }
  }
  PHYSFS_close(file);
  result.status = ReadStatus::Ok;
  result.bytes = std::move(bytes);
  return result;
}

namespace {
// A path that could leave the two roots is never read; the caller gets Refused with the reason.
std::optional<ReadResult> RefuseUnsafeRead(std::string_view path) {
  const std::string why = WhyPathIsRefused(path);
  if (why.empty()) return std::nullopt;
  ReadResult refused;
  refused.status = ReadStatus::Refused;
  refused.error = why;
  Log::Errorf("refused to read \"{}\": {}", path, why);
  return refused;
}
}  // namespace

ReadResult FileSystem::Read(std::string_view path) const {
  if (auto refused = RefuseUnsafeRead(path)) return *refused;
  const std::string p(path);
  if (const std::string link = LinkOnTheWay(roots_.user, p); !link.empty()) {
    // Refused, not missing: the packaged copy must not stand in for the player's, and the loaders
    // keep the link aside like any per-user file they cannot use.
    ReadResult refused;
    refused.status = ReadStatus::Refused;
    refused.origin = FileOrigin::User;
    refused.location = (roots_.user / p).string();
    refused.error = "the per-user " + link + " is a symbolic link, and links are not followed";
    Log::Warningf("refused to read {}: {}", refused.location, refused.error);
    return refused;
  }
  ReadResult user = ReadFrom(kUserMount, FileOrigin::User, p);
  // Unreadable is returned as well as Ok: only Missing lets the packaged copy answer.
  if (user.status != ReadStatus::Missing) return user;
  ReadResult packaged = ReadFrom(kPackagedMount, FileOrigin::Packaged, p);
  if (packaged.status == ReadStatus::Missing) packaged.error = "in neither the per-user nor the packaged data";
  return packaged;
}

ReadResult FileSystem::ReadPackaged(std::string_view path) const {
  if (auto refused = RefuseUnsafeRead(path)) return *refused;
  ReadResult packaged = ReadFrom(kPackagedMount, FileOrigin::Packaged, std::string(path));
  if (packaged.status == ReadStatus::Missing) packaged.error = "not in the packaged data";
  return packaged;
}

// Follows the order of Read without opening the file. A link on the per-user side counts as User,
// since Read reports that origin when it refuses one.
FileOrigin FileSystem::Locate(std::string_view path) const {
  if (!IsSafeRelativePath(path)) return FileOrigin::None;
  const std::string p(path);
  if (PHYSFS_exists(Join(kUserMount, p).c_str()) || !LinkOnTheWay(roots_.user, p).empty()) return FileOrigin::User;
  if (PHYSFS_exists(Join(kPackagedMount, p).c_str())) return FileOrigin::Packaged;
  return FileOrigin::None;
}

// Bare entry names of one level, subfolders included. The set merges both mounts, so a name
// present in both appears once, and the result is sorted. An empty folder lists the top level.
std::vector<std::string> FileSystem::List(std::string_view folder) const {
  std::set<std::string> names;
  if (!folder.empty() && !IsSafeRelativePath(folder)) return {};
  for (const char* mount : {kUserMount, kPackagedMount}) {
    const std::string full = folder.empty() ? std::string(mount) : Join(mount, std::string(folder));
    char** list = PHYSFS_enumerateFiles(full.c_str());
    if (!list) continue;
    for (char** item = list; *item; ++item) names.insert(*item);
    PHYSFS_freeList(list);
  }
  return {names.begin(), names.end()};
}

bool FileSystem::IsPackagedFile(std::string_view path) const {
  if (!IsSafeRelativePath(path)) return false;
  PHYSFS_Stat stat{};
  return PHYSFS_stat(Join(kPackagedMount, std::string(path)).c_str(), &stat) &&
         stat.filetype == PHYSFS_FILETYPE_REGULAR;
}

// Walks the subfolders with an explicit stack instead of recursion. Results keep the folder in
// front: "scenes" with suffix ".json" gives paths such as "scenes/battle.json". An empty suffix
// matches every regular file.
std::vector<std::string> FileSystem::ListPackagedFiles(std::string_view folder, std::string_view suffix) const {
  std::vector<std::string> files;
  if (!IsSafeRelativePath(folder)) return files;
  std::vector<std::string> pending{std::string(folder)};
  while (!pending.empty()) {
    // Moved out before the pop, so the later push_back calls on pending can't invalidate it.
    const std::string dir = std::move(pending.back());
    pending.pop_back();
    char** list = PHYSFS_enumerateFiles(Join(kPackagedMount, dir).c_str());
    if (!list) continue;
    for (char** item = list; *item; ++item) {
      const std::string path = dir + "/" + *item;
      PHYSFS_Stat stat{};
      if (!PHYSFS_stat(Join(kPackagedMount, path).c_str(), &stat)) continue;
      if (stat.filetype == PHYSFS_FILETYPE_DIRECTORY) {
        pending.push_back(path);
      } else if (stat.filetype == PHYSFS_FILETYPE_REGULAR && path.size() >= suffix.size() &&
                 path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0) {
        files.push_back(path);
      }
    }
    PHYSFS_freeList(list);
  }
  // The stack visits folders in no useful order; sorting makes the result repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

WriteResult FileSystem::Write(std::string_view path, std::string_view bytes) {
  WriteResult result;
  const std::string why = WhyPathIsRefused(path);
  if (!why.empty()) {
    result.error = why;
    Log::Errorf("refused to write \"{}\": {}", path, why);
    return result;
  }
  const std::filesystem::path target = roots_.user / std::string(path);
  result.location = target.string();
  auto fail = [&](std::string reason) {
    result.error = std::move(reason);
    Log::Errorf("cannot write {}: {}", result.location, result.error);
    return result;
  };

  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) return fail("cannot create the folder " + target.parent_path().string() + ": " + ec.message());

  // Has to run before mkstemp, or it would delete this write's own temporary file.
  RemoveLeftoverTemporaries(target);
  // Placed in the target's folder because rename can't cross file systems.
  std::string temp = (target.parent_path() / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  // mkstemp replaces the X characters in place, so temp holds the real name from here on. It
  // creates the file for its owner alone, hence the wider mode set next.
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return fail("cannot create a temporary file: " + Errno());
  ::fchmod(fd, 0644);

  std::size_t toWrite = bytes.size();
  const bool interrupted = interruptAfter_.has_value();
  if (interrupted) toWrite = std::min(toWrite, *interruptAfter_);
  // Works once: the value is cleared before writing, so the next Write runs normally. With 40 set
  // and 100 bytes given, 40 are written.
  interruptAfter_.reset();

  // The data must reach the disk before the rename; otherwise a power loss could leave the new
  // name on an incomplete file.
  if (!WriteAll(fd, bytes.data(), toWrite) || ::fsync(fd) != 0) {
    std::string reason = Errno();
    ::close(fd);
    ::unlink(temp.c_str());
    return fail(reason);
  }
  // The temporary file stays behind, as after a crash, and the target is untouched. The next Write
  // to the same target removes it.
  if (interrupted) {
    ::close(fd);
    return fail("interrupted before the rename (test seam)");
  }
  // close can still report a write error, so the rename waits for its success.
  if (::close(fd) != 0) {
    std::string reason = Errno();
    ::unlink(temp.c_str());
    return fail(reason);
  }
  // rename replaces the target in one step: a reader sees the old content or the new, never a
  // mixture.
  if (::rename(temp.c_str(), target.c_str()) != 0) {
    std::string reason = Errno();
    ::unlink(temp.c_str());
    return fail("cannot rename the temporary file over the old one: " + reason);
  }
  // Make the rename itself durable.
  int dir = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  // The new file is already in place, so failing to open the folder doesn't fail the write.
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  result.ok = true;
  return result;
}

// Returns the new name relative to the per-user folder, or nullopt with the reason logged and
// copied to error when that is given.
std::optional<std::string> FileSystem::KeepAside(std::string_view path, std::string* error) {
  auto fail = [&](std::string why) -> std::optional<std::string> {
    Log::Errorf("cannot keep \"{}\" aside: {}", path, why);
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  const std::string why = WhyPathIsRefused(path);
  if (!why.empty()) return fail(why);
  const std::filesystem::path source = roots_.user / std::string(path);
  std::error_code ec;
  // A link is moved itself, never its target; a link on the way there would move a file outside the
  // per-user folder, so that is refused.
  const std::string link = LinkOnTheWay(roots_.user, std::string(path));
  const auto status = std::filesystem::symlink_status(source, ec);
  // For "JSON/save/a.json", a link found at "JSON/save" is refused, while one equal to the whole
  // path is the file itself and may be moved.
  if (!link.empty() && link != std::filesystem::path(std::string(path)).generic_string())
    return fail("the per-user " + link + " is a symbolic link");
  if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_symlink(status)) {
    return fail("no per-user copy at " + source.string());
  }
  const std::string base = std::string(path) + ".broken-" + UtcStamp();
  std::string name = base;
  // rename would overwrite an existing file, so a free name is sought: the second copy within one
  // second ends in "-2", the third in "-3". symlink_status makes a dangling link count as taken
  // too.
  for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(roots_.user / name, ec)); ++n)
    name = base + "-" + std::to_string(n);
  std::filesystem::rename(source, roots_.user / name, ec);
  if (ec) return fail(ec.message());
  Log::Warningf("kept the unreadable file {} aside as {}", source.string(), (roots_.user / name).string());
  return name;
}

}  // namespace engine
