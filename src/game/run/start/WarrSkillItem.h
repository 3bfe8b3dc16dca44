#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class UiImage;
class UiText;
}  // namespace engine
struct EffectSkillItem;
struct WarrBaseInfo;

// One skill icon of a warrior card in the lineup editor, with its hover panel.
class WarrSkillItem : public engine::Behaviour {
 public:
  engine::Handle<engine::UiImage> SkillIcon;
  std::shared_ptr<EffectSkillItem> SkillInfo;
  engine::Handle<engine::Node> SkillPopInfoObj;
  engine::Handle<engine::UiText> PopTitleText, PopInfoText;
  engine::Handle<engine::UiText> SkillText;
  std::vector<engine::Handle<engine::Node>> SkillBGList;  // 0 lead, 1 tank, 2 helper
  std::shared_ptr<WarrBaseInfo> WarrInfo;                 // set by the card before SetSkillInfo

  void SetSkillInfo(WarriorSkillEnum skillID);
  void MouseEnter();
  void MouseExit();

  static void Bind(engine::Binder<WarrSkillItem>& b);
};
