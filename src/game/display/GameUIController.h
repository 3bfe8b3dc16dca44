#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/display/GUIManager.h"

// The battle scene's way to its pages: finds the GUIManager on "MainControll" on first use and keeps it.
class GameUIController : public engine::Behaviour {
 public:
  using ViewCategory = GUIManager::ViewCategory;
  using VieName = GUIManager::VieName;

  engine::Handle<GUIManager> guiManager;

  // False, with an error in the log, when no GUIManager can be found; the caller should then stop
  // what it was doing. guiManager stays unset, so the next call looks again.
  bool ShowUIPage(ViewCategory category, VieName name);
  bool HideUIPage(ViewCategory category, VieName name);
  // Through the GUIManager already held; empty, with an error in the log, while none is.
  std::vector<engine::View*> GetView(ViewCategory category, VieName name) const;

  static void Bind(engine::Binder<GameUIController>& b);

 private:
  GUIManager* FindManager();
};
