// The player's settings file through the start-up load.
#include "RecordFileTarget.h"
#include "game/state/records/GameDataSet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::RunRecordFileTarget<GameDataSet>(data, size, "gamedata.txt", &_GameUtilTools::LoadGameDateOne);
  return 0;
}
