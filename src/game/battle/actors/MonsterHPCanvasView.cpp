#include "game/battle/actors/MonsterHPCanvasView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/MonsterInstInfo.h"

float MonsterHPCanvasView::HPFill(int now, int total) {
  if (total <= 0) return 0;
  return std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.0f, 1.0f);
}

void MonsterHPCanvasView::ShowHP(const MonsterInstInfo& mon) {
  LastHPNum = mon.MonNowHP;
  if (MonsterHPText) MonsterHPText->SetText(std::to_string(mon.MonNowHP) + "/" + std::to_string(mon.MonTotalHP));
  if (MonsterHPFill) MonsterHPFill->SetFillAmount(HPFill(mon.MonNowHP, mon.MonTotalHP));
}

void MonsterHPCanvasView::ShowHurtBox(const std::string& warrID, int HurtNum, int HurtType) {
  if (PopHurtPre.Empty()) return;
  engine::Node* node = PopHurtPre.Instantiate(PopHurtBox.Get(), warrID + "-" + std::to_string(HurtNum));
  if (!node) return;
  node->SetLocalPosition({0, 0, 0});
  if (auto* pop = node->GetComponent<MonsterPopHurtView>()) pop->ShowTheHurt(HurtNum, HurtType);
}

void MonsterHPCanvasView::Bind(engine::Binder<MonsterHPCanvasView>& b) {
  using V = MonsterHPCanvasView;
  b.Field("MonsterHPText", &V::MonsterHPText)
      .Field("MonsterHPFill", &V::MonsterHPFill)
      .Field("NameText", &V::NameText)
      .Field("AttackText", &V::AttackText)
      .Field("AttackTimeText", &V::AttackTimeText)
      .Field("BigAttackNameText", &V::BigAttackNameText)
      .Field("BigAttackNumText", &V::BigAttackNumText)
      .Field("PopHurtPre", &V::PopHurtPre)
      .Field("PopHurtBox", &V::PopHurtBox)
      .Field("AttackTimeFill", &V::AttackTimeFill);
}

void MonsterPopHurtView::ShowTheHurt(int HurtNum, int HurtType) {
  if (PopHurtText) {
    engine::UiText& t = *PopHurtText;
    const std::string n = std::to_string(HurtNum);
    switch (HurtType) {
      case 1:
        t.SetText(" - " + n);
        t.fontSize = 70;
        t.SetColor({1, 0, 0, 1});
        break;
      case 2:
        t.SetText(" + " + n);
        t.fontSize = 40;
        t.SetColor({0, 1, 0, 1});
        break;
      case 3:
        t.SetText(" - " + n);
        t.fontSize = 40;
        t.SetColor({0, 0, 0, 1});
        break;
      case 4:
        t.SetText(" - " + n);
        t.fontSize = 40;
        t.SetColor({1, 0.92156863f, 0.015686275f, 1});
        break;
      default: break;
    }
  }
  randposx = engine::Random::Range(-100, 100);
  if (HasNode()) {
    engine::Node& node = GetNode();
    node.SetLocalPosition({static_cast<float>(randposx), node.LocalPosition().y, 0});
    fromPos = node.LocalPosition();
  }
  IsMove = true;
  Invoke("EndShow", 1.5f);
}

void MonsterPopHurtView::EndShow() {
  IsMove = false;
  GetWorld().Destroy(&GetNode());
}

void MonsterPopHurtView::Update() {
  if (!IsMove) return;
  const GameTimeController* clock = GameTimeController::Instance();
  // Without a game clock the numbers drift at speed 1.
  const float speed = clock ? clock->NowSpeed() : 1.0f;
  engine::Node& node = GetNode();
  // The canvas runs y downwards: the number rises.
  const engine::Vec3 target{fromPos.x, fromPos.y - 700, node.LocalPosition().z};
  const engine::Vec3 at = node.LocalPosition();
  const engine::Vec3 d = target - at;
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const float step = 1.5f * speed;
  node.SetLocalPosition(len <= step || len == 0 ? target : at + d * (step / len));
}

void MonsterPopHurtView::Bind(engine::Binder<MonsterPopHurtView>& b) {
  b.Field("PopHurtText", &MonsterPopHurtView::PopHurtText).Method("EndShow", &MonsterPopHurtView::EndShow);
}
