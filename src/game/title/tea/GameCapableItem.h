/*
 * Declares a shop row that shows one upgrade with its price and buys it on a press; ShowTeaShop
 * creates it and fills in its data.
 */
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class UiImage;
class UiText;
}  // namespace engine
struct CapableItem;
class TeaShopControll;

// One row of the tea shop.
class GameCapableItem : public engine::Behaviour {
 public:
  static constexpr const char* kIconFolder = "UI/Capableicon/";

  engine::Handle<engine::UiImage> CapableImage;
  engine::Handle<engine::UiText> CapableText;
  engine::Handle<engine::UiText> PriceText;
  engine::Handle<engine::Button> BuyBtn;
  engine::Handle<TeaShopControll> TeaCtl;
  std::shared_ptr<CapableItem> Citem;
  // The price worked out by the last SetInfo, in units of BaseData::GameGold.
  int NowPrice = 0;

  // A null row is stored too and leaves the display as it was; BuyCapable then buys nothing.
  void SetInfo(const std::shared_ptr<CapableItem>& row);
  void BuyCapable();

  static void Bind(engine::Binder<GameCapableItem>& b);
};
