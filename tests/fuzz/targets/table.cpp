// One table loader with its overlay (built once per table, OPERA_FUZZ_TABLE naming it by index).
// The input is the per-user copy of the base file, then, after the overlay mark, the per-user copy
// of the overlay. The load succeeds or fails with a DataFileError naming a file it read; nothing else
// may escape.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Tables.h"
#include "engine/core/Log.h"
#include "game/state/BaseData.h"
#include "game/state/BaseDataState.h"

namespace {

const fuzz::TableTarget& Table() { return fuzz::Tables()[OPERA_FUZZ_TABLE]; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::MountScratch(fuzz::ShippedAssets());
  // Every other table as shipped, so that a row may look up what it names.
  BaseDataState::ResetToInitialValues();
  BaseDataState::InItData();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TableTarget& table = Table();
  fuzz::ClearUserFolder();
  const auto [base, overlay] = fuzz::SplitAtOverlay(fuzz::AsText(data, size));
  fuzz::PutFile(fuzz::UserDataFolder() / table.baseFile, base);
  const bool hasOverlay = *table.overlayFile != '\0';
  if (hasOverlay) fuzz::PutFile(fuzz::UserDataFolder() / table.overlayFile, overlay);
  BaseData::GameBaseLanguages = fuzz::kBaseLanguage;
  BaseData::GameLanguages = hasOverlay ? fuzz::kOverlayLanguage : fuzz::kBaseLanguage;
  try {
    table.load();
  } catch (const DataFileError& e) {
    const std::string what = e.what();
    const bool namesBase = what.find(table.baseFile) != std::string::npos;
    const bool namesOverlay = hasOverlay && what.find(table.overlayFile) != std::string::npos;
    if (!namesBase && !namesOverlay) fuzz::Fail("the error names neither file: " + what);
  }
  return 0;
}
