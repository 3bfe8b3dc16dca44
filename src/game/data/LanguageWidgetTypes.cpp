/*
 * Ties two widget classes to the names that scene files use for them, each registered as an
 * engine::Behaviour.
 */
#include "game/data/LanguageWidgetTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/data/UIImageLanguages.h"
#include "game/data/UITextLanguages.h"

void RegisterLanguageWidgetTypes() {
  auto& registry = engine::TypeRegistry::Instance();
  registry.Register<UITextLanguages, engine::Behaviour>("UITextLanguages");
  registry.Register<UIImageLanguages, engine::Behaviour>("UIImageLanguages");
}
