/*
 * Turns scene handles held by the stage and the battle view into plain positions and pointers for
 * the chorus. ReadAnchors does most of the work through two helpers, one for a single node and one
 * for a list; the other functions are null-tolerant shortcuts to the controller, the stage and the
 * lead's record. Nothing is stored here except the controller handle, which belongs to the caller.
 */
#include "game/battle/actors/ChorusStageLinks.h"

#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/battle/actors/MainTheaterControll.h"
#include "game/battle/actors/StageRecords.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/state/BaseData.h"

namespace {

// An unset node gives nullopt rather than a zero vector, so a caller can tell a missing anchor
// from one that stands at the origin.
std::optional<engine::Vec3> At(const engine::Handle<engine::Node>& n) {
  if (!n) return std::nullopt;
  return n->WorldPosition();
}

// Because reading stops at the first hole, index i of the result is still index i of the scene
// list: with the second of three nodes unset, only the first position comes back.
std::vector<engine::Vec3> AtEach(const std::vector<engine::Handle<engine::Node>>& list) {
  std::vector<engine::Vec3> out;
  for (const auto& n : list) {
    if (!n) break;  // a hole ends the usable part of the list
    out.push_back(n->WorldPosition());
  }
  return out;
}

}  // namespace

namespace chorus_links {

// The lookup by name runs only while the handle is empty, so repeated calls are cheap. The world
// is tested first because Current() is used without a further check.
BallGroudBaseControll* FindController(engine::Handle<BallGroudBaseControll>& held) {
  if (held) return held.Get();
  if (!engine::World::HasCurrent()) return nullptr;
  if (engine::Node* main = engine::World::Current().Find("MainControll"))
    if (auto* c = main->GetComponent<BallGroudBaseControll>()) held = c;
  return held.Get();
}

// Stage and controller are read independently: with either one null, its anchors stay empty and
// the other's are still filled.
ChorusAnchors ReadAnchors(const MainTheaterControll* stage, const BallGroudBaseControll* controller, bool withLists) {
  ChorusAnchors a;
  if (stage) {
    a.From = At(stage->ChorusFromPos);
    a.To = At(stage->ChorusToPos);
    a.Ellipse1 = At(stage->Type4EllipseCenter1);
    a.Ellipse2 = At(stage->Type4EllipseCenter2);
    a.HalfCircleCenter = At(stage->MoveType9HalfCircleCenter);
    a.MoveLineMid = At(stage->MoveType10MidCenter);
    if (withLists) {
      a.Form6 = AtEach(stage->MoveType6FormPosList);
      a.To6 = AtEach(stage->MoveType6ToPosList);
      a.V7 = AtEach(stage->MoveType7VPosList);
    }
  }
  if (controller && controller->GroudView) {
    a.CircleCenter = At(controller->GroudView->MoveCircleCenter);
    a.FlyTarget = At(controller->GroudView->FlyWarrPoemAttackTargetPos);
  }
  return a;
}

engine::Node* MonsterAttackParent(const BallGroudBaseControll* controller) {
  if (!controller || !controller->GroudView) return nullptr;
  return controller->GroudView->FlyMonAttackParent.Get();
}

void BringPlainMember(MainTheaterControll* stage) {
  if (stage) stage->ChorusOneIn(0);
}

}  // namespace chorus_links

// The pointer is borrowed from the lead's WarrInfo, so use it at once and don't keep it beyond the
// life of that record.
const WarriorInstInfo* LeadOnStageRecord() {
  WarriorGroudControll* lead = BaseData::GameDpsWarrInst.Get();
  return lead ? lead->WarrInfo.get() : nullptr;
}
