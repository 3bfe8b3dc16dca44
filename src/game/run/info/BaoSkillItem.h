#pragma once

#include <memory>

#include "engine/core/Binder.h"
#include "game/run/info/UnlockRowItem.h"

struct ChorusBlockingItem;

// One chorus formation: chosen, choosable or locked with the reason.
class BaoSkillItem : public UnlockRowItem {
 public:
  std::shared_ptr<ChorusBlockingItem> BaoItem;

  void InitBaoSkill();
  // Bound to ChooseButton; a locked row is refused (its button is hidden, but a binding may still call).
  void ChooseThisSkill();

  static void Bind(engine::Binder<BaoSkillItem>& b);

 private:
  int Index() const;
};
