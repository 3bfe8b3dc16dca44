/*
 * Enters five behaviour classes in the one shared type registry, each under its class name as
 * text. The key is a separate string from the template argument, so renaming a class does not
 * rename its key.
 */
#include "game/title/older/RegisterOlderFrontEndTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/title/older/GroudLevelControll.h"
#include "game/title/older/LevelChooseItem.h"
#include "game/title/older/LevelControll.h"
#include "game/title/older/LevelLoader.h"
#include "game/title/older/StartControll.h"

void RegisterOlderFrontEndTypes() {
  auto& r = engine::TypeRegistry::Instance();
  r.Register<StartControll, engine::Behaviour>("StartControll");
  r.Register<GroudLevelControll, engine::Behaviour>("GroudLevelControll");
  r.Register<LevelControll, engine::Behaviour>("LevelControll");
  r.Register<LevelChooseItem, engine::Behaviour>("LevelChooseItem");
  r.Register<LevelLoader, engine::Behaviour>("LevelLoader");
}
