#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedDict.h"
#include "engine/core/TemplateRef.h"
#include "game/state/Enums.h"

namespace engine {
class Button;
class Node;
class UiText;
}  // namespace engine
class CoreListControll;
class CoreShopNewInfoItem;

// The shop of the 3rd, 7th, 11th and 15th win: six different offers at their prices, bought while
// the tickets last; re-rolls only until the first purchase.
class CoreShopControll : public engine::Behaviour {
 public:
  engine::Handle<engine::Behaviour> WinloseCtl;
  engine::Handle<engine::Button> ExitNewCoreBoxBtn;
  engine::Handle<engine::Node> CoreItemParent;
  engine::TemplateRef CoreItemPrefab;
  engine::Handle<engine::UiText> TicketNumText;
  engine::OrderedDict<CoreEffectEnum, engine::Handle<CoreShopNewInfoItem>> CoreItemDic;
  engine::Handle<engine::Button> ReRollBtn;
  engine::Handle<engine::UiText> ReRollText;
  engine::Handle<CoreListControll> CoreCtl;
  engine::Handle<engine::Node> HaveCoreBox;

  static constexpr int kOfferCount = 6;

  void InitShopCorePage();
  void ReRollCore();
  // A row has taken the price: the sound, the tickets line and the re-roll lock.
  void BuyThisCore(CoreEffectEnum core);
  void ShowHaveCoreBox();
  void ShowGetNewCoreBox() {}
  void ClosShopBox();

  static void Bind(engine::Binder<CoreShopControll>& b);
};
