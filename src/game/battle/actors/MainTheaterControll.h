#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class Node;
class SpriteRenderer;
class SkeletonAnimation;
struct TrackEntry;
}  // namespace engine
class BallGroudBaseControll;
class WarriorGroudControll;
struct WarrBaseInfo;

// The theatre stage: six seat anchors, the entry flag, the season flowers, the lead's backdrop, the
// chorus coming on and going off, and the anchors the chorus formations walk.
class MainTheaterControll : public engine::Behaviour {
 public:
  using NodeRef = engine::Handle<engine::Node>;

  engine::Handle<BallGroudBaseControll> GroudCtl;
  engine::Handle<engine::SkeletonAnimation> InFlagSkeleton;
  NodeRef DpsTran, Helper1Tran, Helper2Tran, Helper3Tran, Tank1Tran, Tank2Tran;
  std::vector<engine::Handle<engine::SpriteRenderer>> FlowerSeasonList;
  NodeRef MidGroudBG;
  engine::Handle<engine::SpriteRenderer> OpearMidBg;
  std::vector<std::string> OperaBgList;  // sprite paths by lead card
  engine::TemplateRef ChorusPre;
  NodeRef ChorusParentTran;
  NodeRef ChorusFromPos, ChorusToPos;
  int ChorusBaseSortID = 0;
  NodeRef Type4EllipseCenter1, Type4EllipseCenter2;
  std::vector<NodeRef> MoveType6FormPosList, MoveType6ToPosList, MoveType7VPosList;
  NodeRef MoveType9HalfCircleCenter, MoveType10MidCenter;

  WarriorGroudControll* WarrIntoMap(const std::shared_ptr<WarrBaseInfo>& ChooseWarrBaseInfo, int PosID);
  void PlayInflag();
  void PlayAnimationWithCallback(const std::string& animationName, bool loop, float timeScale,
                                 std::function<void(engine::TrackEntry*)> callback);
  void OnAnimationComplete(engine::TrackEntry* entry);
  void OnAnimationCompleteNoParam();
  void InitBattleStart();
  void SetChorusInGame();
  void ChorusOneIn(int chorustype);
  void SetChorusOutGame();
  // Shows the act's flower (entry index) and hides the others; a short list warns.
  void ShowSeasonFlower(int index);

  static void Bind(engine::Binder<MainTheaterControll>& b);

 private:
  BallGroudBaseControll* Controller();
  NodeRef SeatAnchor(int PosID) const;
};

// One audience figure that cheers or boos, fades out and removes itself.
class SeePersonTalkItem : public engine::Behaviour {
 public:
  engine::Handle<engine::SpriteRenderer> bgSprite;
  engine::Handle<engine::SpriteRenderer> talkSprite;
  float fadeDuration = 2;
  engine::Handle<BallGroudBaseControll> GroudCtl;

  void InitPersonTalk();
  void FadeOut();
  void DoneTalk();

  static void Bind(engine::Binder<SeePersonTalkItem>& b);
};
