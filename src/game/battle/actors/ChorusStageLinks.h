#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace engine {
class Node;
}
class MainTheaterControll;
class BallGroudBaseControll;
struct WarriorInstInfo;

// What a chorus member reads of the stage and the battle view, in world positions; a missing anchor
// is empty. Kept apart so the member's own logic reads plain values.
struct ChorusAnchors {
  std::optional<engine::Vec3> From, To, Ellipse1, Ellipse2, HalfCircleCenter, MoveLineMid, CircleCenter, FlyTarget;
  std::vector<engine::Vec3> Form6, To6, V7;
};

namespace chorus_links {
// The controller held, or the one on "MainControll" (kept in `held`); null when there is none.
BallGroudBaseControll* FindController(engine::Handle<BallGroudBaseControll>& held);
// The lists (formations 56 and 57) only when asked: the per-frame reads of the others allocate nothing.
ChorusAnchors ReadAnchors(const MainTheaterControll* stage, const BallGroudBaseControll* controller,
                          bool withLists = true);
// Parent of the monster's characters in the air.
engine::Node* MonsterAttackParent(const BallGroudBaseControll* controller);
// The stage brings one more plain member on.
void BringPlainMember(MainTheaterControll* stage);
}  // namespace chorus_links
