#include "engine/audio/ClipArchive.h"

#include <physfs.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/io/SafePath.h"

namespace engine {
namespace {

std::atomic<unsigned> g_nextArchive{1};

std::string PhysfsError() { return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode()); }

// A read-only view of the archive's bytes for PhysFS. PhysFS frees its copies through destroy; our
// own I/O (not PHYSFS_mountMemory) so that every copy it makes is freed with it.
struct BufferView {
  const std::string* bytes;
  PHYSFS_uint64 position = 0;
};

PHYSFS_Io* MakeIo(const std::string* bytes, PHYSFS_uint64 position);

PHYSFS_sint64 IoRead(PHYSFS_Io* io, void* buffer, PHYSFS_uint64 length) {
  auto* view = static_cast<BufferView*>(io->opaque);
  const PHYSFS_uint64 left = view->bytes->size() - view->position;
  const PHYSFS_uint64 n = length < left ? length : left;
  std::memcpy(buffer, view->bytes->data() + view->position, static_cast<std::size_t>(n));
  view->position += n;
  return static_cast<PHYSFS_sint64>(n);
}
PHYSFS_sint64 IoWrite(PHYSFS_Io*, const void*, PHYSFS_uint64) { return -1; }
int IoSeek(PHYSFS_Io* io, PHYSFS_uint64 offset) {
  auto* view = static_cast<BufferView*>(io->opaque);
  if (offset > view->bytes->size()) return 0;
  view->position = offset;
  return 1;
}
PHYSFS_sint64 IoTell(PHYSFS_Io* io) {
  return static_cast<PHYSFS_sint64>(static_cast<BufferView*>(io->opaque)->position);
}
PHYSFS_sint64 IoLength(PHYSFS_Io* io) {
  return static_cast<PHYSFS_sint64>(static_cast<BufferView*>(io->opaque)->bytes->size());
}
PHYSFS_Io* IoDuplicate(PHYSFS_Io* io) { return MakeIo(static_cast<BufferView*>(io->opaque)->bytes, 0); }
int IoFlush(PHYSFS_Io*) { return 1; }
void IoDestroy(PHYSFS_Io* io) {
  delete static_cast<BufferView*>(io->opaque);
  delete io;
}

PHYSFS_Io* MakeIo(const std::string* bytes, PHYSFS_uint64 position) {
  auto* io = new PHYSFS_Io{};
  io->version = 0;
  io->opaque = new BufferView{bytes, position};
  io->read = IoRead;
  io->write = IoWrite;
  io->seek = IoSeek;
  io->tell = IoTell;
  io->length = IoLength;
  io->duplicate = IoDuplicate;
  io->flush = IoFlush;
  io->destroy = IoDestroy;
  return io;
}

// The name of an entry that is a symbolic link, if any. PhysFS follows a link while it lists or
// stats the archive, allocating whatever size the link's header declares (4 GB from a 200-byte
// file), before any bound of ours applies; the build never packs links. Every central directory
// record in the bytes is looked at, wherever it is, so no reading of the archive can see one we
// did not.
std::optional<std::string> LinkEntry(const std::string& bytes) {
  constexpr std::size_t kRecord = 46;  // fixed part of a central directory record
  auto little = [&](std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return v;
  };
  for (std::size_t at = bytes.find("PK\x01\x02"); at != std::string::npos; at = bytes.find("PK\x01\x02", at + 1)) {
    if (bytes.size() - at < kRecord) break;
    const std::uint32_t mode = little(at + 38, 4) >> 16;
    if ((mode & 0xF000u) != 0xA000u) continue;
    const std::size_t nameLength = std::min<std::size_t>(little(at + 28, 2), bytes.size() - at - kRecord);
    return bytes.substr(at + kRecord, nameLength);
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<ClipArchive> ClipArchive::Open(std::string label, std::string bytes, std::string* error) {
  auto fail = [&](std::string why) -> std::shared_ptr<ClipArchive> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (!PHYSFS_isInit()) return fail("no file system is mounted");
  if (bytes.empty()) return fail("the archive is empty");
  if (std::optional<std::string> link = LinkEntry(bytes))
    return fail("not a clip archive: " + label + ": entry \"" + *link + "\" is a symbolic link");
  std::shared_ptr<ClipArchive> archive(new ClipArchive(std::move(label), std::move(bytes)));
  const unsigned n = g_nextArchive++;
  archive->mountName_ = "clip-archive-" + std::to_string(n) + ".zip";
  archive->mountPoint_ = "/clip-archives/" + std::to_string(n);
  PHYSFS_Io* io = MakeIo(&archive->bytes_, 0);
  if (!PHYSFS_mountIo(io, archive->mountName_.c_str(), archive->mountPoint_.c_str(), 1)) {
    IoDestroy(io);  // a failed mount leaves the I/O to its caller
    archive->mountName_.clear();
    return fail("not a clip archive: " + PhysfsError());
  }
  return archive;
}

ClipArchive::~ClipArchive() {
  // After the file system went away PhysFS has already let go of every mount.
  if (!mountName_.empty() && PHYSFS_isInit()) PHYSFS_unmount(mountName_.c_str());
}

std::vector<std::string> ClipArchive::Names() const {
  std::vector<std::string> names;
  if (!PHYSFS_isInit()) return names;
  char** list = PHYSFS_enumerateFiles(mountPoint_.c_str());
  if (!list) return names;
  for (char** item = list; *item; ++item) {
    PHYSFS_Stat stat{};
    if (PHYSFS_stat((mountPoint_ + "/" + *item).c_str(), &stat) && stat.filetype == PHYSFS_FILETYPE_REGULAR)
      names.emplace_back(*item);
  }
  PHYSFS_freeList(list);
  return names;
}

bool ClipArchive::Contains(const std::string& name) const {
  if (!IsSafeRelativePath(name) || name.find('/') != std::string::npos || !PHYSFS_isInit()) return false;
  PHYSFS_Stat stat{};
  return PHYSFS_stat((mountPoint_ + "/" + name).c_str(), &stat) && stat.filetype == PHYSFS_FILETYPE_REGULAR;
}

std::optional<std::string> ClipArchive::Read(const std::string& name, std::string* error) const {
  auto fail = [&](std::string why) -> std::optional<std::string> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // A clip name is one entry name: nothing that could climb out or into a folder.
  if (!IsSafeRelativePath(name) || name.find('/') != std::string::npos) return fail("not a clip name");
  if (!Contains(name)) return fail("no clip of that name in " + label_);
  PHYSFS_File* file = PHYSFS_openRead((mountPoint_ + "/" + name).c_str());
  if (!file) return fail(PhysfsError());
  const PHYSFS_sint64 length = PHYSFS_fileLength(file);
  const std::string entry = label_ + ": entry \"" + name + "\" is broken: ";
  if (length < 0 || length > kMaxEntryBytes) {
    PHYSFS_close(file);
    return fail(entry + "it declares " + std::to_string(length) + " bytes, over the limit of " +
                std::to_string(kMaxEntryBytes / (1024 * 1024)) + " MiB");
  }
  // Read piece by piece rather than allocating the declared size: a stored entry cannot hold more
  // than the bytes left in the archive, whatever its header says.
  std::string bytes;
  char buffer[65536];
  while (static_cast<PHYSFS_sint64>(bytes.size()) < length) {
    const auto want = std::min<PHYSFS_uint64>(sizeof buffer, static_cast<PHYSFS_uint64>(length) - bytes.size());
    const PHYSFS_sint64 n = PHYSFS_readBytes(file, buffer, want);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  if (static_cast<PHYSFS_sint64>(bytes.size()) != length) {
    PHYSFS_close(file);
    return fail(entry + "it declares " + std::to_string(length) + " bytes, the archive holds only " +
                std::to_string(bytes.size()) + " for it");
  }
  PHYSFS_close(file);
  return bytes;
}

}  // namespace engine
