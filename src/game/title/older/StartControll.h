#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/UiText.h"

class GUIManager;

// The older title screen: shows the version and loads the game data before its first frame.
class StartControll : public engine::Behaviour {
 public:
  engine::Handle<engine::Node> StartPage, StoryPage, storyTran;
  engine::Handle<engine::UiText> VerText;
  engine::Handle<GUIManager> guiManager;

  void Start() override;
  void StartGame();
  void ShowStory() {}
  void ExitGame();

  // The packaged data location of path ("/gamedata.txt"), logged.
  std::string GetFilePath(std::string_view path);
  // A GET of url; on a later frame its text fills the game data the kind names: 5 the base data,
  // 4 the older level list, 1 (text ignored) the default settings. Connection errors are logged.
  void WebGetData(const std::string& url, int type1);

  static void Bind(engine::Binder<StartControll>& b);
};
