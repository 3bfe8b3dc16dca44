#include "game/title/older/StartControll.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/AppLoop.h"
#include "engine/platform/Window.h"
#include "game/data/DataRequests.h"
#include "game/data/GameUtilTools.h"
#include "game/data/RecordText.h"
#include "game/data/TableReading.h"
#include "game/display/GUIManager.h"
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
  const table_reading::BaseFile file{url, table_reading::ParseDataText(url, text)};
  BaseDataState::LevelRowDic levels;
  for (auto& row : table_reading::MapRows<LevelInfo>(file)) {
    if (levels.ContainsKey(row->LevelNum))
      throw DataFileError(url + ": LevelNum " + std::to_string(row->LevelNum) + " appears twice");
    levels.Add(row->LevelNum, row);
  }
  BaseData::LevelDic = std::move(levels);
  engine::Log::Info("BaseData.LevelDic=" + std::to_string(BaseData::LevelDic.Count()));
}

// Settings back to their defaults for this session; nothing is written.
void InstallNewSettings() {
  BaseData::_GameDataOne = BaseData::NewgameDateSet;
  if (!BaseData::_GameDataOne) return;
  BaseData::LevelUnLockInfo = BaseData::_GameDataOne->UnLockInfo;
  BaseData::GameUniqueID = BaseData::_GameDataOne->GameUniqueID;
}

}  // namespace

void StartControll::Start() {
  if (engine::UiText* text = VerText.Get()) text->SetText("Ver:" + engine::ApplicationVersion());
  BaseData::InItData();
}

void StartControll::StartGame() { engine::Log::Info("start"); }

void StartControll::ExitGame() { engine::RequestQuit(); }

std::string StartControll::GetFilePath(std::string_view path) {
  const std::string filePath = _GameUtilTools::TruePath() + std::string(path);
  engine::Log::Info("filePath=" + filePath);
  return filePath;
}

void StartControll::WebGetData(const std::string& url, int type1) {
  DataRequests::Of(GetWorld())
      .Get(
          url,
          [url, type1](const DataResponse& r) {
            if (!r.ok()) {
              engine::Log::Error(r.error);
              return;
            }
            // A malformed reply changes nothing: each kind installs only a complete record.
            try {
              if (type1 == 5)
                InstallBaseData(url, r.text);
              else if (type1 == 4)
                InstallLevelList(url, r.text);
              else if (type1 == 1)
                InstallNewSettings();
            } catch (const DataFileError& e) {
              engine::Log::Error(std::string("StartControll.WebGetData: ") + e.what());
            }
          },
          this);
}

void StartControll::Bind(engine::Binder<StartControll>& b) {
  b.Field("StartPage", &StartControll::StartPage)
      .Field("StoryPage", &StartControll::StoryPage)
      .Field("storyTran", &StartControll::storyTran)
      .Field("VerText", &StartControll::VerText)
      .Field("guiManager", &StartControll::guiManager)
      .Method("StartGame", &StartControll::StartGame)
      .Method("ShowStory", &StartControll::ShowStory)
      .Method("ExitGame", &StartControll::ExitGame);
}
