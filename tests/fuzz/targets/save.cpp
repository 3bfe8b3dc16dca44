// The player's save file through the start-up load.
#include "RecordFileTarget.h"
#include "game/state/records/GameSaveDataSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RunRecordFileTarget<GameSaveDataSet>(data, size, "save/savedata.txt", &_GameUtilTools::LoadGameSaveDateOne);
  return 0;
}
