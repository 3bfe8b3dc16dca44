/*
 * Both components enter the shared registry as Behaviours with no order argument, after the
 * engine's own view types have gone in.
 */
#include "game/display/ViewRoutingTypes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/view/ViewTypes.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"

void RegisterViewRoutingTypes() {
  engine::RegisterViewTypes();
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<GUIManager, engine::Behaviour>("GUIManager");
  registry.Register<GameUIController, engine::Behaviour>("GameUIController");
}
