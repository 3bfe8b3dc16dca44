#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/TemplateRef.h"
#include "game/state/Enums.h"

namespace engine {
class UiText;
}  // namespace engine

// The tea shop page: one row per upgrade on offer, the tea held, buy, reset and two developer
// buttons. It keeps nothing of its own: every change goes to BaseData and to the save at once.
class TeaShopControll : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> TeaText;
  engine::Handle<engine::Node> tealistContent;
  engine::TemplateRef teaItem;

  void ShowTeaShop();
  void HideTeaShop();
  // After a purchase: the purchase sound, then the page again (the upgrade is not read).
  void BuyTeaBack(CapableItemEnum item);
  void ResetTea();
  void debugAddTea();
  void debugCleanTea();
  // The refund factor after n purchases.
  long long CalculateSum(int n) const;

  static void Bind(engine::Binder<TeaShopControll>& b);
};
