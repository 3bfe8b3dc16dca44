/*
 * Holds one temporary player folder and the file system mounted over it for the whole process, and
 * gives the targets small file helpers to use between inputs. MountScratch has to run first, since
 * the folder paths handed out here come from what it stores. Setup problems and broken checks both
 * end in Fail, which aborts.
 */
#include "FuzzSupport.h"

#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/io/FileSystem.h"

namespace fuzz {
namespace {

struct Scratch {
  std::filesystem::path user;
  std::unique_ptr<engine::FileSystem> fs;
  // The file system goes before the folder it is mounted on. The error code keeps a failed removal
  // from throwing out of a destructor. An abort skips this, so a failed run leaves its folder
  // behind.
  ~Scratch() {
    fs.reset();
    std::error_code ec;
    std::filesystem::remove_all(user, ec);
  }
};

Scratch& TheScratch() {
  static Scratch scratch;
  return scratch;
}

}  // namespace

const std::filesystem::path& MountScratch(const std::filesystem::path& packaged,
                                          std::vector<std::filesystem::path> morePackaged) {
  Scratch& s = TheScratch();
  // Once mounted, the arguments of later calls are ignored.
  if (s.fs) return s.user;
  engine::Log::MuteConsole();
  // In memory where the system offers it: every save syncs its file, which on a disk costs more
  // than the whole load.
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
  std::string pattern = (base / "opera-fuzz-XXXXXX").string();
  // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
  // afterwards.
  if (!mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
  s.user = pattern;
  std::string error;
  s.fs = engine::FileSystem::Mount({packaged, s.user, std::move(morePackaged)}, &error);
  if (!s.fs) Fail("cannot mount " + packaged.string() + ": " + error);
  return s.user;
}

std::filesystem::path ShippedAssets() { return std::filesystem::path(OPERA_SOURCE_DIR) / "assets"; }

std::filesystem::path UserDataFolder() { return TheScratch().user / "JSON"; }

void ClearUserFolder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(TheScratch().user, ec))
    std::filesystem::remove_all(entry.path(), ec);
}

void PutFile(const std::filesystem::path& path, std::string_view bytes) {
  // ClearUserFolder also removes subfolders, so a file such as save/savedata.txt needs its parent
  // made again for each input.
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) Fail("cannot write " + path.string());
}

// A file that is missing or cannot be opened gives an empty string, just like an empty file.
std::string GetFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Fail(const std::string& why) {
  std::fprintf(stderr, "fuzz check failed: %s\n", why.c_str());
  std::fflush(stderr);
  abort();
}

std::pair<std::string_view, std::string_view> SplitAtOverlay(std::string_view input) {
  // Splits at the first mark, so any later mark stays in the overlay part. Both views point into
  // the caller's bytes and live no longer than those.
  const std::size_t at = input.find(kOverlayMark);
  if (at == std::string_view::npos) return {input, {}};
  return {input.substr(0, at), input.substr(at + kOverlayMark.size())};
}

}  // namespace fuzz
