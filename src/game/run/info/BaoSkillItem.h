#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
class UiImage;
class UiText;
}  // namespace engine
class GameWarrCoreControll;
struct ChorusBlockingItem;

// One chorus formation: chosen, choosable or locked with the reason.
class BaoSkillItem : public engine::Behaviour {
 public:
  engine::Handle<GameWarrCoreControll> GameWarrCoreCtl;
  std::shared_ptr<ChorusBlockingItem> BaoItem;
  engine::Handle<engine::UiText> NeName;
  engine::Handle<engine::UiText> NeDes;
  engine::Handle<engine::UiImage> NeImage;
  engine::Handle<engine::Node> ChooseButton;
  engine::Handle<engine::Node> isChooseButton;
  engine::Handle<engine::UiText> LockDes;
  engine::Handle<engine::Node> LockBox;

  void InitBaoSkill();
  // Bound to ChooseButton; a locked row is refused (its button is hidden, but a binding may still call).
  void ChooseThisSkill();

  static void Bind(engine::Binder<BaoSkillItem>& b);

 private:
  int Index() const;
};
