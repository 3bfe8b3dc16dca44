#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/UiText.h"

class LevelControll;

// One button of an older level list: its unlock marks and its level's name.
class LevelChooseItem : public engine::Behaviour {
 public:
  engine::Handle<engine::Node> FinishTip, NewTip, LockTip, MonIco;
  engine::Handle<LevelControll> LevelCtl;  // found at use when empty
  int LevelID = 0;
  engine::Handle<engine::UiText> levelName;

  // Shows the marks of an unlock code ("0" locked, "1" new, "2" entered, "3" finished) and the
  // level's name. False when the level list has no row for LevelID: the name keeps the scene's text.
  bool InitLevelItem(const std::string& code);
  void ChooseLevel();

  static void Bind(engine::Binder<LevelChooseItem>& b);
};
