#include <exception>

#include "engine/core/Log.h"
#include "game/data/GameUtilTools.h"
#include "game/data/RecordText.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameDataSet.h"

namespace {
constexpr const char* kSettingsFile = "gamedata.txt";
}  // namespace

void _GameUtilTools::LoadGameDateOne() {
  const DataFileText file = ReadDataFile(kSettingsFile);
  bool unusable = false;
  Ref<GameDataSet> parsed;
  if (file.status == engine::ReadStatus::Unreadable || file.status == engine::ReadStatus::Refused) {
    engine::Log::Warning("LoadGameDateOne" + file.location + " cannot be read: " + file.error);
    unusable = true;
  } else if (record_text::CharacterCount(file.text) >= record_text::kShortestRecordText) {
    try {
      parsed = record_text::ParseRecord<GameDataSet>(file.location, file.text);
    } catch (const std::exception& e) {
      // Whatever the parser or the mapping throws, the file cannot be used: it is kept aside below.
      engine::Log::Warning(std::string("LoadGameDateOne") + e.what());
      unusable = true;
    }
  }

  if (parsed) {
    BaseData::_GameDataOne = std::move(parsed);
  } else {
    // The player's own copy is kept before defaults take its place (a failed keep blocks the write).
    if (unusable && file.origin == engine::FileOrigin::User) KeepUnreadableAside(kSettingsFile);
    BaseData::_GameDataOne = BaseData::NewgameDateSet;
    // Before any settings were read the state holds no unlock codes; the defaults' are the ones to write.
    if (BaseData::LevelUnLockInfo.empty()) BaseData::LevelUnLockInfo = BaseData::NewgameDateSet->UnLockInfo;
    SaveGameBaseDate();
  }
  BaseData::LevelUnLockInfo = BaseData::_GameDataOne->UnLockInfo;
  BaseData::GameUniqueID = BaseData::_GameDataOne->GameUniqueID;
  BaseData::GameLanguages = BaseData::_GameDataOne->Languages;
}

void _GameUtilTools::SaveGameBaseDate() {
  if (!BaseData::_GameDataOne) {
    engine::Log::Error("SaveGameBaseDate: the settings have not been loaded; nothing written");
    return;
  }
  GameDataSet& settings = *BaseData::_GameDataOne;
  settings.GameUniqueID = BaseData::GameUniqueID;
  settings.UnLockInfo = BaseData::LevelUnLockInfo;
  settings.Languages = BaseData::GameLanguages;
  if (WriteDataFile(kSettingsFile, record_text::RecordText(settings))) engine::Log::Info("SaveGameDateOne保存成功");
}
