/*
 * Shows the monster's hit points as text and a bar, and spawns a floating number for each hurt or
 * heal reported to it. ShowHurtBox creates the pop-up and hands it the number and type;
 * ShowTheHurt then styles it, shifts it sideways and starts both its movement and its end timer.
 * From there Update moves the pop-up until EndShow destroys it, with IsMove as the switch between
 * them.
 */
#include "game/battle/actors/MonsterHPCanvasView.h"

#include <algorithm>
#include <cmath>
#include <iterator>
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
  // The casts avoid integer division: 50 of 200 gives 0.25, where whole numbers would give 0.
  // Overhealing such as 250 of 200 stays at 1.
  return std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.0f, 1.0f);
}

void MonsterHPCanvasView::ShowHP(const MonsterInstInfo& mon) {
  // Remembered so that the monster's periodic refresh can skip redrawing when the value has not
  // changed.
  LastHPNum = mon.MonNowHP;
  if (MonsterHPText) MonsterHPText->SetText(std::to_string(mon.MonNowHP) + "/" + std::to_string(mon.MonTotalHP));
  if (MonsterHPFill) MonsterHPFill->SetFillAmount(HPFill(mon.MonNowHP, mon.MonTotalHP));
}

void MonsterHPCanvasView::ShowHurtBox(const std::string& warrID, int HurtNum, int HurtType) {
  if (PopHurtPre.Empty()) return;
  // The ID serves only to name the node: "w1" with 35 gives "w1-35".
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

namespace {

// The look of one hurt type. Types count from 1, so type 1 reads entry 0 of the table below.
struct HurtStyle {
  const char* sign;
  int fontSize;
  engine::Color colour;
};

// By hurt type: 1 the big attack, 2 a heal, 3 a single character or thorns, 4 the chorus.
constexpr HurtStyle kHurtStyles[] = {
    {" - ", 70, {1, 0, 0, 1}},
    {" + ", 40, {0, 1, 0, 1}},
    {" - ", 40, {0, 0, 0, 1}},
    {" - ", 40, {1, 0.92156863f, 0.015686275f, 1}},
};

// An edge against the number's colour, so every number reads over the discs, the monster and the sky.
engine::Color EdgeFor(const engine::Color& c) {
  // Weighted brightness decides the edge: red gives 0.299 and black 0, so both get the light edge,
  // while green at 0.587 gets the dark one.
  const float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
  return luma < 0.5f ? engine::Color{1, 0.96f, 0.86f, 0.9f} : engine::Color{0.12f, 0.05f, 0.03f, 0.9f};
}

}  // namespace

void MonsterPopHurtView::ShowTheHurt(int HurtNum, int HurtType) {
  // A type outside the table leaves the text as the template has it, but the pop-up still moves
  // and removes itself.
  if (PopHurtText && HurtType >= 1 && HurtType <= static_cast<int>(std::size(kHurtStyles))) {
    const HurtStyle& style = kHurtStyles[HurtType - 1];
    engine::UiText& t = *PopHurtText;
    t.SetText(style.sign + std::to_string(HurtNum));
    t.fontSize = style.fontSize;
    t.SetColor(style.colour);
    t.outlineColor = EdgeFor(style.colour);
  }
  // The sideways shift keeps numbers shown close together from covering each other. fromPos is
  // read after it, so the path goes straight up from the shifted place.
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
  // The step is per call and not scaled by frame time: at speed 2 it is 3 units, so 700 units
  // would take 234 calls. A remaining distance within one step lands exactly on the target, which
  // prevents overshooting.
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  const float step = 1.5f * speed;
  node.SetLocalPosition(len <= step || len == 0 ? target : at + d * (step / len));
}

void MonsterPopHurtView::Bind(engine::Binder<MonsterPopHurtView>& b) {
  // ShowTheHurt schedules "EndShow" by this name, so the two strings must match.
  b.Field("PopHurtText", &MonsterPopHurtView::PopHurtText).Method("EndShow", &MonsterPopHurtView::EndShow);
}
