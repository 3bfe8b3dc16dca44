#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
class UiText;
}  // namespace engine

// One fight's mark on the level strip: done (with its stamp), current or still to come.
class MiniLevelItem : public engine::Behaviour {
 public:
  std::vector<engine::Handle<engine::Node>> LevelImageList;  // 0 done, 1 current, 2 to come
  engine::Handle<engine::Node> LevelDoneImage;
  engine::Handle<engine::UiText> LevelNumText;

  // level counts from 0; the run's won fights decide how it is drawn.
  void InitLevelItem(int level);

  static void Bind(engine::Binder<MiniLevelItem>& b);
};
