#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class SkeletonAnimation;
class WorldText;
}  // namespace engine
class MainTheaterControll;
class BallGroudBaseControll;

// One chorus member on the stage: a figure with a defence pool that soaks monster hits before the
// heart. Members walk the run's formation; an emptied member fires the team's knock-back skills and
// leaves. The stage creates members (ChorusOneIn) and clears them at a fight's end.
class ChorusPreControll : public engine::Behaviour {
 public:
  // Member kinds: the figure colour a member is created with.
  static constexpr int kPlain = 0, kGreen = 1, kRed = 2, kPurple = 3, kBlue = 4, kYellow = 5;
  // Name of the top-level turning-point object each member of the moving line owns.
  static constexpr const char* kMoveLineMarkerName = "MoveType10BasePos";

  engine::Handle<MainTheaterControll> MainTheaterCtl;
  engine::Handle<BallGroudBaseControll> GroudCtl;
  engine::Handle<engine::SkeletonAnimation> skeleton;
  engine::Handle<engine::WorldText> DefenceNumText;
  engine::Handle<engine::Node> HPBox;
  int ChorusHPNum = 0;
  int ChorusSortID = 0;
  int ChorusTotalSortID = 0;
  int LastChorus6Time = 0;
  int LastUpdataTime = 0;
  float speed = 2;
  engine::Vec3 currentTarget;
  bool IsMove = false;
  int ChorusType = 51;
  int IsStartAttack = 0;
  // Skeleton data by resource path, one per coloured kind.
  std::string yellowSkeleton, redSkeleton, blueSkeleton, greenSkeleton, purpleSkeleton;
  std::vector<float> RandNumList{0, 2, 1, 3, 0.5f, 2.5f, 1.5f, 3.5f};
  float MoveCircleRadius = 2;
  float MoveCircleAngularSpeed = 40;
  float MoveCircleAngle = 0;
  float EightamplitudeX = 2, EightamplitudeY = 1;
  float EightNowangle = 0, EightstartAngle = 0;
  float EllipseRadiusX1 = 1.2f, EllipseRadiusY1 = 0.6f, EllipseRadiusX2 = 1.2f, EllipseRadiusY2 = 0.6f;
  engine::Vec3 CurrentEllipseCenter;
  float CurrentEllipseRadiusX = 0, CurrentEllipseRadiusY = 0;
  bool IsDown = false;
  int NextPosID = 0;
  float waveAmplitude = 1, waveFrequency = 2, moveSpeed = 1.5f, waveMaxY = 2.6f, waveMinY = -2.5f;
  float verticalPosition = 0;
  int direction = 1;
  float HalfCircleNowAngle = 0, HalfCircleradius = 2.5f, HalfCirclespeed = 50;
  bool HalfCircleisMovingUp = true;
  // The member's own turning point (moving line); a top-level object destroyed with the member.
  engine::Handle<engine::Node> MoveType10BasePos;

  // Pool, formation start and figure; right after the stage created the member.
  void InitChorusPre(int kind);
  // The pool was emptied by a monster hit: knock-back skills, then leave (or fly first).
  void BackThisChorus();
  // Refill after the heal cuts of the monster, capped at the maximum.
  void ChorusHealHP(int amount);
  void ChorusFullDefence();
  void ChorusStartrAttack();
  void ChorusEndAttack();
  // Leave effects of the formation, then the member leaves the stage and the dictionary.
  void HideThisChorus();

  void Update() override;
  void OnDestroy() override;

  // Key of a member in ChorusPreDic.
  static std::string DicKey(int totalSortID) { return "chorus-" + std::to_string(totalSortID); }
  // The formation members follow this run.
  static WarriorSkillEnum RunFormation();

  // Whether the member walks towards a target (formations 51, 56, 57, 60 and the flight).
  bool HasTarget() const { return hasTarget_; }

  static void Bind(engine::Binder<ChorusPreControll>& b);

 private:
  BallGroudBaseControll* Controller();
  void ShowPool();
  void StartFormation();
  void Move(float dt);
  bool Walk(float walkSpeed, float dt);  // true on arrival
  void TimedRefills();
  void SetTarget(engine::Vec3 p) {
    currentTarget = p;
    hasTarget_ = true;
  }
  void ApplyFigure(int kind);
  void LeaveEffects();

  bool hasTarget_ = false;
  bool left_ = false;
  // Which end of the walk the target is (formations 51, 56 and 60): true while heading for the first.
  bool targetIsFirst_ = false;
  bool warnedShortList_ = false;
};
