/*
 * Packs named byte strings into a zip archive with libzip. Adding an entry only records it;
 * zip_close does the reading and writing, so most disk errors appear there. The target is touched
 * only by the final rename, and a failure before it leaves an earlier archive in place.
 */
#include "ZipWrite.h"

#include <zip.h>

#include <system_error>

namespace clips {

bool WriteZip(const std::filesystem::path& target, const std::vector<std::pair<std::string, std::string>>& entries,
              std::string* error) {
  const std::filesystem::path temp = target.string() + ".partial";
  // Shared exit for failures: sets the message, removes the partial file and returns false.
  auto fail = [&](std::string why) {
    if (error) *error = target.string() + ": " + why;
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    return false;
  };
  std::error_code ec;
  std::filesystem::create_directories(target.parent_path(), ec);
  if (ec) return fail("cannot create the folder: " + ec.message());
  // Clears what an interrupted run left behind. The result is not checked, since the open below
  // truncates the file anyway.
  std::filesystem::remove(temp, ec);
  int code = 0;
  zip_t* archive = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) {
    zip_error_t why;
    zip_error_init_with_code(&why, code);
    std::string text = zip_error_strerror(&why);
    zip_error_fini(&why);
    return fail(text);
  }
  constexpr time_t kFixedTime = 1577836800;  // 2020-01-01
  for (const auto& [name, bytes] : entries) {
    // The buffers stay alive until zip_close reads them.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    // Without the overwrite flag, a name already in the archive is refused.
    const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
      // The text is copied first because it belongs to the archive, which is discarded below.
      std::string text = zip_strerror(archive);
      // The archive owns the source only once the add succeeds, so after a failed add it is freed
      // here.
      if (source) zip_source_free(source);
      zip_discard(archive);
      return fail("cannot add \"" + name + "\": " + text);
    }
    zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), kFixedTime, 0);
  }
  if (zip_close(archive) != 0) {
    std::string text = zip_strerror(archive);
    // A failed close leaves the archive open, so it still has to be discarded.
    zip_discard(archive);
    return fail(text);
  }
  std::filesystem::rename(temp, target, ec);
  if (ec) return fail("cannot rename the new archive into place: " + ec.message());
  return true;
}

}  // namespace clips
