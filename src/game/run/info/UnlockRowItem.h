/*
 * Holds the widgets common to the unlockable rows and hands them on in two ways: BindRowFields
 * ties them to template names, and RowWidgets bundles them for unlock_row::Fill.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/run/info/UnlockRow.h"

namespace engine {
class Node;
class UiImage;
class UiText;
}  // namespace engine
class GameWarrCoreControll;

// The widgets an equipment row and a formation row of the info page share, bound under the same
// names in both templates.
class UnlockRowItem : public engine::Behaviour {
 public:
  engine::Handle<GameWarrCoreControll> GameWarrCoreCtl;
  engine::Handle<engine::UiText> NeName;
  engine::Handle<engine::UiText> NeDes;
  engine::Handle<engine::UiImage> NeImage;
  engine::Handle<engine::Node> ChooseButton;
  engine::Handle<engine::Node> isChooseButton;
  engine::Handle<engine::UiText> LockDes;
  engine::Handle<engine::Node> LockBox;

 protected:
  unlock_row::Widgets RowWidgets() const {
    // The order must follow the fields of Widgets: three of them are Node handles, so a swap would
    // still compile. The bundle holds references to this item's members and must not outlive it.
    return {NeName, NeDes, NeImage, ChooseButton, isChooseButton, LockDes, LockBox};
  }

  // A template, so that each derived class can pass its own binder and chain its further fields
  // and methods after this call.
  template <class T>
  static void BindRowFields(engine::Binder<T>& b) {
    b.Field("GameWarrCoreCtl", &UnlockRowItem::GameWarrCoreCtl)
        .Field("NeName", &UnlockRowItem::NeName)
        .Field("NeDes", &UnlockRowItem::NeDes)
        .Field("NeImage", &UnlockRowItem::NeImage)
        .Field("ChooseButton", &UnlockRowItem::ChooseButton)
        .Field("isChooseButton", &UnlockRowItem::isChooseButton)
        .Field("LockDes", &UnlockRowItem::LockDes)
        .Field("LockBox", &UnlockRowItem::LockBox);
  }
};
