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

namespace engine {
class SpriteRenderer;
class WorldText;
class ParticleEffect;
}  // namespace engine
class MonsterGroudControll;

// The monster's poem: shown grey, lit character by character as they are launched, then flown at
// the heart as the big attack.
class FlyMonAttackItem : public engine::Behaviour {
 public:
  engine::Handle<engine::WorldText> AttackText;
  engine::Handle<engine::WorldText> BigAttackText;
  engine::Handle<engine::SpriteRenderer> BiGSprite;
  engine::Handle<engine::SpriteRenderer> Sprite;
  engine::Vec3 fromPos, toPos;
  int isFlyState = 0;
  engine::Handle<MonsterGroudControll> MonCtl;
  std::vector<std::string> PomDisplayStringList;
  // The poem's two lines on the scroll: the count of characters on the first (0: one line).
  std::size_t PoemLineBreak = 0;
  std::map<int, std::string> AttackTalkList;
  std::map<int, int> GetAttackTalkList;
  std::vector<std::pair<int, std::string>> WillAttackTalkList;

  void InitFlyAttackItem(const std::string& msg, MonsterGroudControll* Monctl);
  void GetOneString(int index, const std::string& str);
  void GetBigAttack();
  void FlyToTarget();
  void IsAttack();
  void HideMe();

  static void Bind(engine::Binder<FlyMonAttackItem>& b);
};

// One character of the monster's poem flying down an arc to the heart or the chorus line.
class FlyMonSingeAttackItem : public engine::Behaviour {
 public:
  engine::Handle<engine::WorldText> AttackText;
  engine::Handle<MonsterGroudControll> MonCtl;
  int PoemIndex = 0;
  int FlyTime = 0;
  std::string PoemStr;
  float range = 3.5f;
  int CritiAttackNum = 0;
  float currentRotationMinY = 0;
  float currentRotationMaxY = 0.1f;
  engine::Handle<engine::ParticleEffect> AttackEffct;

  void InitSingleFlyAttack(int poemindex, const std::string& msg, int speedtime, MonsterGroudControll* monctl,
                           int CritiNum);
  void DoneFly();
  void HideMe();

  static void Bind(engine::Binder<FlyMonSingeAttackItem>& b);
};
