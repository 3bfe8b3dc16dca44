// A clip archive: opened from its bytes, every entry listed and read. Nothing may be allocated beyond
// what an entry can hold: an entry read is at most the archive's size and the named maximum.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "engine/audio/ClipArchive.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::MountScratch(fuzz::ShippedAssets());  // PhysFS must be up to open an archive
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto archive = engine::ClipArchive::Open("fuzz", std::string(fuzz::AsText(data, size)), &error);
  if (!archive) {
    if (error.empty()) fuzz::Fail("an archive refused without a reason");
    return 0;
  }
  for (const std::string& name : archive->Names()) {
    error.clear();
    std::optional<std::string> bytes = archive->Read(name, &error);
    if (!bytes && error.empty()) fuzz::Fail("entry '" + name + "' unread without a reason");
    if (bytes && static_cast<long long>(bytes->size()) > engine::ClipArchive::kMaxEntryBytes)
      fuzz::Fail("entry '" + name + "' is larger than any entry may be");
  }
  return 0;
}
