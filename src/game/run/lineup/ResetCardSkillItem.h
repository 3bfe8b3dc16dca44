#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
class UiText;
}  // namespace engine
class EditCardBoxControll;

// A row of the editor's skill-reset list (no page fills that list yet): choosing it marks it.
class ResetCardSkillItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> CardSkillText;
  int SortID = 0;
  engine::Handle<EditCardBoxControll> CardCtl;
  engine::Handle<engine::Node> ChooseIcon;

  void ReSetSkill();

  static void Bind(engine::Binder<ResetCardSkillItem>& b);
};
