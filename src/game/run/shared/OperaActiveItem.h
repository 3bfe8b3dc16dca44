#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateRef.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class UiImage;
class UiText;
}  // namespace engine

// One opera of the lead: name, skill, icon, its cast, and whether it is active, open or blocked by
// another active opera.
class OperaActiveItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> OperaNameText;
  engine::Handle<engine::UiText> OperaSkillText;
  engine::Handle<engine::UiImage> OperaImage;
  engine::Handle<engine::Node> WarrNameList;
  engine::TemplateRef WarrNameItemPre;
  engine::Handle<engine::Node> IsActiveBG;
  engine::Handle<engine::Node> BaseBG;
  engine::Handle<engine::Node> IsBlockBox;

  void SetOperaInfo(GameWarrOpearEnum operaID);

  static void Bind(engine::Binder<OperaActiveItem>& b);
};
