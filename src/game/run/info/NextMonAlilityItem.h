#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
class UiText;
}  // namespace engine
struct MonsterAbilityItem;

// One ability of the next monster on the info page: name, rarity background, and a hover box with
// what it does and how many stacks the monster holds.
class NextMonAlilityItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> CardSkillText;
  int SortID = 0;
  engine::Handle<engine::Behaviour> InfoCtl;
  std::shared_ptr<const MonsterAbilityItem> AbilityItem;
  std::vector<engine::Handle<engine::Node>> AbilityBGList;
  engine::Handle<engine::Node> PopBox;
  engine::Handle<engine::UiText> DesText;
  engine::Handle<engine::UiText> NumText;

  // stacks: how often the next monster holds it (the stage monster holds none between fights).
  void SetInfo(std::shared_ptr<const MonsterAbilityItem> Item, int stacks);
  void CoreMouseEnter();
  void CoreMouseExit();

  static void Bind(engine::Binder<NextMonAlilityItem>& b);
};
