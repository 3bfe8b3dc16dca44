/*
 * Runs the title screen: Start writes the version text and initialises BaseData, and Bind
 * publishes the button methods by name. WebGetData stands apart from that: it sends a request and
 * returns, and a later callback either installs the reply or logs why it could not.
 */
#include "game/title/older/StartControll.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/AppLoop.h"
#include "engine/platform/Window.h"
#include "game/data/DataRequests.h"
#include "game/data/GameUtilTools.h"
#include "game/data/RecordText.h"
#include "game/data/TableReading.h"
#include "game/data/WebDataInstall.h"
#include "game/display/GUIManager.h"
#include "game/state/BaseData.h"
#include "game/state/records/GameBaseData.h"
#include "game/state/records/GameDataSet.h"
#include "game/state/records/LevelInfo.h"

void StartControll::Start() {
  // The text is optional; InItData runs whether or not it is assigned.
  if (engine::UiText* text = VerText.Get()) text->SetText("Ver:" + engine::ApplicationVersion());
  BaseData::InItData();
}

void StartControll::StartGame() { engine::Log::Info("start"); }

void StartControll::ExitGame() { engine::RequestQuit(); }

std::string StartControll::GetFilePath(std::string_view path) {
  // The two parts are joined with no separator added between them.
  const std::string filePath = _GameUtilTools::TruePath() + std::string(path);
  engine::Log::Info("filePath=" + filePath);
  return filePath;
}

// The callback copies url and type1 because it runs after this call has returned, when a reference
// to the caller's string could dangle.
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
              // A standard exception from InstallWebData ends here as a log line and does not
              // reach the code that delivers the response.
              InstallWebData(url, r.text, type1);
            } catch (const std::exception& e) {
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
