#include <charconv>
#include <exception>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "game/data/GameUtilTools.h"
#include "game/data/RecordText.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameSaveDataSet.h"

namespace {

constexpr const char* kSaveFile = "save/savedata.txt";

std::optional<int> WholeNumber(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// The save's level, experience and tea are texts; a text that is no whole number makes the save
// unusable rather than quietly zero.
void CheckNumberTexts(const std::string& location, const GameSaveDataSet& save) {
  const std::pair<const char*, const std::string*> texts[] = {
      {"GameLevel", &save.GameLevel}, {"GameExp", &save.GameExp}, {"GameGold", &save.GameGold}};
  for (const auto& [key, text] : texts)
    if (!WholeNumber(*text))
      throw DataFileError(location + ": key \"" + key + "\": expected a whole number, found \"" + *text + "\"");
}

// Every lead slot has an entry, whatever version wrote the file (kept in memory; the load writes
// only an upgraded record).
void PadFinishDifficultyList(GameSaveDataSet& save) {
  if (save.FinishDifficultyList.size() < static_cast<std::size_t>(GameSaveDataSet::LeadSlotCount))
    save.FinishDifficultyList.resize(GameSaveDataSet::LeadSlotCount, -1);
}

}  // namespace

bool _GameUtilTools::EndLoadCheck(GameSaveDataSet& save) {
  engine::Log::Info("EndLoadCheck SaveVersion=" + std::to_string(save.SaveVersion));
  if (save.SaveVersion >= BaseData::CURRENT_VERSION) return false;
  if (save.FinishDifficultyList.empty())
    save.FinishDifficultyList = std::vector<int>(GameSaveDataSet::LeadSlotCount, -1);
  if (save.BuyTeaItemList.empty()) save.BuyTeaItemList = {};
  save.SaveVersion = BaseData::CURRENT_VERSION;
  engine::Log::Info("升级版本" + std::to_string(BaseData::CURRENT_VERSION));
  return true;
}

void _GameUtilTools::LoadGameSaveDateOne() {
  engine::Log::Info("LoadGameSaveDateOne");
  const DataFileText file = ReadDataFile(kSaveFile);
  bool unusable = false;
  Ref<GameSaveDataSet> parsed;
  if (file.status == engine::ReadStatus::Unreadable || file.status == engine::ReadStatus::Refused) {
    engine::Log::Warning("LoadGameDateOne" + file.location + " cannot be read: " + file.error);
    unusable = true;
  } else if (record_text::CharacterCount(file.text) >= record_text::kShortestRecordText) {
    engine::Log::Info(record_text::LogLineOf(file.text));
    try {
      parsed = record_text::ParseRecord<GameSaveDataSet>(file.location, file.text);
      CheckNumberTexts(file.location, *parsed);
    } catch (const std::exception& e) {
      // Whatever the parser or the mapping throws, the file cannot be used: it is kept aside below.
      engine::Log::Warning(std::string("LoadGameDateOne") + e.what());
      parsed = nullptr;
      unusable = true;
    }
  }

  bool upgraded = false;
  if (parsed) {
    BaseData::_GameSaveDataOne = parsed;
    upgraded = EndLoadCheck(*parsed);
    PadFinishDifficultyList(*parsed);
  } else {
    // The player's own copy is kept before a new record takes its place (a failed keep blocks the write).
    if (unusable && file.origin == engine::FileOrigin::User) KeepUnreadableAside(kSaveFile);
    // The new record takes the state's progress, so a missing save loses nothing held in memory.
    BaseData::_GameSaveDataOne = std::make_shared<GameSaveDataSet>();
    SaveGameSaveDateOne();
  }

  const GameSaveDataSet& save = *BaseData::_GameSaveDataOne;
  BaseData::GameLevel = WholeNumber(save.GameLevel).value_or(BaseData::GameLevel);
  BaseData::GameExp = WholeNumber(save.GameExp).value_or(BaseData::GameExp);
  BaseData::GameGold = WholeNumber(save.GameGold).value_or(BaseData::GameGold);
  BaseData::GameUniqueID = save.GameUniqueID;
  Get_GameActiveCapable();
  if (upgraded) SaveGameSaveDateOne();
}

void _GameUtilTools::SaveGameSaveDateOne() {
  if (!BaseData::_GameSaveDataOne) {
    engine::Log::Error("SaveGameSaveDateOne: the save has not been loaded; nothing written");
    return;
  }
  GameSaveDataSet& save = *BaseData::_GameSaveDataOne;
  save.GameLevel = std::to_string(BaseData::GameLevel);
  save.GameExp = std::to_string(BaseData::GameExp);
  save.GameGold = std::to_string(BaseData::GameGold);
  Set_GameActiveCapable();
  if (WriteDataFile(kSaveFile, record_text::RecordText(save))) engine::Log::Info("SaveGamesaveDateOne保存成功");
}

void _GameUtilTools::Get_GameActiveCapable() {
  if (BaseData::_GameSaveDataOne) BaseData::CapableActiveDic = BaseData::_GameSaveDataOne->ToCapableActiveDic();
}

void _GameUtilTools::Set_GameActiveCapable() {
  if (BaseData::_GameSaveDataOne) BaseData::_GameSaveDataOne->FromCapableActiveDic(BaseData::CapableActiveDic);
}
