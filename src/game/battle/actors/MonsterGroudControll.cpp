/*
 * Runs the fighting monster frame by frame: it picks a sprite or skeleton, fills the panel, ticks
 * debuffs and regeneration, and fires poem characters on a clock. Update drives the attack:
 * StartPoemAttack creates the poem object, and MonSingerAttack then takes characters from the
 * front of that object's queue. DoneSingerAttack and MonPoemFlyDone pass hits to the combat
 * functions through a StageHitStage built for that one call. MonInfo must be set before InitMon,
 * since without it the looks stay hidden and Update does nothing. Removal leaves the dictionary at
 * once but destroys the node a little later.
 */
#include "game/battle/actors/MonsterGroudControll.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/actors/MonsterHPCanvasView.h"
#include "game/battle/actors/StageHitStage.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/battle/fly/FlyMonAttackItem.h"
#include "game/battle/fly/PoemChars.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/data/GameUtilTools.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/combat/HitRolls.h"
#include "game/state/combat/Hits.h"
#include "game/state/records/MonsterAbilityItem.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/MonsterInstInfo.h"

namespace {

// With no game clock the time stays at 0, so the interval tests in Update have a value to work
// with.
int NowTime() {
  const GameTimeController* clock = GameTimeController::Instance();
  return clock ? clock->NowTime : 0;
}

// Draws x and y independently, so the point falls in the upright rectangle that has the two nodes
// as opposite corners. A missing node counts as the origin.
engine::Vec3 RandomIn(const engine::Handle<engine::Node>& a, const engine::Handle<engine::Node>& b) {
  const engine::Vec3 p = a ? a->WorldPosition() : engine::Vec3{};
  const engine::Vec3 q = b ? b->WorldPosition() : engine::Vec3{};
  const float x = engine::Random::Range(p.x, q.x);
  const float y = engine::Random::Range(p.y, q.y);
  return {x, y, 0};
}

}  // namespace

// Walks controller, view and HUD and gives null at the first missing link, so callers need to test
// just one pointer.
MonsterHPCanvasView* PanelOf(const engine::Handle<BallGroudBaseControll>& ctl) {
  if (!ctl || !ctl->GroudView || !ctl->GroudView->BaseUIView) return nullptr;
  return ctl->GroudView->BaseUIView->MonsterHPView.Get();
}

// Both looks are hidden before one is chosen, so a repeated call cannot leave the sprite and the
// skeleton showing together.
void MonsterGroudControll::InitMon() {
  if (skeleton) skeleton->GetNode().SetActive(false);
  if (WarrIconTemp) WarrIconTemp->GetNode().SetActive(false);
  if (!MonInfo) return;
  // Find gives a pointer to a stored reference that can itself be null, so both levels are tested
  // before the row is used.
  const auto* rowRef = BaseData::MonerDic.Find(MonInfo->BaseMonModelID);
  const MonsterBaseInfo* row = rowRef && *rowRef ? rowRef->get() : nullptr;
  if (row) {
    const auto& still = BaseData::GameTempWarrImageList;
    // Models in this list have a still picture instead of a skeleton. If such a model has no
    // WarrIconTemp, nothing is shown; it does not fall back to the skeleton.
    if (std::find(still.begin(), still.end(), row->ModelID) != still.end()) {
      if (WarrIconTemp) {
        WarrIconTemp->GetNode().SetActive(true);
        WarrIconTemp->sprite = "UI/warr/" + row->ModelID;
      }
    } else if (skeleton) {
      skeleton->GetNode().SetActive(true);
      // An exception from loading is logged and swallowed, so the panel below is still filled when
      // the skeleton data cannot be set.
      try {
        skeleton->SetSkeletonData("Skeleton/MonsterSke/" + row->ModelID + "/SkeletonData");
        skeleton->ClearState();
        skeleton->Initialize(true);
      } catch (const std::exception& e) {
        engine::Log::Warningf("monster {}: {}", row->ModelID, e.what());
      }
    }
  }
  if (MonsterHPCanvasView* panel = PanelOf(GroudCtl)) {
    if (panel->NameText && row) panel->NameText->SetText(row->MonsterName);
    // ShowHP also stores LastHPNum, so RefreshPanel leaves the hit points alone until they change.
    // They are shown even when the model row is missing.
    panel->ShowHP(*MonInfo);
    if (panel->BigAttackNameText) panel->BigAttackNameText->SetText(_GameUtilTools::GetLanguage("warr_text3") + "：");
    if (panel->BigAttackNumText) panel->BigAttackNumText->SetText(std::to_string(MonInfo->CalMonBigAttack()));
  }
}

// MonInfo is dereferenced without a test, so callers must check it first, as Update does.
void MonsterGroudControll::RefreshPanel() {
  MonsterHPCanvasView* panel = PanelOf(GroudCtl);
  if (!panel) return;
  if (panel->LastHPNum != MonInfo->MonNowHP) panel->ShowHP(*MonInfo);
  if (panel->AttackText) {
    const int w = BaseData::MonsterWeakAmount(*MonInfo);
    std::string text = std::to_string(MonInfo->TotalMonAttack());
    // The weakening is shown beside the attack, not subtracted: attack 120 with weakness 30 reads
    // "120-30", and weakness 0 leaves "120".
    if (w != 0) text += "-" + std::to_string(w);
    panel->AttackText->SetText(text);
  }
}

void MonsterGroudControll::Update() {
  if (!MonInfo) return;
  if (GetWorld().Time().frameCount % 50 == 0) RefreshPanel();
  const int now = NowTime();
  const bool fighting = BaseData::GroudState == GroudGameState::WarriorDoAttack;
  // The stamp moves only while fighting, and to the present time, so a long gap gives one tick
  // rather than a series of catch-up ticks.
  if (now - CheckInfoTime >= 100 && fighting) {
    CheckInfoTime = now;
    MonInfo->CheckBadBuffState();
    // The debuff tick may end this monster, so the object and its record are tested again before
    // regeneration touches them.
    if (IsDestroyed() || !MonInfo) return;
    if (int n = MonInfo->CalMonRecoverBySecondNum(); n > 0) {
      MonInfo->UPMonsterHP(n);
      // Type 2 selects the heal style. The text argument only goes into the pop-up's node name.
      if (MonsterHPCanvasView* panel = PanelOf(GroudCtl)) panel->ShowHurtBox("CalMonRecoverByAttackNum", n, 2);
    }
  }
  // An attack is due once the elapsed time exceeds 30% of MonNowAttackTime: with 1000, it fires at
  // 301 and not at 300. The stamp stands still outside the fighting state, so a shot may come on
  // the first fighting frame.
  if (0.3f * static_cast<float>(MonInfo->MonNowAttackTime()) < static_cast<float>(now - MonInfo->LastAttackTime) &&
      !BaseData::MonsterObjectDic.empty() && fighting) {
    // The poem object comes first so that the shot on the next line can draw from its queue.
    if (!flyMonPoemAttackItem) StartPoemAttack();
    MonSingerAttack();
    // Stamped even if nothing was launched, so a failed attempt also waits a full interval before
    // the next one.
    MonInfo->LastAttackTime = now;
  }
}

void MonsterGroudControll::StartPoemAttack() {
  if (flyMonPoemAttackItem || !MonInfo || !GroudCtl || !GroudCtl->GroudView) return;
  if (MonInfo->MyTalkPoem.empty()) return;  // MonSingerAttack warns once
  const BallGroudBaseView& view = *GroudCtl->GroudView;
  engine::Node* node = FlyMonAttackPre.Instantiate(view.FlyMonAttackParent.Get(), "monsterPoemAttack");
  FlyMonAttackItem* item = node ? node->GetComponent<FlyMonAttackItem>() : nullptr;
  // An instance without the expected component is destroyed at once, or each later attempt would
  // leave another stray node behind.
  if (!item) {
    if (node) GetWorld().Destroy(node);
    return;
  }
  if (view.FlyMonAttackMidPos) node->SetWorldPosition(view.FlyMonAttackMidPos->WorldPosition());
  item->InitFlyAttackItem(MonInfo->MyTalkPoem, this);
  flyMonPoemAttackItem = item;
}

void MonsterGroudControll::MonSingerAttack() {
  if (!MonInfo || !GroudCtl || !GroudCtl->GroudView) return;
  const std::vector<std::string> chars = PoemCharacters(MonInfo->MyTalkPoem);
  // An empty list has no valid index to pick. The flag limits the warning to one, because this
  // point is reached on every attack.
  if (chars.empty()) {
    if (!warnedEmptyPoem_) engine::Log::Warningf("monster {} has an empty poem; it does not shoot", MonInfo->uniqueID);
    warnedEmptyPoem_ = true;
    return;
  }
  int index = engine::Random::Range(0, static_cast<int>(chars.size()));
  std::string character = chars[static_cast<std::size_t>(index)];
  FlyMonAttackItem* poem = flyMonPoemAttackItem.Get();
  // A queued entry replaces the random pick with its own index and character, so shots follow the
  // poem's queue while it lasts.
  if (poem && !poem->WillAttackTalkList.empty()) {
    index = poem->WillAttackTalkList.front().first;
    character = poem->WillAttackTalkList.front().second;
  }
  int crit = 0;
  // A roll below the chance is a crit: with chance 25, a roll of 24 counts and 25 does not. A crit
  // number of 50 is sent as 200, while 0 means no crit.
  if (const int chance = MonInfo->CalMonCritiPercent(); chance > 0 && GameUtilRules::MonsterGetRandomNum() < chance)
    crit = MonInfo->CalMonCritiNum() + 150;
  const BallGroudBaseView& view = *GroudCtl->GroudView;
  engine::Node* node = FlyMonSingeAttackPre.Instantiate(view.FlyMonAttackParent.Get(), "monsterSingeAttack");
  FlyMonSingeAttackItem* item = node ? node->GetComponent<FlyMonSingeAttackItem>() : nullptr;
  if (item) {
    node->SetWorldPosition(RandomIn(view.FlyMonSingeAttackFromMinPos, view.FlyMonSingeAttackFromMaxPos));
    // The third argument is one and a half attack times cut to a whole number: 1000 becomes 1500
    // and 333 becomes 499.
    item->InitSingleFlyAttack(index, character,
                              static_cast<int>(static_cast<float>(MonInfo->MonNowAttackTime()) * 1.5f), this, crit);
  } else if (node) {
    GetWorld().Destroy(node);
  }
  // The used entry is dropped after the launch, even if no item could be created, so the queue
  // always moves on by one.
  if (poem && !poem->WillAttackTalkList.empty()) poem->WillAttackTalkList.erase(poem->WillAttackTalkList.begin());
}

void MonsterGroudControll::DoneSingerAttack(int CritiAttackNum) { MonPoemFlyDone(3, CritiAttackNum); }

// Runs the same combat call with or without an observer; an observer only adds the recording
// around it.
void MonsterGroudControll::MonPoemFlyDone(int damagetype, int CritiAttackNum) {
  StageHitStage stage(*this);
  if (!stage.Valid() || stage.Stopped()) return;
  const auto& watch = StageHitRecord::Watch();
  if (!watch) {
    combat::MonPoemFlyDone(stage, HitRolls::Live(), damagetype, CritiAttackNum);
    return;
  }
  // Must be taken before the combat call, because it copies the monster, lead, heart and pools
  // that the hit can change.
  StageHitRecord record = StageHitRecord::Before(stage);
  RecordingRolls rolls(HitRolls::Live());
  combat::MonPoemFlyDone(stage, rolls, damagetype, CritiAttackNum);
  record.monsterHit = true;
  record.damagetype = damagetype;
  record.critiAttackNum = CritiAttackNum;
  record.rolls = rolls.rolls;
  record.heartHits = stage.heartHits;
  watch(record);
}

void MonsterGroudControll::MonsterDoAttack(int dam, int damagetype) {
  StageHitStage stage(*this);
  if (!stage.Valid() || stage.Stopped()) return;
  combat::MonsterDoAttack(stage, dam, damagetype);
}

void MonsterGroudControll::MonsterBeHurt(const std::string& warrID, int HurtNum, int HurtType,
                                         DamageTypeEnum damageType) {
  StageHitStage stage(*this);
  if (!stage.Valid() || stage.Stopped()) return;
  combat::MonsterBeHurt(stage, warrID, HurtNum, HurtType, damageType);
}

void MonsterGroudControll::AddBadBuff(const std::string& warrID, GameMonsterBuffEnum buffID,
                                      const std::vector<int>& numList) {
  if (MonInfo) MonInfo->AddBadBuff(warrID, buffID, numList);
}

void MonsterGroudControll::RemoveBadBuff(GameMonsterBuffEnum buffID) {
  if (MonInfo) MonInfo->RemoveBadBuff(buffID);
}

// Pushes the last attack stamp forward, which delays the next shot. With a stamp of 1000 and a
// wait of 300, adding 50 moves the due time from 1300 to 1350. Repeated calls add up.
void MonsterGroudControll::SlowMonAttackSpeed(int seconed) {
  if (MonInfo) MonInfo->LastAttackTime += seconed;
}

void MonsterGroudControll::MonsRemove() {
  if (MonInfo) {
    const auto* row = BaseData::MonerDic.Find(MonInfo->BaseMonModelID);
    engine::Log::Info(MonInfo->uniqueID + (row && *row ? (*row)->MonsterName : std::string()) + "血量低，被删除了");
    // Leaving the dictionary makes StageHitStage::Stopped true, so later hits are refused during
    // the 0.3 seconds before the node goes.
    BaseData::MonsterObjectDic.Remove(MonInfo->uniqueID);
  }
  BaseData::MonsterKillNum += 1;
  Invoke("RemoveThis", 0.3f);
}

// Removes the monster in the same way as MonsRemove but leaves MonsterKillNum alone, so a lost
// battle adds no kill.
void MonsterGroudControll::LoseRemove() {
  if (MonInfo) BaseData::MonsterObjectDic.Remove(MonInfo->uniqueID);
  Invoke("RemoveThis", 0.3f);
}

void MonsterGroudControll::RemoveThis() { GetWorld().Destroy(&GetNode()); }

void MonsterGroudControll::Bind(engine::Binder<MonsterGroudControll>& b) {
  using M = MonsterGroudControll;
  // The removal methods pass "RemoveThis" to Invoke as text, so that string and the name bound
  // here must change together.
  b.Field("MonsterID", &M::MonsterID)
      .Field("GroudCtl", &M::GroudCtl)
      .Field("DamTextTran", &M::DamTextTran)
      .Field("skeleton", &M::skeleton)
      .Field("WarrIconTemp", &M::WarrIconTemp)
      .Field("FlyMonAttackPre", &M::FlyMonAttackPre)
      .Field("FlyMonSingeAttackPre", &M::FlyMonSingeAttackPre)
      .Method("InitMon", &M::InitMon)
      .Method("StartPoemAttack", &M::StartPoemAttack)
      .Method("MonSingerAttack", &M::MonSingerAttack)
      .Method("DoneSingerAttack", &M::DoneSingerAttack)
      .Method("SlowMonAttackSpeed", &M::SlowMonAttackSpeed)
      .Method("MonsRemove", &M::MonsRemove)
      .Method("LoseRemove", &M::LoseRemove)
      .Method("RemoveThis", &M::RemoveThis);
}
