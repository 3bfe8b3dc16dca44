#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/UiText.h"

class LevelChooseItem;

// The older select screen of one level and the endless mode, with the endless progress.
class LevelControll : public engine::Behaviour {
 public:
  std::vector<engine::Handle<LevelChooseItem>> LevelList;
  engine::Handle<engine::Node> LevelTran;  // not used
  engine::Handle<engine::UiText> EndNumText;

  void Start() override;
  void ChooseLevel(int levelid);
  void BackHome();
  void GotoEndLess();

  static void Bind(engine::Binder<LevelControll>& b);
};
