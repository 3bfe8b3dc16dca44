/*
 * Moves the game on by one scene: the target is fixed at the call as the active scene's index plus
 * one, and a two-step routine fires the animator trigger at once and loads that index after the
 * wait.
 */
#include "game/title/older/LevelLoader.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

void LevelLoader::LoadNextLevel() {
  const int current = GetWorld().ActiveSceneBuildIndex();
  // Without this return an index of -1 would become 0 and load the first scene in the build list.
  if (current < 0) {
    engine::Log::Error("LevelLoader.LoadNextLevel: the scene \"" + GetWorld().ActiveSceneName() +
                       "\" is not in the build list; no next scene");
    return;
  }
  const int next = current + 1;
  StartRoutine({
      {0,
       [this] {
         if (engine::Animator* a = transition.Get()) a->SetTrigger("Start");
         else engine::Log::Warning("LevelLoader.LoadNextLevel: no transition animator; loading without it");
       }},
      {transitionTime, [this, next] { GetWorld().LoadScene(next); }},
  });
}

void LevelLoader::Bind(engine::Binder<LevelLoader>& b) {
  b.Field("transition", &LevelLoader::transition)
      .Field("transitionTime", &LevelLoader::transitionTime)
      .Method("LoadNextLevel", &LevelLoader::LoadNextLevel);
}
