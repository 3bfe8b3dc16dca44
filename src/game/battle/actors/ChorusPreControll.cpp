/*
 * Drives one chorus member from its entry to its exit. InitChorusPre fills its defence pool, fixes
 * its formation, places it and picks its figure; Update then walks the formation and refills the
 * pool over time. BackThisChorus calls the member back: it either flies at the target and hits on
 * arrival, or leaves at once. Both ways end in HideThisChorus, which applies the formation's
 * parting effect once. IsStartAttack holds the phase: 0 in formation, 1 in flight, 2 once the hit
 * has begun.
 */
#include "game/battle/actors/ChorusPreControll.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/actors/ChorusStageLinks.h"
#include "game/battle/actors/MainTheaterControll.h"
#include "game/battle/actors/StageRecords.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/state/BaseData.h"
#include "game/state/ExactNumbers.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

// World distance at which a walk counts as arrived.
constexpr float kArrive = 0.01f;
constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;
// Walking speed of formations 6 and 7; formations 1 and 10 use the bound `speed` instead.
constexpr float kListWalkSpeed = 1.8f;

int Now() { return MonsterRules::MonsterNowTime(); }

std::string LeadCardID() { return BaseData::GameDpsWarrInfo ? BaseData::GameDpsWarrInfo->uniqueID : std::string(); }

}  // namespace

// This is the run's formation at the moment of the call. Movement goes by ChorusType, the copy
// taken on entry, while the timed refill and the parting effects follow this live value.
WarriorSkillEnum ChorusPreControll::RunFormation() { return BaseData::BaoNowChorusType; }

BallGroudBaseControll* ChorusPreControll::Controller() { return chorus_links::FindController(GroudCtl); }

void ChorusPreControll::ShowPool() {
  if (DefenceNumText) DefenceNumText->SetText(std::to_string(ChorusHPNum));
}

void ChorusPreControll::InitChorusPre(int kind) {
  Controller();
  ChorusHPNum = BaseData::ChorusDefenceNum();
  ShowPool();

  const WarriorSkillEnum formation = RunFormation();
  // The debuff given here is taken back in LeaveEffects; the two must stay paired.
  if (formation == WarriorSkillEnum::BaoChorus5HeLong)
    if (MonsterInstInfo* monster = StageMonster::Record())
      monster->AddBadBuff("BaoChorus5HeLong", BaseData::BaoChorus5HeLongDebuff(), {0});

  // Must be set before StartFormation, which switches on it.
  ChorusType = static_cast<int>(formation);
  engine::Log::Info("ChorusType=" + std::to_string(ChorusType) + "~" + EnumToString(formation));
  StartFormation();
  IsMove = true;
  IsStartAttack = 0;
  ApplyFigure(kind);
}

void ChorusPreControll::StartFormation() {
  const ChorusAnchors a = chorus_links::ReadAnchors(MainTheaterCtl.Get(), Controller());
  engine::Node& node = GetNode();
  // The list wraps round: with 4 numbers, member 6 takes entry 2. An empty list gives 0, so all
  // members would start at the same phase.
  const float r = RandNumList.empty() ? 0.0f : RandNumList[static_cast<std::size_t>(ChorusSortID) % RandNumList.size()];
  // Slot in the eight-place position lists; member 9 shares slot 1 with member 1.
  const std::size_t i = static_cast<std::size_t>(ChorusSortID) % 8;
  // Also sets the flag that keeps Move from warning a second time about a short list.
  auto missing = [&](const char* what) {
    engine::Log::Warningf("chorus member {}: the stage has no {}; it stands still", node.Name(), what);
    warnedShortList_ = true;
  };
  // Walking formations stand still while this is false, so a missing anchor leaves the member in
  // place.
  hasTarget_ = false;

  switch (static_cast<WarriorSkillEnum>(ChorusType)) {
    case WarriorSkillEnum::BaoChorus1Line:
      if (a.To) {
        SetTarget(*a.To);
        // False means the member is heading for the far end, so on arrival Move sends it back to
        // the first one.
        targetIsFirst_ = false;
      } else {
        missing("ChorusToPos");
      }
      break;
    case WarriorSkillEnum::BaoChorus2OneCircle:
      // Spreads the members round the circle: r of 0, 1, 2 and 3 start at 0, 90, 180 and 270
      // degrees.
      MoveCircleAngle = r * 90;
      if (a.CircleCenter) node.SetWorldPosition(*a.CircleCenter + engine::Vec3{MoveCircleRadius, 0, 0});
      else missing("MoveCircleCenter");
      break;
    case WarriorSkillEnum::BaoChorus3Tail:
      node.SetWorldPosition(node.WorldPosition() + engine::Vec3{0, 1, 0.3f});
      // In radians, unlike the other angles: r = 1 starts a quarter of the way through the 2 pi
      // cycle.
      EightNowangle = EightstartAngle = r * 0.5f * std::numbers::pi_v<float>;
      break;
    case WarriorSkillEnum::BaoChorus4TwinLong: {
      // Even members circle the first centre and odd ones the second. The centre is copied once,
      // so this formation does not follow an anchor that moves later.
      const bool even = ChorusSortID % 2 == 0;
      const auto& centre = even ? a.Ellipse1 : a.Ellipse2;
      if (centre) CurrentEllipseCenter = *centre;
      else missing(even ? "Type4EllipseCenter1" : "Type4EllipseCenter2");
      CurrentEllipseRadiusX = even ? EllipseRadiusX1 : EllipseRadiusX2;
      CurrentEllipseRadiusY = even ? EllipseRadiusY1 : EllipseRadiusY2;
      MoveCircleAngle = r * 180;
      break;
    }
    case WarriorSkillEnum::BaoChorus6CheSiMen:
      // The member walks between the same slot of both lists, so both must reach it; with five
      // entries, slots 5 to 7 stand still.
      if (i < a.Form6.size() && i < a.To6.size()) {
        node.SetWorldPosition(a.Form6[i]);
        SetTarget(a.To6[i]);
        targetIsFirst_ = false;
      } else {
        missing("entry of MoveType6FormPosList / MoveType6ToPosList for this member");
      }
      break;
    case WarriorSkillEnum::BaoChorus7KeyHead:
      // The start needs a following entry to walk to, so in a list of eight, slot 7 has none and
      // stays where it is.
      if (i + 1 < a.V7.size()) {
        node.SetWorldPosition(a.V7[i]);
        NextPosID = static_cast<int>(i) + 1;
        SetTarget(a.V7[i + 1]);
      } else {
        missing("entry of MoveType7VPosList for this member");
      }
      break;
    case WarriorSkillEnum::BaoChorus8Fence: verticalPosition = node.WorldPosition().y; break;
    case WarriorSkillEnum::BaoChorus9HalfCircle: {
      // Sine drives x and cosine y, so 0 degrees is above the centre, 90 to its right and 180
      // below. r = 4 starts at the lower end.
      HalfCircleNowAngle = r * 45;
      const float rad = HalfCircleNowAngle * kDegree;
      if (a.HalfCircleCenter) {
        const engine::Vec3 p = node.WorldPosition();
        node.SetWorldPosition({a.HalfCircleCenter->x + std::sin(rad) * HalfCircleradius,
                               a.HalfCircleCenter->y + std::cos(rad) * HalfCircleradius, p.z});
      } else {
        missing("MoveType9HalfCircleCenter");
      }
      break;
    }
    case WarriorSkillEnum::BaoChorus10MoveLine:
      if (a.From && a.To) {
        engine::Node* marker = GetWorld().CreateNode(kMoveLineMarkerName);
        const engine::Vec3 f = *a.From, t = *a.To;
        // The turning point lies just under r quarters of the way along the line: from x 0 to 8
        // with r = 2 it is about 3.99. Dividing by 4.01 keeps r = 4 just short of the end.
        marker->SetWorldPosition({f.x + (t.x - f.x) / 4.01f * r, f.y + (t.y - f.y) / 4.01f * r, 0});
        MoveType10BasePos = marker;
      } else {
        missing("ChorusFromPos / ChorusToPos");
      }
      if (a.MoveLineMid) {
        SetTarget(*a.MoveLineMid);
        targetIsFirst_ = false;
      } else {
        missing("MoveType10MidCenter");
      }
      break;
    default: break;
  }
}

// A kind outside the five leaves the data alone, yet the skeleton is still reset and its start
// animation played.
void ChorusPreControll::ApplyFigure(int kind) {
  if (!skeleton) return;
  const std::string* data = nullptr;
  switch (kind) {
    case kGreen: data = &greenSkeleton; break;
    case kRed: data = &redSkeleton; break;
    case kPurple: data = &purpleSkeleton; break;
    case kBlue: data = &blueSkeleton; break;
    case kYellow: data = &yellowSkeleton; break;
    default: break;
  }
  if (data) {
    if (data->empty()) {
      engine::Log::Warningf("chorus member {}: no figure for kind {}; it keeps the template's", GetNode().Name(), kind);
    } else {
      skeleton->SetSkeletonData(*data);
    }
  }
  // A figure that cannot load leaves the member on the stage without a working model.
  try {
    // Order matters: old tracks go first, then the skeleton is rebuilt from the data set above,
    // and only then can the animation start on it.
    skeleton->ClearState();
    skeleton->Initialize(true);
    if (!skeleton->startAnimation.empty()) skeleton->SetAnimation(0, skeleton->startAnimation, skeleton->startLoop);
  } catch (const std::exception& e) {
    engine::Log::Warningf("chorus member {}: figure failed to load: {}", GetNode().Name(), e.what());
  }
}

// Moves at most walkSpeed * dt towards the target without passing it, and tells whether it has
// arrived. At speed 1.8 and dt 0.05 the step is 0.09.
bool ChorusPreControll::Walk(float walkSpeed, float dt) {
  engine::Node& node = GetNode();
  const engine::Vec3 p = engine::Vec3::MoveTowards(node.WorldPosition(), currentTarget, walkSpeed * dt);
  node.SetWorldPosition(p);
  return (currentTarget - p).Length() <= kArrive;
}

void ChorusPreControll::Update() {
  // A member that has left must not walk, hit or refill again, should another Update reach it.
  if (left_) return;
  const float dt = GetWorld().Time().dt;
  if (IsStartAttack == 1) {
    // With no target the flight counts as finished at once. The return below also means the pool
    // gets no timed refill during the flight.
    if (!hasTarget_ || Walk(speed, dt)) {
      IsStartAttack = 2;
      ChorusEndAttack();
    }
    return;
  }
  if (IsMove && IsStartAttack == 0) {
    const auto type = static_cast<WarriorSkillEnum>(ChorusType);
    // Leaves Update altogether, so a line member with nowhere to go skips the timed refills too.
    if ((type == WarriorSkillEnum::BaoChorus1Line || type == WarriorSkillEnum::BaoChorus10MoveLine) && !hasTarget_)
      return;
    Move(dt);
  }
  TimedRefills();
  ShowPool();
}

void ChorusPreControll::Move(float dt) {
  engine::Node& node = GetNode();
  const auto type = static_cast<WarriorSkillEnum>(ChorusType);
  if (type == WarriorSkillEnum::BaoChorus1Line || type == WarriorSkillEnum::BaoChorus6CheSiMen ||
      type == WarriorSkillEnum::BaoChorus10MoveLine || type == WarriorSkillEnum::BaoChorus7KeyHead) {
    if (!hasTarget_) return;
    const float walkSpeed = (type == WarriorSkillEnum::BaoChorus1Line || type == WarriorSkillEnum::BaoChorus10MoveLine)
                                ? speed
                                : kListWalkSpeed;
    // What follows runs only on arrival, so the anchors are read again once per leg rather than
    // every frame.
    if (!Walk(walkSpeed, dt)) return;
    const bool lists = type == WarriorSkillEnum::BaoChorus6CheSiMen || type == WarriorSkillEnum::BaoChorus7KeyHead;
    const ChorusAnchors a = chorus_links::ReadAnchors(MainTheaterCtl.Get(), GroudCtl.Get(), lists);
    const std::size_t i = static_cast<std::size_t>(ChorusSortID) % 8;
    switch (type) {
      case WarriorSkillEnum::BaoChorus1Line: {
        // The flag names the end just reached or being walked to: false is To, so From comes next,
        // and the flag then flips to match.
        const auto& next = targetIsFirst_ ? a.To : a.From;
        if (!next) return;
        targetIsFirst_ = !targetIsFirst_;
        SetTarget(*next);
        break;
      }
      case WarriorSkillEnum::BaoChorus6CheSiMen: {
        const auto& list = targetIsFirst_ ? a.To6 : a.Form6;
        if (i >= list.size()) return;
        targetIsFirst_ = !targetIsFirst_;
        SetTarget(list[i]);
        break;
      }
      case WarriorSkillEnum::BaoChorus10MoveLine: {
        // Out to the member's own turning point, back to the middle, and so on.
        if (!targetIsFirst_) {
          if (!MoveType10BasePos) return;
          SetTarget(MoveType10BasePos->WorldPosition());
        } else {
          if (!a.MoveLineMid) return;
          SetTarget(*a.MoveLineMid);
        }
        targetIsFirst_ = !targetIsFirst_;
        break;
      }
      case WarriorSkillEnum::BaoChorus7KeyHead: {
        const int size = static_cast<int>(a.V7.size());
        int next;
        // Walks the list to its end and back. Reaching entry 7 of 8, next would be 8, so the
        // direction turns and 7 is targeted again; that counts as arrived on the next frame and 6
        // follows. Entry 0 turns the same way.
        if (IsDown) {
          next = NextPosID + 1;
          if (next >= size) {
            IsDown = false;
            next = NextPosID;
          }
        } else {
          next = NextPosID - 1;
          if (next < 0) {
            IsDown = true;
            next = 0;
          }
        }
        // After the turns above, this is reached only when the list is empty or shorter than it
        // was. Dropping the target stops the walk.
        if (next < 0 || next >= size) {
          if (!warnedShortList_)
            engine::Log::Warningf("chorus member {}: MoveType7VPosList is too short; it stands still", node.Name());
          warnedShortList_ = true;
          hasTarget_ = false;
          return;
        }
        NextPosID = next;
        SetTarget(a.V7[static_cast<std::size_t>(next)]);
        break;
      }
      default: break;
    }
    return;
  }

  // Only the circle and the half circle follow an anchor (which may shake with the stage).
  const bool anchored = type == WarriorSkillEnum::BaoChorus2OneCircle || type == WarriorSkillEnum::BaoChorus9HalfCircle;
  const ChorusAnchors a =
      anchored ? chorus_links::ReadAnchors(MainTheaterCtl.Get(), GroudCtl.Get(), false) : ChorusAnchors{};
  switch (type) {
    case WarriorSkillEnum::BaoChorus2OneCircle: {
      // The angle advances even while the centre is absent, so the member picks up its place in
      // the circle when the centre is back.
      MoveCircleAngle += MoveCircleAngularSpeed * dt;
      if (MoveCircleAngle >= 360) MoveCircleAngle -= 360;
      if (!a.CircleCenter) return;
      const float rad = MoveCircleAngle * kDegree;
      node.SetWorldPosition(*a.CircleCenter + engine::Vec3{2.5f * std::cos(rad), 2.5f * std::sin(rad), 0});
      break;
    }
    case WarriorSkillEnum::BaoChorus3Tail: {
      EightNowangle += dt;
      const float t = EightNowangle;
      // An upright figure eight round the world origin: x swings twice for each swing of y.
      // EightamplitudeY scales x and EightamplitudeX scales y. One loop takes 2 pi, about 6.3
      // seconds.
      node.SetWorldPosition({EightamplitudeY * std::sin(2 * t), EightamplitudeX * std::sin(t), 0});
      break;
    }
    case WarriorSkillEnum::BaoChorus4TwinLong: {
      // At 80 degrees a second, one round takes 4.5 seconds.
      MoveCircleAngle += 80 * dt;
      if (MoveCircleAngle >= 360) MoveCircleAngle -= 360;
      const float rad = MoveCircleAngle * kDegree;
      node.SetWorldPosition(CurrentEllipseCenter + engine::Vec3{2 * std::cos(rad), std::sin(rad), 0});
      break;
    }
    case WarriorSkillEnum::BaoChorus8Fence: {
      engine::Vec3 p = node.WorldPosition();
      // Holds this frame's step, not a height; direction supplies its sign.
      verticalPosition = moveSpeed * dt * static_cast<float>(direction);
      p.y += verticalPosition;
      if (p.y >= waveMaxY) {
        direction = -1;
      } else if (p.y <= waveMinY) {
        direction = 1;
        p.y += 0.3f;
      }
      // x depends on height alone, so the member goes up and down along the same wave.
      p.x = waveAmplitude * std::sin(waveFrequency * p.y);
      node.SetWorldPosition(p);
      break;
    }
    case WarriorSkillEnum::BaoChorus9HalfCircle: {
      if (HalfCircleisMovingUp) {
        HalfCircleNowAngle += HalfCirclespeed * dt;
        // Clamping before the turn keeps the arc exact: 178 + 5 stops at 180, and the next frame
        // moves back.
        if (HalfCircleNowAngle >= 180) {
          HalfCircleNowAngle = 180;
          HalfCircleisMovingUp = false;
        }
      } else {
        HalfCircleNowAngle -= HalfCirclespeed * dt;
        if (HalfCircleNowAngle <= 0) {
          HalfCircleNowAngle = 0;
          HalfCircleisMovingUp = true;
        }
      }
      if (!a.HalfCircleCenter) return;
      const float rad = HalfCircleNowAngle * kDegree;
      const engine::Vec3 p = node.WorldPosition();
      node.SetWorldPosition({a.HalfCircleCenter->x + std::sin(rad) * HalfCircleradius,
                             a.HalfCircleCenter->y + std::cos(rad) * HalfCircleradius, p.z});
      break;
    }
    default: break;
  }
}

void ChorusPreControll::TimedRefills() {
  const int now = Now();
  const int max = BaseData::ChorusDefenceNum();
  // While the warriors are not attacking the timer is left alone, so an overdue refill comes as
  // soon as they are. A full pool still restarts it. The subtraction is done in 64 bits so it
  // cannot overflow.
  if (RunFormation() == WarriorSkillEnum::BaoChorus6CheSiMen &&
      static_cast<std::int64_t>(now) - LastChorus6Time > BaseData::BaoChorus6CheSiMenIntervalTicks() &&
      BaseData::GroudState == GroudGameState::WarriorDoAttack) {
    if (ChorusHPNum < max) ChorusHPNum = std::min(max, exact::Sum(ChorusHPNum, BaseData::BaoChorus6CheSiMenRefill()));
    LastChorus6Time = now;
  }
  // The timer restarts even when nothing is healed, so a pool damaged later waits out the running
  // interval.
  if (static_cast<std::int64_t>(now) - LastUpdataTime > 100) {
    LastUpdataTime = now;
    if (ChorusHPNum < max)
      if (auto heal = BaseData::GameCapableActiveValue(CapableItemEnum::ChorusHeal, 0))
        ChorusHPNum = std::min(max, exact::Sum(ChorusHPNum, *heal));
  }
}

void ChorusPreControll::ChorusHealHP(int amount) {
  const int healed = BaseData::DownRecoverCut(amount);
  // A negative heal counts as 0, and the result stays between 0 and the current maximum: 90 + 25
  // with a maximum of 100 gives 100. The inner max keeps the upper bound from falling below the
  // lower, which std::clamp requires.
  ChorusHPNum = std::clamp(exact::Sum(ChorusHPNum, std::max(0, healed)), 0, std::max(0, BaseData::ChorusDefenceNum()));
  ShowPool();
}

void ChorusPreControll::ChorusFullDefence() {
  ChorusHPNum = BaseData::ChorusDefenceNum();
  ShowPool();
}

void ChorusPreControll::BackThisChorus() {
  BallGroudBaseControll* controller = Controller();
  // Only a member still in formation can be called back, so a second call during the flight does
  // nothing.
  if (IsStartAttack != 0 || left_) return;

  // Read once and used again at the end, so the choice between flying and leaving stays the same
  // whatever happens in between.
  const bool boom = BaseData::AnySlotHoldsSkill(WarriorSkillEnum::ChorusBackBoom);
  if (boom) ChorusStartrAttack();

  if (BaseData::AnySlotHoldsSkill(WarriorSkillEnum::ChorusBackClear)) {
    int destroyed = 0;
    if (engine::Node* parent = chorus_links::MonsterAttackParent(controller)) {
      for (engine::Node* child : parent->Children())
        if (child->Name() == "monsterSingeAttack") {
          GetWorld().Destroy(child);
          ++destroyed;
        }
    } else {
      engine::Log::Warning("ChorusBackClear: no battle view with FlyMonAttackParent; nothing cleared");
    }
    // The characters are cleared in any case; damage follows only with this opera active, at least
    // one cleared, a lead on the stage and a positive result.
    if (destroyed > 0 && BaseData::OperaLiMaoActive()) {
      const WarriorInstInfo* lead = LeadOnStageRecord();
      if (!lead) {
        engine::Log::Warning("ChorusBackClear: no lead on the stage; the cleared characters deal no damage");
      } else if (const int damage = BaseData::ChorusBackClearDamage(destroyed, lead->TotalAttack()); damage > 0) {
        StageMonster::BeHurt(LeadCardID(), damage, 2, DamageTypeEnum::Chorus);
      }
    }
  }
  if (left_ || IsDestroyed()) return;  // the hit may have ended the fight

  for (int n = BaseData::ChorusBackAgainNewMembers(); n > 0; --n) {
    // Tested on each pass, as the stage handle is what brings every new member.
    if (!MainTheaterCtl) {
      engine::Log::Warning("ChorusBackAgain: the member has no stage; no new member comes");
      break;
    }
    chorus_links::BringPlainMember(MainTheaterCtl.Get());
  }

  if (const int times = BaseData::ChorusBackHealDebuffTimes(); times > 0) {
    if (MonsterInstInfo* monster = StageMonster::Record()) {
      const GameMonsterBuffEnum debuff = BaseData::ChorusBackHealDebuff();
      for (int k = 0; k < times; ++k) monster->AddBadBuff("Chorus-" + std::to_string(ChorusSortID), debuff, {0});
    } else {
      engine::Log::Warning("ChorusBackHeal: no monster stands; no debuff given");
    }
  }

  // A flying member must stay until it arrives; ChorusEndAttack hides it then.
  if (!boom) HideThisChorus();
}

void ChorusPreControll::ChorusStartrAttack() {
  const ChorusAnchors a = chorus_links::ReadAnchors(MainTheaterCtl.Get(), Controller());
  if (a.FlyTarget) {
    SetTarget(*a.FlyTarget);
  } else {
    hasTarget_ = false;  // arrives at once: the next frame hits
    engine::Log::Warning("chorus member flies with no FlyWarrPoemAttackTargetPos; it hits where it stands");
  }
  IsStartAttack = 1;
  // Stops the formation walk, so the flight alone moves the member from here on.
  IsMove = false;
}

void ChorusPreControll::ChorusEndAttack() {
  IsStartAttack = 2;
  for (int damage : BaseData::ChorusBackBoomDamages()) {
    // Looked up before each hit, since the one before may have removed the monster. The break
    // still lets the member leave below.
    if (!StageMonster::Record()) break;
    StageMonster::BeHurt(LeadCardID(), damage, 2, DamageTypeEnum::Chorus);
    if (left_ || IsDestroyed()) return;  // the fight ended under this hit
  }
  HideThisChorus();
}

// Runs once per member, from HideThisChorus behind its left_ guard, so no effect is applied twice.
void ChorusPreControll::LeaveEffects() {
  switch (RunFormation()) {
    case WarriorSkillEnum::BaoChorus5HeLong:
      if (MonsterInstInfo* monster = StageMonster::Record()) monster->RemoveBadBuff(BaseData::BaoChorus5HeLongDebuff());
      else engine::Log::Error("BaoChorus5HeLong: no monster stands to lose the formation's debuff");
      break;
    case WarriorSkillEnum::BaoChorus7KeyHead:
      if (BaseData::GameDpsWarrInfo) BaseData::GameDpsWarrInfo->AddModelAttack(BaseData::BaoChorus7KeyHeadAttack());
      else engine::Log::Warning("BaoChorus7KeyHead: no lead card to gain attack");
      break;
    case WarriorSkillEnum::BaoChorus8Fence:
      // Adds to a shared total, so the gain outlasts this member and builds up as others leave.
      BaseData::ChorusDefenceChangeNum =
          exact::Sum(BaseData::ChorusDefenceChangeNum, BaseData::BaoChorus8FenceDefence());
      break;
    case WarriorSkillEnum::BaoChorus9HalfCircle:
      if (MonsterInstInfo* monster = StageMonster::Record())
        monster->LastAttackTime = exact::Sum(monster->LastAttackTime, BaseData::BaoChorus9HalfCircleDelayTicks());
      else engine::Log::Warning("BaoChorus9HalfCircle: no monster stands to delay");
      break;
    default: break;
  }
}

void ChorusPreControll::HideThisChorus() {
  if (left_) return;
  // Set before the effects, so a call that comes back here while they run returns at once.
  left_ = true;
  LeaveEffects();
  // Taken out of the shared dictionary before the node goes, so no lookup there finds a member
  // about to be destroyed.
  BaseData::ChorusPreDic.Remove(DicKey(ChorusTotalSortID));
  engine::Node& node = GetNode();
  node.SetActive(false);
  GetWorld().Destroy(&node);
}

void ChorusPreControll::OnDestroy() {
  // The turning point is top-level so it stays put while the member walks; it goes with its member.
  if (MoveType10BasePos) GetWorld().Destroy(MoveType10BasePos.Get());
  MoveType10BasePos.Reset();
}

// The quoted names are independent of the C++ ones and must stay as the data spells them. Running
// state such as left_, hasTarget_ and the current angles is not bound; InitChorusPre and the
// movement code set it up.
void ChorusPreControll::Bind(engine::Binder<ChorusPreControll>& b) {
  b.Field("MainTheaterCtl", &ChorusPreControll::MainTheaterCtl)
      .Field("GroudCtl", &ChorusPreControll::GroudCtl)
      .Field("skeleton", &ChorusPreControll::skeleton)
      .Field("DefenceNumText", &ChorusPreControll::DefenceNumText)
      .Field("HPBox", &ChorusPreControll::HPBox)
      .Field("speed", &ChorusPreControll::speed)
      .Field("ChorusType", &ChorusPreControll::ChorusType)
      .Field("yellowSkeleton", &ChorusPreControll::yellowSkeleton)
      .Field("redSkeleton", &ChorusPreControll::redSkeleton)
      .Field("blueSkeleton", &ChorusPreControll::blueSkeleton)
      .Field("greenSkeleton", &ChorusPreControll::greenSkeleton)
      .Field("purpleSkeleton", &ChorusPreControll::purpleSkeleton)
      .Field("RandNumList", &ChorusPreControll::RandNumList)
      .Field("MoveCircleRadius", &ChorusPreControll::MoveCircleRadius)
      .Field("MoveCircleAngularSpeed", &ChorusPreControll::MoveCircleAngularSpeed)
      .Field("EightamplitudeX", &ChorusPreControll::EightamplitudeX)
      .Field("EightamplitudeY", &ChorusPreControll::EightamplitudeY)
      .Field("EllipseRadiusX1", &ChorusPreControll::EllipseRadiusX1)
      .Field("EllipseRadiusY1", &ChorusPreControll::EllipseRadiusY1)
      .Field("EllipseRadiusX2", &ChorusPreControll::EllipseRadiusX2)
      .Field("EllipseRadiusY2", &ChorusPreControll::EllipseRadiusY2)
      .Field("waveAmplitude", &ChorusPreControll::waveAmplitude)
      .Field("waveFrequency", &ChorusPreControll::waveFrequency)
      .Field("moveSpeed", &ChorusPreControll::moveSpeed)
      .Field("waveMaxY", &ChorusPreControll::waveMaxY)
      .Field("waveMinY", &ChorusPreControll::waveMinY)
      .Field("HalfCircleradius", &ChorusPreControll::HalfCircleradius)
      .Field("HalfCirclespeed", &ChorusPreControll::HalfCirclespeed)
      .Method("BackThisChorus", &ChorusPreControll::BackThisChorus)
      .Method("ChorusFullDefence", &ChorusPreControll::ChorusFullDefence)
      .Method("HideThisChorus", &ChorusPreControll::HideThisChorus);
}
