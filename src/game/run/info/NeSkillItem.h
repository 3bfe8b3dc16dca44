#pragma once

#include <memory>

#include "engine/core/Binder.h"
#include "game/run/info/UnlockRowItem.h"

struct GameNeEquieItem;

// One big-attack equipment item of the lead: chosen, choosable or locked with the reason.
class NeSkillItem : public UnlockRowItem {
 public:
  std::shared_ptr<GameNeEquieItem> NeItem;

  void InitNeSkill();
  // Bound to ChooseButton; a locked row is refused (its button is hidden, but a binding may still call).
  void ChooseThisSkill();

  static void Bind(engine::Binder<NeSkillItem>& b);

 private:
  int Index() const;
};
