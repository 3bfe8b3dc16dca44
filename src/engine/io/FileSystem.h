#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Where a file was found. The per-user copy shadows the packaged one, file by file.
enum class FileOrigin { None, User, Packaged };

enum class ReadStatus {
  Ok,
  Missing,     // in neither root
  Unreadable,  // present, but it could not be read (permissions, a folder, an I/O error)
  Refused,     // the path itself is not allowed
};

struct ReadResult {
  ReadStatus status = ReadStatus::Missing;
  FileOrigin origin = FileOrigin::None;
  std::string bytes;
  std::string location;  // the real file behind the path, for log lines
  std::string error;     // why it is not Ok

  bool ok() const { return status == ReadStatus::Ok; }
};

struct WriteResult {
  bool ok = false;
  std::string location;
  std::string error;
};

struct FileSystemRoots {
  std::filesystem::path packaged;  // the assets folder, or a zip archive of it; read-only
  std::filesystem::path user;      // the per-user data folder; created when missing
  // Further read-only folders or archives (data made at build time), searched after `packaged`.
  std::vector<std::filesystem::path> morePackaged{};
};

// The game's one view of its files: a packaged root and a per-user root over PhysFS. Every path is
// relative ("JSON/gamedata.txt") and checked by IsSafeRelativePath; writes go to the per-user root
// only, through a temporary file in the same folder renamed over the old one.
class FileSystem {
 public:
  // PhysFS keeps one search path per process, so one FileSystem is mounted at a time.
  static std::unique_ptr<FileSystem> Mount(const FileSystemRoots& roots, std::string* error = nullptr);
  static FileSystem* Current();
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  const FileSystemRoots& Roots() const { return roots_; }

  ReadResult Read(std::string_view path) const;
  // The packaged copy only, ignoring any per-user file of that path (data no player replaces).
  ReadResult ReadPackaged(std::string_view path) const;
  FileOrigin Locate(std::string_view path) const;
  bool Exists(std::string_view path) const { return Locate(path) != FileOrigin::None; }
  // Names of the entries of a folder, both roots merged, sorted, without duplicates.
  std::vector<std::string> List(std::string_view folder) const;
  // True when the packaged roots hold a regular file at the path (a per-user copy does not count).
  bool IsPackagedFile(std::string_view path) const;
  // Paths of the packaged regular files under folder and its subfolders whose names end with
  // suffix (".json"), relative to the roots, sorted.
  std::vector<std::string> ListPackagedFiles(std::string_view folder, std::string_view suffix) const;

  WriteResult Write(std::string_view path, std::string_view bytes);

  // Renames the per-user copy to path + ".broken-<UTC timestamp>" so that a damaged file survives
  // for inspection before defaults replace it. Returns the new relative path.
  std::optional<std::string> KeepAside(std::string_view path, std::string* error = nullptr);

  // Test seam: the next write stops after this many bytes of its temporary file, as if the
  // process had died there; the temporary file stays behind and nothing is renamed.
  void InterruptNextWriteAfter(std::size_t bytes) { interruptAfter_ = bytes; }

 private:
  explicit FileSystem(FileSystemRoots roots) : roots_(std::move(roots)) {}
  ReadResult ReadFrom(const char* mountPoint, FileOrigin origin, const std::string& path) const;

  FileSystemRoots roots_;
  std::optional<std::size_t> interruptAfter_;
};

const char* ToString(ReadStatus status);

}  // namespace engine
