#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class LevelChooseItem;

// The older select screen of the five board levels, each with a scene of its own.
class GroudLevelControll : public engine::Behaviour {
 public:
  std::vector<engine::Handle<LevelChooseItem>> LevelList;
  engine::Handle<engine::Node> LevelTran;  // not used

  void Start() override;
  void ChooseLevel(int levelid);
  void GotoEndLess();

  static void Bind(engine::Binder<GroudLevelControll>& b);
};
