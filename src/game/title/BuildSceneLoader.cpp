/*
 * Exposes a scene change under a bound method name, so that a button can trigger it with a build
 * index.
 */
#include "game/title/BuildSceneLoader.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

void BuildSceneLoader::LoadBuildIndex(int buildIndex) { GetWorld().LoadScene(buildIndex); }

void BuildSceneLoader::Bind(engine::Binder<BuildSceneLoader>& b) {
  // Buttons refer to this string, so it must stay unchanged.
  b.Method("LoadBuildIndex", &BuildSceneLoader::LoadBuildIndex);
}

void BuildSceneLoader::RegisterType() {
  engine::TypeRegistry::Instance().Register<BuildSceneLoader, engine::Behaviour>("BuildSceneLoader");
}
