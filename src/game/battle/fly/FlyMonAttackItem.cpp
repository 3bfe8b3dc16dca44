/*
 * Drives the monster's poem in two parts that meet through the monster's controller. A flying
 * character marks its position on the poem item when it is launched, then follows an arc and
 * reports its hit on arrival. Once the last open position is marked, the poem item starts the big
 * attack: it grows, moves to the target, reports to the controller, fades and destroys itself.
 * isFlyState becomes 1 when the poem is dealt and 2 when the attack starts, so InitFlyAttackItem
 * has to run before characters are launched.
 */
#include "game/battle/fly/FlyMonAttackItem.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Effects.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/battle/fly/BezierArc.h"
#include "game/battle/fly/FlyPath.h"
#include "game/battle/fly/PoemChars.h"
#include "game/battle/fly/PoemScroll.h"
#include "game/state/BaseData.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/MonsterInstInfo.h"

namespace {

// Null when the monster, its instance info or its table row is absent, so callers skip the picture
// or the sound. The row is tested twice because Find gives a pointer to a smart pointer, and
// either may be null.
const MonsterBaseInfo* RowOf(const MonsterGroudControll* mon) {
  if (!mon || !mon->MonInfo) return nullptr;
  const auto* row = BaseData::MonerDic.Find(mon->MonInfo->BaseMonModelID);
  return row && *row ? row->get() : nullptr;
}

}  // namespace

void FlyMonAttackItem::InitFlyAttackItem(const std::string& msg, MonsterGroudControll* Monctl) {
  MonCtl = Monctl;
  if (BigAttackText) BigAttackText->GetNode().SetActive(false);
  if (BiGSprite) {
    BiGSprite->GetNode().SetActive(false);
    if (const MonsterBaseInfo* row = RowOf(Monctl)) BiGSprite->sprite = "UI/skillicon/" + row->BigImage;
  }
  poem_scroll::Deal(*this, msg);
  if (Monctl && Monctl->MonInfo) GetNode().SetName(Monctl->MonInfo->uniqueID);
  fromPos = GetNode().WorldPosition();
  isFlyState = 1;
}

void FlyMonAttackItem::GetOneString(int index, const std::string& str) {
  // A fallback shot may draw a position of the poem beyond the item's: it is ignored.
  if (poem_scroll::Land(*this, index, str)) GetBigAttack();
}

void FlyMonAttackItem::GetBigAttack() {
  // Land keeps answering true for repeats once the poem is full, so this check is what limits the
  // attack to one start per deal. A call by name before the poem is dealt is ignored too.
  if (isFlyState != 1) return;
  isFlyState = 2;
  if (Sprite) Sprite->GetNode().SetActive(false);
  if (BiGSprite) BiGSprite->GetNode().SetActive(true);
  if (MonCtl && MonCtl->GroudCtl)
    if (const MonsterBaseInfo* row = RowOf(MonCtl.Get())) MonCtl->GroudCtl->PlaySfx(row->MonBigSfx);
  FlyToTarget();
}

// Timeline in seconds: from 0 to 0.5 the item moves and scales to 2, from 0.5 to 0.9 it scales to
// 3, fades and shakes. Without a target marker it stays in place, but the sequence still runs and
// the hit is still reported.
void FlyMonAttackItem::FlyToTarget() {
  auto& tweens = engine::TweenManager::Of(GetWorld());
  engine::Node* node = &GetNode();
  engine::Vec3 target = node->WorldPosition();
  if (MonCtl && MonCtl->GroudCtl && MonCtl->GroudCtl->GroudView && MonCtl->GroudCtl->GroudView->FlyMonPoemTargerPos)
    target = MonCtl->GroudCtl->GroudView->FlyMonPoemTargerPos->WorldPosition();
  auto seq = tweens.NewSequence(this);
  seq->Insert(0, tweens.ScaleTo(node, {2, 2, 2}, 0.5f));
  seq->Insert(0, tweens.MoveWorld(node, target, 0.5f));
  seq->Insert(0.5f, tweens.ScaleTo(node, {3, 3, 3}, 0.4f));
  if (AttackText) seq->Insert(0.5f, tweens.FadeTo(AttackText.Get(), 0, 0.4f));
  if (Sprite) seq->Insert(0.5f, tweens.FadeTo(Sprite.Get(), 0, 0.4f));
  seq->Insert(0.5f, tweens.ShakeRotation(node, 0.4f, 10, 10, 90, true));
  seq->InsertCallback(0.5f, [this] { IsAttack(); });
}

void FlyMonAttackItem::IsAttack() {
  if (MonCtl) MonCtl->MonPoemFlyDone(1, 0);
  engine::Log::Info("mon IsAttack");
  // The controller call above may have destroyed this item, and then no further step may be
  // scheduled on it.
  if (IsDestroyed()) return;
  if (Sprite) Sprite->SetColor({1, 1, 1, 0.5f});
  Invoke("HideMe", 0.5f);
}

// Destroys the whole node rather than hiding it. Scheduled 0.5 s after the hit, it runs about 1 s
// into the sequence, after the fade has ended at 0.9 s.
void FlyMonAttackItem::HideMe() { GetWorld().Destroy(&GetNode()); }

// Invoke names HideMe by string, so the name registered here and the one in the call must change
// together.
void FlyMonAttackItem::Bind(engine::Binder<FlyMonAttackItem>& b) {
  b.Field("AttackText", &FlyMonAttackItem::AttackText)
      .Field("BigAttackText", &FlyMonAttackItem::BigAttackText)
      .Field("BiGSprite", &FlyMonAttackItem::BiGSprite)
      .Field("Sprite", &FlyMonAttackItem::Sprite)
      .Method("GetBigAttack", &FlyMonAttackItem::GetBigAttack)
      .Method("FlyToTarget", &FlyMonAttackItem::FlyToTarget)
      .Method("IsAttack", &FlyMonAttackItem::IsAttack)
      .Method("HideMe", &FlyMonAttackItem::HideMe);
}

// ---------------------------------------------------------------- single character

void FlyMonSingeAttackItem::InitSingleFlyAttack(int poemindex, const std::string& msg, int speedtime,
                                                MonsterGroudControll* monctl, int CritiNum) {
  auto& tweens = engine::TweenManager::Of(GetWorld());
  engine::Node* node = &GetNode();
  CritiAttackNum = CritiNum;
  if (CritiAttackNum > 0) tweens.ScaleTo(node, {2, 2, 2}, 0.2f);
  MonCtl = monctl;
  if (AttackText) AttackText->SetText(poem_text::ShotFace(msg));
  PoemStr = msg;
  PoemIndex = poemindex;
  FlyTime = speedtime;
  // The position is marked at launch, not on landing, so the poem item may begin its big attack
  // while this character is still in the air.
  if (monctl && monctl->flyMonPoemAttackItem) monctl->flyMonPoemAttackItem->GetOneString(poemindex, msg);

  engine::Vec3 target = node->WorldPosition();
  if (monctl && monctl->GroudCtl && monctl->GroudCtl->GroudView) {
    const BallGroudBaseView& view = *monctl->GroudCtl->GroudView;
    // An entry in ChorusPreDic switches the aim to the defence pair of markers.
    const bool chorus = !BaseData::ChorusPreDic.empty();
    const auto& a = chorus ? view.FlyMonSingeAttackDefenceTargetMinPos : view.FlyMonSingeAttackTargetMinPos;
    const auto& b = chorus ? view.FlyMonSingeAttackDefenceTargetMaxPos : view.FlyMonSingeAttackTargetMaxPos;
    // The two markers are opposite corners of the landing area, and a missing one counts as the
    // world origin. Corners (1, 2) and (3, 5) give x from 1 to 3 and y from 2 to 5, with z fixed
    // at 0.
    const engine::Vec3 p = a ? a->WorldPosition() : engine::Vec3{};
    const engine::Vec3 q = b ? b->WorldPosition() : engine::Vec3{};
    const float x = engine::Random::Range(p.x, q.x);
    const float y = engine::Random::Range(p.y, q.y);
    target = {x, y, 0};
  }
  const engine::Vec3 start = node->WorldPosition();
  // Passing false keeps both control points at or below the midpoint. With start y 4, target y 0
  // and range 3.5, their y lies between -1.5 and 2.
  const engine::Vec3 c1 = bezier_arc::GenerateRandomControlPoint(start, target, range, false);
  const engine::Vec3 c2 = bezier_arc::GenerateRandomControlPoint(start, target, range, false);
  const auto path = bezier_arc::CalculateBezierPath({start, c1, c2, target}, 50);
  // FlyTime counts hundredths of a second: 80 gives a flight of 0.8 s, after the half-second delay
  // that Fly adds.
  fly_path::Fly(*this, path, static_cast<float>(FlyTime) * 0.01f, currentRotationMinY, currentRotationMaxY,
                [this] { DoneFly(); });
}

void FlyMonSingeAttackItem::DoneFly() {
  if (AttackEffct) AttackEffct->Show(true);
  // Undoes the rotation left by the path, so the character stands level while its hit is shown.
  GetNode().SetLocalEuler({0, 0, 0});
  if (MonCtl) MonCtl->DoneSingerAttack(CritiAttackNum);
  if (IsDestroyed()) return;
  Invoke("HideMe", 0.3f);
}

void FlyMonSingeAttackItem::HideMe() { GetWorld().Destroy(&GetNode()); }

void FlyMonSingeAttackItem::Bind(engine::Binder<FlyMonSingeAttackItem>& b) {
  b.Field("AttackText", &FlyMonSingeAttackItem::AttackText)
      .Field("range", &FlyMonSingeAttackItem::range)
      .Field("currentRotationMinY", &FlyMonSingeAttackItem::currentRotationMinY)
      .Field("currentRotationMaxY", &FlyMonSingeAttackItem::currentRotationMaxY)
      .Field("AttackEffct", &FlyMonSingeAttackItem::AttackEffct)
      .Method("DoneFly", &FlyMonSingeAttackItem::DoneFly)
      .Method("HideMe", &FlyMonSingeAttackItem::HideMe);
}
