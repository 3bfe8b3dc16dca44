#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Node;
class UiText;
}  // namespace engine
class WarriorCardNewItem;

// The win's skill upgrade: the lead and the three helper seats with their first skill now and at the
// next level; the marked one gains a skill level.
class WarrUPChooseControll : public engine::Behaviour {
 public:
  engine::Handle<engine::Behaviour> WinloseCtl;
  engine::Handle<WarriorCardNewItem> DpsWarrCard;
  std::vector<engine::Handle<WarriorCardNewItem>> HelperWarrCardList;
  std::vector<engine::Handle<engine::Node>> HelperWarrBoxList;
  std::vector<engine::Handle<engine::Node>> UpBoxList;
  std::vector<engine::Handle<engine::Node>> UpChooseList;
  std::vector<engine::Handle<engine::UiText>> UpFromNumTextList;
  std::vector<engine::Handle<engine::UiText>> UpToNumTextList;
  int ChooseUpIndex = -1;
  engine::Handle<engine::Button> ExitBtn;

  void InitWarrUPChoose();
  // 0 the lead, 1-3 helper seats 1-3; a seat without a card (or a card without skills) is not marked.
  void ChooseUPWarr(int index);
  void CloseUPWarr();

  static void Bind(engine::Binder<WarrUPChooseControll>& b);
};
