#pragma once

// One target body for the two per-user records (settings and save): the input is the player's file;
// the start-up load must neither throw nor lose it. Afterwards the file on disk reads as a record,
// and a copy kept aside holds the input byte for byte.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>

#include "FuzzSupport.h"
#include "game/data/GameUtilTools.h"
#include "game/data/RecordText.h"
#include "game/state/BaseDataState.h"

namespace fuzz {

template <class Record>
void RunRecordFileTarget(const std::uint8_t* data, std::size_t size, const char* name, void (*load)()) {
  MountScratch(ShippedAssets());
  ClearUserFolder();
  BaseDataState::ResetToInitialValues();
  _GameUtilTools::ClearLoadErrors();
  const std::string input(AsText(data, size));
  const std::filesystem::path file = UserDataFolder() / name;
  PutFile(file, input);
  try {
    load();
  } catch (const std::exception& e) {
    Fail(std::string("the load of ") + name + " threw: " + e.what());
  }

  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
    const std::string entryName = entry.path().filename().string();
    if (entryName.rfind(file.filename().string() + ".broken-", 0) != 0) continue;
    ++kept;
    if (GetFile(entry.path()) != input) Fail(std::string("the copy of ") + name + " kept aside differs from the file");
  }
  if (kept > 1) Fail(std::string("one bad ") + name + " was kept aside twice");
  if (!std::filesystem::exists(file)) Fail(std::string("no ") + name + " on disk after the load");
  const std::string after = GetFile(file);
  if (after != input) {
    // Rewritten: by defaults (the input could not be used, and is kept aside unless it was too short
    // to count as a file) or by an upgrade of a good record.
    try {
      record_text::ParseRecord<Record>(file.string(), after);
    } catch (const std::exception& e) {
      Fail(std::string("the ") + name + " written by the load does not read back: " + e.what());
    }
    const bool tooShort = record_text::CharacterCount(input) < record_text::kShortestRecordText;
    if (kept == 0 && !tooShort) {
      bool inputWasGood = true;
      try {
        record_text::ParseRecord<Record>(file.string(), input);
      } catch (const std::exception&) {
        inputWasGood = false;
      }
      if (!inputWasGood) Fail(std::string("a bad ") + name + " was replaced without being kept aside");
    }
  }
}

}  // namespace fuzz
