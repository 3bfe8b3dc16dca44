#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
class UiImage;
class UiText;
}  // namespace engine
class BallGroudModeControll;
class MiniLevelItem;

// The level strip between a won fight and the win page: sixteen marks, fifteen arrows, the one just
// passed lit; its continue leads to the story at 8 and 15 wins, otherwise to the win page.
class ChangeOpearPlayControll : public engine::Behaviour {
 public:
  engine::Handle<BallGroudModeControll> GroudCtl;
  engine::Handle<engine::UiText> OpearNameText;
  std::vector<engine::Handle<engine::UiImage>> BigLevelList;
  std::vector<engine::Handle<MiniLevelItem>> SmallLevelList;
  std::vector<engine::Handle<engine::UiImage>> LevelArrowList;

  void ShowLevelImage(bool isSkip);
  void SureContinue();

  static void Bind(engine::Binder<ChangeOpearPlayControll>& b);

 private:
  // The battle controller passes its flag as a number.
  void ShowLevelImageArg(int isSkip) { ShowLevelImage(isSkip != 0); }
};
