#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class Node;
class UiText;
class UiImage;
}  // namespace engine
struct MonsterInstInfo;

// The monster panel of the battle display: name, hit points and their bar, attack, big skill, and
// the floating numbers of the hits it takes.
class MonsterHPCanvasView : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> MonsterHPText;
  engine::Handle<engine::UiImage> MonsterHPFill;
  engine::Handle<engine::UiText> NameText, AttackText, AttackTimeText, BigAttackNameText, BigAttackNumText;
  engine::TemplateRef PopHurtPre;
  engine::Handle<engine::Node> PopHurtBox;
  engine::Handle<engine::UiImage> AttackTimeFill;
  int LastHPNum = 0;

  void ShowHurtBox(const std::string& warrID, int HurtNum, int HurtType);
  // Hit points text and bar of the record.
  void ShowHP(const MonsterInstInfo& mon);

  // Current over total as the bar shows it: 0 for a total of 0 or less, clamped to [0, 1].
  static float HPFill(int now, int total);

  static void Bind(engine::Binder<MonsterHPCanvasView>& b);
};

// A floating number: damage or heal, styled by hurt type, drifting up for 1.5 s.
class MonsterPopHurtView : public engine::Behaviour {
 public:
  engine::Handle<engine::UiText> PopHurtText;
  engine::Vec3 fromPos;
  int randposx = 0;
  bool IsMove = false;

  void ShowTheHurt(int HurtNum, int HurtType);
  void EndShow();
  void Update() override;

  static void Bind(engine::Binder<MonsterPopHurtView>& b);
};
