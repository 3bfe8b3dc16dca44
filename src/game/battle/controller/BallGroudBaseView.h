#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateRef.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class SpriteRenderer;
}  // namespace engine
class BallGroudBaseControll;
class GameBaseUIView;
class MainTheaterControll;

// The battle scene's references: parents and anchors of the warriors, monsters and projectiles, the
// boxes a hit shakes, the guide pages, the audience, the stage background by the monster's HP.
class BallGroudBaseView : public engine::Behaviour {
 public:
  using NodeRef = engine::Handle<engine::Node>;

  engine::Handle<BallGroudBaseControll> GroudCtl;
  engine::Handle<GameBaseUIView> BaseUIView;
  engine::Handle<MainTheaterControll> MainTheaterCtl;
  engine::Handle<engine::Behaviour> WinLoseCtl;  // the win and lose page, once the run's pages exist
  std::vector<NodeRef> GuideStepBox;
  NodeRef GuideMainBox;
  NodeRef WarrTran;
  NodeRef RoundBigBox;
  NodeRef FlyWarrAttackParent;
  NodeRef FlyWarrPoemPos;
  NodeRef FlyWarrSingeAttackMinPos, FlyWarrSingeAttackMaxPos;
  NodeRef FlyWarrPoemAttackTargetPos;
  NodeRef FlyWarrSingeAttackTargetMinPos, FlyWarrSingeAttackTargetMaxPos;
  NodeRef FlyMonAttackMidPos;
  NodeRef FlyMonSingeAttackFromMinPos, FlyMonSingeAttackFromMaxPos;
  NodeRef FlyMonSingeAttackTargetMinPos, FlyMonSingeAttackTargetMaxPos;
  NodeRef FlyMonSingeAttackDefenceTargetMinPos, FlyMonSingeAttackDefenceTargetMaxPos;
  NodeRef FlyMonPoemTargerPos;
  NodeRef FlyAttackParent;
  NodeRef MoveCircleCenter;
  engine::TemplateRef MonsterPre;
  NodeRef MonsterRightTran;
  NodeRef MonsterRoundTran;
  NodeRef MonsterBigParentBox;
  NodeRef FlyMonAttackParent;
  engine::Handle<engine::SpriteRenderer> MonsterTheaterBg;
  std::vector<std::string> TheaterBgList;  // sprite paths; 0 is the normal one
  GroudGameState GroudState = GroudGameState::none;
  NodeRef SeePersonParent;
  engine::TemplateRef SeePersonGoodPre, SeePersonBadPre;
  NodeRef SeepersonMinPos, SeepersonMaxPos;

  void Awake() override;
  void FixedUpdate() override;

  void RefreshMidHeartNum();
  void GameLose();
  void GameWin();
  // Called after a core changes; nothing to do on this stage.
  void ResetGroudSetColor() {}
  void RefreshCoreInfo() {}
  // Shows entry index of TheaterBgList behind the monster; a short list warns and changes nothing.
  void ShowTheaterBg(int index);

  static void Bind(engine::Binder<BallGroudBaseView>& b);
};

// The guide page's close button: hides the guide and starts the first fight.
class GuideControll : public engine::Behaviour {
 public:
  engine::Handle<engine::Node> guildBox1;
  engine::Handle<BallGroudBaseControll> GroudCtl;

  void ExitGuide();

  static void Bind(engine::Binder<GuideControll>& b);
};
