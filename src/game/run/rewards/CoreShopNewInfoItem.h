/*
 * Declares a shop row that keeps its own offer and a link back to the shop that dealt it.
 */
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Button;
class Node;
class UiImage;
class UiText;
}  // namespace engine
class CoreShopControll;

// One shop offer with its price; the buy button tests the tickets again on every press.
class CoreShopNewInfoItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> NameText;
  engine::Handle<engine::UiText> DesText;
  engine::Handle<engine::UiText> PriceText;
  CoreEffectEnum CoreItem = CoreEffectEnum::none;
  // Set by the shop right after the row is made; the sale is reported through it.
  engine::Handle<CoreShopControll> CoreCtl;
  engine::Handle<engine::Button> BuyBtn;
  engine::Handle<engine::UiImage> CoreImage;
  // Visible means sold, and the buy method reads it back as that state.
  engine::Handle<engine::Node> IsBuyDoneTip;
  std::vector<engine::Handle<engine::Node>> CoreBgList;
  engine::Handle<engine::Node> PopBox;

  // Must run before a purchase, since it stores the core to be bought.
  void InitData(CoreEffectEnum core);
  void BuyThisCore();
  void CoreMouseEnter();
  void CoreMouseExit();

  static void Bind(engine::Binder<CoreShopNewInfoItem>& b);
};
