#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/TemplateRef.h"
#include "game/state/Enums.h"

namespace engine {
class Node;
class SkeletonAnimation;
class SpriteRenderer;
class WorldText;
}  // namespace engine
class BallGroudBaseControll;
class FlyWarrAttackItem;
class HeroHPBoxControll;
struct WarriorInstInfo;
struct WarrBaseInfo;

// A warrior of the team seated on the stage for one fight. The lead shoots its poem character by
// character and then as a whole (the big attack); helpers and tankers run their timed skills.
class WarriorGroudControll : public engine::Behaviour {
 public:
  std::shared_ptr<WarriorInstInfo> WarrInfo;
  engine::Handle<BallGroudBaseControll> GroudCtl;
  engine::Handle<engine::SkeletonAnimation> skeleton;
  engine::Handle<engine::SpriteRenderer> WarrIconTemp;
  engine::Handle<engine::Node> WarrModelBox, SketTran, BackBtn;
  engine::Handle<engine::Behaviour> SeasonPopView;  // the card pop-up, once the run's pages exist
  engine::Handle<HeroHPBoxControll> HpCtl;
  int LastAttackTime = 0;
  int LastUpdataTime = 0;
  engine::Handle<FlyWarrAttackItem> flyWarrPoemItem;
  engine::TemplateRef FlyWarrAttackPre, FlyWarrSingeAttackPre;
  std::map<int, std::string> AttackTalkList;

  void InitWarr();
  void WarrBornDone();
  void WarrCheck();
  void WarrInArena();
  void WarrOutArena();
  void BackThisWarr();
  void RemoveThis();
  void Update() override;
  void StartPoemAttack();
  void WarrSingerAttack();
  void DoneSingerAttack(int CritiAttackNum);
  void WarrAttack();
  void PoemFlyDone();
  void WarrDoAttack(int warrdamtype, int HurtNum);
  void EndAttackCheck();
  void WarrInstMouseEnter();
  void WarrInstMouseExit();
  void ChooseThisWarr();

  // The card this warrior plays, as the frame operation checks it (WarrCardBaseDic); null when gone.
  std::shared_ptr<WarrBaseInfo> Card() const;
  // Model scale of every warrior of a fight (skeleton and sprite); the object keeps scale 1.
  void SetModelScale(float scale);
  // Half a figure's height in skeleton units: where a still portrait's centre sits above the feet.
  static constexpr float kPortraitLift = 12.0f;

  static void Bind(engine::Binder<WarriorGroudControll>& b);

 private:
  // The poem the lead's item shows: the equipment poem for a nezhanaohai lead, else its own.
  std::string LeadPoem(bool* missingEquipment = nullptr) const;
  bool warnedEmptyPoem_ = false;
};

// The name plate under a warrior: its name, the opera's plate and the speech bubble.
class HeroHPBoxControll : public engine::Behaviour {
 public:
  engine::Handle<WarriorGroudControll> WarrCtl;
  std::vector<engine::Handle<engine::Node>> HpBgList;
  engine::Handle<engine::WorldText> AttackText;
  engine::Handle<engine::WorldText> SortIDText;
  std::shared_ptr<WarrBaseInfo> WarrBase;
  std::shared_ptr<WarriorInstInfo> WarrInfo;
  engine::Handle<engine::WorldText> TalkText;
  engine::Handle<engine::Node> TalkBox;
  std::vector<engine::Handle<engine::Node>> TalkBGList;

  void InitData(const std::shared_ptr<WarriorInstInfo>& Inst);
  void ShowInTalk(const std::string& msg);
  void ShowOutTalk(const std::string& msg);
  void ShowBattleTalk(const std::string& msg);
  void HideTalkBox();
  void MouseEnter();
  void MouseExit();

  static void Bind(engine::Binder<HeroHPBoxControll>& b);

 private:
  void ShowTalk(const std::string& msg, float seconds, std::size_t background);
};
