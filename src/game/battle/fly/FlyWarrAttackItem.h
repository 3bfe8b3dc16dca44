#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Binder.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "game/state/Enums.h"

namespace engine {
class SpriteRenderer;
class WorldText;
class ParticleEffect;
}  // namespace engine
class WarriorGroudControll;

// The lead's poem near the lead: lit as its characters are launched, then flown at the monster as
// the big attack.
class FlyWarrAttackItem : public engine::Behaviour {
 public:
  engine::Handle<engine::WorldText> AttackText;
  engine::Handle<engine::WorldText> BigAttackText;
  engine::Handle<engine::SpriteRenderer> BGSprite;
  engine::Handle<engine::SpriteRenderer> BiGSprite;
  engine::Vec3 fromPos, toPos;
  int isFlyState = 0;
  engine::Handle<WarriorGroudControll> WarrCtl;
  std::vector<std::string> PomDisplayStringList;
  // The poem's two lines on the scroll: the count of characters on the first (0: one line).
  std::size_t PoemLineBreak = 0;
  std::map<int, std::string> AttackTalkList;
  std::map<int, int> GetAttackTalkList;
  std::vector<std::pair<int, std::string>> WillAttackTalkList;
  engine::Handle<engine::ParticleEffect> AttackEffct;

  void InitFlyAttackItem(const std::string& msg, WarriorGroudControll* Warrctl);
  // Lights one position; positions outside the poem are ignored.
  void GetOneString(int index, const std::string& str);
  void GetBigAttack();
  void FlyToTarget();
  void IsAttack();
  void HideMe();

  static void Bind(engine::Binder<FlyWarrAttackItem>& b);
};

// One character of the lead's poem flying up an arc to the monster.
class FlyWarrSingeAttackItem : public engine::Behaviour {
 public:
  engine::Handle<engine::WorldText> AttackText;
  engine::Handle<WarriorGroudControll> WarrCtl;
  int PoemIndex = 0;
  int FlyTime = 0;
  std::string PoemStr;
  float range = 4;
  int LifeStealNum = 0;
  int CritiAttackNum = 0;
  float currentRotationMinY = 0;
  float currentRotationMaxY = 0.1f;
  engine::Handle<engine::SpriteRenderer> BaseSprite;
  engine::Handle<engine::ParticleEffect> AttackEffct;

  void InitSingleFlyAttack(int poemindex, const std::string& msg, int speedtime, WarriorGroudControll* warrctl,
                           int lifeStealNum, int critiAttackNum);
  void DoneFly();
  void HideMe();

  // The character's backing picture: by lead opera, then crit, then life steal; empty keeps the
  // template's.
  static std::string SinglePicture(GameBaseOpearEnum leadOpera, int critiAttackNum, int lifeStealNum);
  // Whether a backing picture is dark enough that the character is written in gold instead of ink.
  static bool TakesGoldInk(const std::string& picture);
  // The big-attack picture of the poem item; empty keeps the template's.
  static std::string BigPicture(GameBaseOpearEnum leadOpera, GameWarrOpearEnum activeOpera,
                                const std::string& equipment);

  static void Bind(engine::Binder<FlyWarrSingeAttackItem>& b);
};
