/*
 * Takes the text of a data answer and puts the result into BaseData, with InstallWebData choosing
 * the installer by kind. The two installers that parse finish their checks before they assign, so
 * a throw leaves the old data in place. The third ignores the text and takes its values from
 * NewgameDateSet.
 */
#include "game/data/WebDataInstall.h"

#include "engine/core/Log.h"
#include "game/data/RecordText.h"
#include "game/data/TableReading.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameBaseData.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/LevelInfo.h"

namespace {

void InstallBaseData(const std::string& url, const std::string& text) {
  BaseData::BaseLoadData = record_text::ParseRecord<GameBaseData>(url, text);
  engine::Log::Info("BaseData.BaseLoadData=" + std::to_string(BaseData::BaseLoadData->MonNextDownTime));
}

void InstallLevelList(const std::string& url, const std::string& text) {
  // The url stands in for the file location, so row errors name the request.
  const table_reading::BaseFile file{url, table_reading::ParseDataText(url, text)};
  if (!file.json.is_array()) throw DataFileError(url + ": expected a list of levels, found " + file.json.type_name());
  // Filled aside and moved in at the end: if a second row repeats LevelNum 3, the throw drops this
  // list and LevelDic stays as it was.
  BaseDataState::LevelRowDic levels;
  for (auto& row : table_reading::MapRows<LevelInfo>(file)) {
    if (levels.ContainsKey(row->LevelNum))
      throw DataFileError(url + ": LevelNum " + std::to_string(row->LevelNum) + " appears twice");
    levels.Add(row->LevelNum, row);
  }
  BaseData::LevelDic = std::move(levels);
  engine::Log::Info("BaseData.LevelDic=" + std::to_string(BaseData::LevelDic.Count()));
}

// Settings back to their defaults for this session, the way a first start puts them in.
void InstallNewSettings() {
  if (!BaseData::NewgameDateSet) return;
  BaseData::_GameDataOne = BaseData::NewgameDateSet;
  // This and the next value are read from the newly set _GameDataOne, so the assignment above has
  // to come first.
  BaseData::LevelUnLockInfo = BaseData::_GameDataOne->UnLockInfo;
  BaseData::GameUniqueID = BaseData::_GameDataOne->GameUniqueID;
}

}  // namespace

void InstallWebData(const std::string& url, const std::string& text, int kind) {
  if (kind == 5) InstallBaseData(url, text);
  else if (kind == 4) InstallLevelList(url, text);
  else if (kind == 1) InstallNewSettings();
}
