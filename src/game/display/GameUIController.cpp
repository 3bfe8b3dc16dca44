/*
 * Shows and hides pages through a GUIManager that is looked up when first needed. ShowUIPage and
 * HideUIPage share FindManager, which can search the world, while GetView relies on the handle
 * already held. A missing manager is logged and reported as false or an empty list.
 */
#include "game/display/GameUIController.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

constexpr const char* kManagerObject = "MainControll";

void LogMissing(const char* operation, GUIViewCategory category, GUIVieName name, const std::string& why) {
  engine::Log::Error(fmt::format("GameUIController.{}({}, {}): missing reference: {}", operation,
                                 EnumToString(category), EnumToString(name), why));
}

}  // namespace

void GameUIController::Bind(engine::Binder<GameUIController>& b) { b.Field("guiManager", &GameUIController::guiManager); }

GUIManager* GameUIController::FindManager() {
  if (GUIManager* held = guiManager.Get()) return held;
  engine::Node* node = GetWorld().Find(kManagerObject);
  if (!node) return nullptr;
  GUIManager* found = node->GetComponent<GUIManager>();
  // Only a success is stored, so a miss is searched for again next time. Once stored, GetView can
  // use it too.
  if (found) guiManager = found;
  return found;
}

bool GameUIController::ShowUIPage(ViewCategory category, VieName name) {
  GUIManager* manager = FindManager();
  if (!manager) {
    LogMissing("ShowUIPage", category, name, fmt::format("no object \"{}\" with a GUIManager", kManagerObject));
    return false;
  }
  // True means a manager took the request, not that a view with this address exists.
  manager->ShowSingUIV(category, name);
  return true;
}

bool GameUIController::HideUIPage(ViewCategory category, VieName name) {
  GUIManager* manager = FindManager();
  if (!manager) {
    LogMissing("HideUIPage", category, name, fmt::format("no object \"{}\" with a GUIManager", kManagerObject));
    return false;
  }
  manager->HideSingUIV(category, name);
  return true;
}

std::vector<engine::View*> GameUIController::GetView(ViewCategory category, VieName name) const {
  // This const method does not search, so guiManager must have been bound or stored by an earlier
  // FindManager.
  if (GUIManager* manager = guiManager.Get()) return manager->GetView(category, name);
  LogMissing("GetView", category, name, "guiManager is not set");
  return {};
}
