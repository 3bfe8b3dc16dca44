#pragma once

#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class Node;
class SkeletonAnimation;
class UiText;
}  // namespace engine
class BallGroudBaseControll;
struct MonsterBaseInfo;

// The card that announces the next monster: its name, attack, hit points and attack interval, and
// one ability icon per ability of the monster that stands on the stage.
class MonsterWillComeItem : public engine::Behaviour {
 public:
  engine::Handle<engine::SkeletonAnimation> Skele;  // not read
  engine::Handle<engine::UiText> MonNameText;
  engine::Handle<engine::UiText> AtteText;
  engine::Handle<engine::UiText> HPText;
  engine::Handle<engine::UiText> AttackWillTimeText;
  engine::Handle<engine::Node> SkillTran;     // not read
  engine::Handle<engine::Node> SkeletonTran;  // not read
  engine::TemplateRef SkillPre;               // not read
  std::shared_ptr<MonsterBaseInfo> MonInfo;
  engine::Handle<BallGroudBaseControll> GroudCtl;
  std::vector<engine::Handle<engine::UiText>> SeasonTextList;  // not read
  engine::TemplateRef GoodBuffItemPre;
  engine::Handle<engine::Node> GoodBuffListTran;

  // Fills the card from MonInfo; nothing without one.
  void InitMon();

  static void Bind(engine::Binder<MonsterWillComeItem>& b);
};
