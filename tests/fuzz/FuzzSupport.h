#pragma once

// What the fuzz targets share: a scratch player folder mounted over a packaged folder, as the game
// mounts them, and a way to stop with a reason when an input breaks a promise of the loaders.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzz {

// Mounts packaged (read-only) with a fresh temporary per-user folder, once per process; the
// console log is muted, since nearly every input is a bad file. Later calls return the same folder.
const std::filesystem::path& MountScratch(const std::filesystem::path& packaged,
                                          std::vector<std::filesystem::path> morePackaged = {});

// The shipped assets folder of this source tree.
std::filesystem::path ShippedAssets();

// The per-user data folder ("<user>/JSON") of the mounted scratch folders.
std::filesystem::path UserDataFolder();

// Empties the per-user folder (between inputs).
void ClearUserFolder();

void PutFile(const std::filesystem::path& path, std::string_view bytes);
std::string GetFile(const std::filesystem::path& path);

// Prints the reason and aborts: the fuzzer keeps the input as a crash.
[[noreturn]] void Fail(const std::string& why);

// A table input is the base file, then optionally kOverlayMark and the overlay of another language.
inline constexpr std::string_view kOverlayMark = "\n--overlay--\n";
std::pair<std::string_view, std::string_view> SplitAtOverlay(std::string_view input);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzz
