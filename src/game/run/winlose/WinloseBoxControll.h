#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateRef.h"

namespace engine {
class Node;
class UiText;
}  // namespace engine
class BallGroudBaseControll;

// The win and lose page: pays each win once, offers its rewards, closes the run after the sixteenth
// win, names the lost fight and offers the undo, and shows the fight's damage statistics.
class WinloseBoxControll : public engine::Behaviour {
 public:
  using NodeRef = engine::Handle<engine::Node>;
  using TextRef = engine::Handle<engine::UiText>;
  using PageRef = engine::Handle<engine::Behaviour>;

  engine::Handle<BallGroudBaseControll> RoundCtl;
  TextRef LoseMontText, WinMonText, WinRewardText, WinMidHPText;
  NodeRef WinBox, LoseBox, EndBox;
  PageRef EditCtl, GameInfoCtl;
  NodeRef WinContinueBtn, BackBeforeBtn;
  PageRef New3CoreCtl;
  NodeRef GetNew3CoreBtn;
  PageRef New3WarrCtl;
  NodeRef GetNewWarrBtn;
  PageRef CoreShopCtl;
  NodeRef GetCoreShopBtn;
  PageRef WarrUPChooseCtl;
  NodeRef UPWarrBtn;
  TextRef TeaRewardText;
  NodeRef TeaRewardBtn;
  TextRef TeaRewardText2;
  NodeRef GameCalBox, CalBtn, DamageInfoWarrList, DamageInfoMonList;
  engine::TemplateRef DamageInfoItemPre;
  TextRef TheLastDamageText;
  bool iswin = false;
  PageRef ChangeOpearPlayCtl;
  TextRef DiffText1, DiffText2, DiffText3;
  bool Getrew = false;

  void InitWinBox();
  void CalWinAllgame();
  void ShowLoseBox();
  void BackBeforeTurn();
  void WinContinue();
  void LoseContinue();
  void WinAllgame();
  void GetNew3Core();
  void GetNewWarrFn();
  void GetCoreShopFn();
  void UPWarrFn();
  void CloseGetNew3Core();
  void CloseNewWarrFn();
  void CloseCoreShopFn();
  void CloseUPWarrFn();
  void EditMyGame();
  void CardEditBtn();
  void EditCoreFn();
  void ShowLevelList();
  void ShowWinText();
  void CalBtnFn();
  void CloseCalBtnFn() {}

  static void Bind(engine::Binder<WinloseBoxControll>& b);

 private:
  // Between a loss and its undo the lost fight's page must stay: no continue, no new payment.
  bool GameIsOver() const;
  void ResetHeartBox();
  void FillDamageSide(const NodeRef& list, int persontype);
};
