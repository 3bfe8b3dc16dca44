#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "game/state/Enums.h"

namespace engine {
class Gui;
}
class BallGroudBaseView;
class GameUIController;
class GuideControll;
class WarriorGroudControll;
class SeePersonTalkItem;
// Pages of a run; registered by the run's own issue, looked up by name until then.
class ChooseEffectCardControll;
class GameCoreControll;
class ChangeOpearPlayControll;
class GamePlayStoryControll;
struct MonsterInstInfo;
struct GroudLevelInfo;
struct WarrBaseInfo;

// The battle controller: runs a run of sixteen fights through the turn state machine (GroudState of
// BaseData), the frame loop with its keys and timed steps, the heart's damage and healing, pause and
// game over. The scene carries its subclass BallGroudModeControll on "MainControll".
class BallGroudBaseControll : public engine::Behaviour {
 public:
  engine::Handle<BallGroudBaseView> GroudView;
  engine::Handle<engine::Behaviour> ChooseCardCtl;
  engine::Handle<engine::Behaviour> ChooseCoreCtl;
  engine::Handle<engine::Behaviour> ChangeOpearPlayCtl;
  engine::Handle<GameUIController> GameUICtl;
  engine::Handle<engine::Behaviour> StoryCtl;
  engine::Handle<GuideControll> GuideCtl;
  int GameLevelID = 1;
  int GuideStep = 0;
  bool PauseState = false;
  bool isDebug = false;
  std::shared_ptr<MonsterInstInfo> NextMonsterInst;
  int RoundLastTurnTime = 0;
  int LastCheckSecondThingTime = 0;
  int PlayUPAttack = 1;
  std::shared_ptr<GroudLevelInfo> LevelInfo;
  std::shared_ptr<WarrBaseInfo> ChooseWarrBaseInfo;
  engine::Handle<WarriorGroudControll> ChooseMoveWarr;
  CoreEffectEnum ChooseCoreItem = CoreEffectEnum::none;
  std::vector<engine::Handle<WarriorGroudControll>> AttackList;
  std::vector<engine::Handle<SeePersonTalkItem>> SeePersonTalkItemList;
  bool IsGameOVer = false;

  // ----- virtual flow steps (overridable; none is overridden)
  virtual void RemoveObjFn();
  virtual void WaitTurnDo();

  // ----- battle start and turn flow
  void Start() override;
  void InitNormalLevel();
  // False (with the log line naming the key and place) when a monster row is missing: the battle start
  // stops before the run-start choice.
  bool InitMonsterList();
  void TurnStartFn();
  void BornMons();
  void WarrEnterFn();
  WarriorGroudControll* BornWarrToMap(const std::shared_ptr<WarrBaseInfo>& card);
  WarriorGroudControll* BornWarrToMapDo(const std::shared_ptr<WarrBaseInfo>& card);
  void WarrEndMove();
  void EndWarrInTalk();
  void MonsterIsDead();
  void CheckTurnDone();
  void ContineGetNewMon();
  void CardInBox(const std::string& cardId);
  void EndTurn();
  void BackHome();

  // ----- pages
  void ShowChooseBox(int chooseType);
  void ShowChooseCoreBox();
  void CloseChooseBox();
  void InitGuide();
  void ShowGuide();
  void EndGuide();

  // ----- music and effects
  void PlaySong(const std::string& name, std::function<void()> onComplete = {});
  void PlaySfx(const std::string& name);

  // ----- frame loop, heart, pause and game over
  void Update() override;
  // The developer panel, drawn each GUI pass while isDebug is set; button(x, y, w, h, label) draws one
  // button and says whether it was clicked.
  using PanelButton = std::function<bool(int x, int y, int w, int h, std::string_view label)>;
  void DrawDevPanel(const PanelButton& button);
  void OnGUI(engine::Gui& gui) override;
  void TimeIsPause();
  void TimeIsContinue();
  void DownCoreHPFn(int amount);
  void UPCoreHPFn(int amount);
  void RoundBeHurt();
  void ShowSeePerson(bool cheering);
  void GameLose();
  void GameWin();

  // Puts every box shaken or scaled by a hit back to rest (after a kill-all of the tweens).
  void ResetShakenBoxes();

  static void Bind(engine::Binder<BallGroudBaseControll>& b);

 protected:
  void StepStartUpWindow();
  void StepOvertimeRamp();
  void StepOncePerSecond();
  void ReadKeys();
  void ClearAudience();

 private:
  bool warrEndMoveEarly_ = false;  // the flag finished before the warriors were seated
  bool warnedNoLead_ = false;      // WarrEnterFn without a lead logs once a fight
};

// The class the scene carries: adds two fields that nothing reads.
class BallGroudModeControll : public BallGroudBaseControll {
 public:
  struct SortEntry {
    std::string id;
    int a = 0;
    int b = 0;
  };
  std::vector<SortEntry> NewSortList;
  std::vector<int> TurnNumList;

  static void Bind(engine::Binder<BallGroudModeControll>&) {}
};
