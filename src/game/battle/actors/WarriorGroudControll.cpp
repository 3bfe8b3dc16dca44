/*
 * Runs a warrior on the stage: its looks, spoken lines, heart healing and, for the lead role, its
 * poem attacks. Update launches single characters through WarrSingerAttack; DoneSingerAttack and
 * PoemFlyDone turn arrivals into damage, and both go through WarrDoAttack. That method runs the
 * shared combat call, refreshes the monster's panel and lets EndAttackCheck clean up after a kill.
 * The name plate in the second half shows the warrior's card and its timed speech lines, and
 * passes mouse hover back to the warrior. Much of the state lives in BaseData, so the monster and
 * card are looked up again when needed.
 */
#include "game/battle/actors/WarriorGroudControll.h"

#include <algorithm>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiText.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/actors/ChorusPreControll.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/actors/MonsterHPCanvasView.h"
#include "game/battle/actors/StageHitStage.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/battle/controller/BallGroudBaseView.h"
#include "game/battle/controller/PageCall.h"
#include "game/battle/fly/FlyWarrAttackItem.h"
#include "game/battle/fly/PoemChars.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/combat/HitRolls.h"
#include "game/state/combat/Hits.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/MonsterBaseInfo.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

// Gives 0 when there is no game clock, so elapsed times stay computable.
int NowTime() {
  const GameTimeController* clock = GameTimeController::Instance();
  return clock ? clock->NowTime : 0;
}

bool Paused() { return BaseData::_TimeIsPause; }

// Takes the first entry of the dictionary. The result is also null when that entry's object is
// gone, so callers test the pointer and not just the dictionary.
MonsterGroudControll* StandingMonster() {
  if (BaseData::MonsterObjectDic.empty()) return nullptr;
  return BaseData::MonsterObjectDic.First()->second.Get();
}

// The list must not be empty, as there would be no valid index; the callers check this first.
const std::string& RandomLine(const std::vector<std::string>& lines) {
  return lines[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lines.size())))];
}

}  // namespace

// Looks the card up on each call. Null means that there is no record or no card for its
// BaseModelID.
std::shared_ptr<WarrBaseInfo> WarriorGroudControll::Card() const {
  if (!WarrInfo) return nullptr;
  const CardRef* card = BaseData::WarrCardBaseDic.Find(WarrInfo->BaseModelID);
  return card ? *card : nullptr;
}

void WarriorGroudControll::SetModelScale(float scale) {
  if (skeleton) skeleton->GetNode().SetLocalScale({scale, scale, scale});
  if (WarrIconTemp) {
    // A portrait is centred on its node while a skeleton stands on its root: lift the portrait by half
    // a figure (12 skeleton units) so both stand on the seat at the same height.
    engine::Node& icon = WarrIconTemp->GetNode();
    icon.SetLocalScale({scale, scale, scale});
    // The lift is multiplied by the scale, so a figure of twice the size is raised twice as far
    // and its feet stay on the seat.
    icon.SetLocalPosition({0, kPortraitLift * scale, 0});
  }
}

void WarriorGroudControll::InitWarr() {
  // Set before the card lookup, so the move state starts correctly even for a warrior whose card
  // is missing.
  if (WarrInfo) WarrInfo->WarrMoveState = GroudWarrMoveState::StartMove;
  if (WarrIconTemp) WarrIconTemp->GetNode().SetActive(false);
  if (skeleton) skeleton->GetNode().SetActive(false);
  const auto card = Card();
  if (!card) return;
  const auto& still = BaseData::GameTempWarrImageList;
  // Skins in this list use a still picture. The return below keeps the skeleton hidden even if
  // there is no icon to show.
  if (std::find(still.begin(), still.end(), card->SkinModelID) != still.end()) {
    if (WarrIconTemp) {
      WarrIconTemp->GetNode().SetActive(true);
      WarrIconTemp->sprite = "UI/warr/" + card->SkinModelID;
    }
    return;
  }
  if (!skeleton) return;
  skeleton->GetNode().SetActive(true);
  // An exception from loading becomes a warning, so one bad skin does not interrupt the caller.
  try {
    skeleton->SetSkeletonData("Skeleton/warrSke/" + card->SkinModelID + "/SkeletonData");
    skeleton->ClearState();
    skeleton->Initialize(true);
  } catch (const std::exception& e) {
    engine::Log::Warningf("warrior {}: {}", card->SkinModelID, e.what());
  }
}

// Starts the attack clock at the present moment, so the first shot waits a full interval.
void WarriorGroudControll::WarrBornDone() { LastAttackTime = NowTime(); }

void WarriorGroudControll::WarrCheck() {
  if (HpCtl) HpCtl->InitData(WarrInfo);
}

void WarriorGroudControll::WarrInArena() {
  engine::Log::Info("WarrInArena");
  if (skeleton) skeleton->SetColor({1, 1, 1, 1});
  const auto card = Card();
  if (card && !card->InPlayTalkList.empty() && HpCtl) HpCtl->ShowInTalk(RandomLine(card->InPlayTalkList));
}

void WarriorGroudControll::WarrOutArena() {
  engine::Log::Info("WarrOutArena");
  // Dims the figure and makes it partly transparent; WarrInArena sets it back to full colour.
  if (skeleton) skeleton->SetColor({0.7f, 0.7f, 0.7f, 0.7f});
  if (HpCtl && HpCtl->TalkBox) HpCtl->TalkBox->SetActive(true);
  const auto card = Card();
  if (card && !card->OutPlayTalkList.empty() && HpCtl) HpCtl->ShowOutTalk(RandomLine(card->OutPlayTalkList));
}

void WarriorGroudControll::BackThisWarr() {
  const auto card = Card();
  const std::string id = WarrInfo ? WarrInfo->uniqueID : std::string();
  engine::Log::Info(id + (card ? card->WarrName : std::string()) + "被删除了");
  BaseData::WarrInstInfoDic.Remove(id);
  // Once the ID is out of this dictionary, Update returns at its first test, so the warrior
  // neither attacks nor heals during the 0.3 seconds before its node is destroyed.
  BaseData::WarrInstObjectDic.Remove(id);
  Invoke("RemoveThis", 0.3f);
  BaseData::BackCardCountNum += 1;
}

void WarriorGroudControll::RemoveThis() { GetWorld().Destroy(&GetNode()); }

void WarriorGroudControll::Update() {
  // Stops a warrior that has been sent back but whose node still exists.
  if (!WarrInfo || !BaseData::WarrInstObjectDic.contains(WarrInfo->uniqueID)) return;
  const auto card = Card();
  if (!card) return;
  const std::int64_t frame = GetWorld().Time().frameCount;
  const int now = NowTime();
  // Hands the record to the name plate again every 100 frames, so a changed record or card shows
  // up without a separate notice.
  if (frame % 100 == 0) WarrCheck();
  if (card->RoleType == WarrRoleEnum::dpser) {
    // The lead fires once more than 30% of its attack time has passed: with 1000, at 301 and not
    // at 300. Without a standing monster the stamp is left alone, so a shot can follow as soon as
    // one appears.
    if (BaseData::GroudState == GroudGameState::WarriorDoAttack &&
        static_cast<float>(WarrInfo->WarrNowAttackTime()) * 0.3f < static_cast<float>(now - LastAttackTime) &&
        StandingMonster()) {
      // The poem object is created first, because WarrSingerAttack prefers the characters waiting
      // in its queue.
      if (!flyWarrPoemItem) StartPoemAttack();
      WarrSingerAttack();
      LastAttackTime = now;
    }
  } else if (frame % 5 == 0 && !Paused() &&
             (card->RoleType == WarrRoleEnum::helper || card->RoleType == WarrRoleEnum::tanker)) {
    // HealHeartTick receives the present time and gives the amount due on this tick; 0 or less
    // means no healing.
    if (int heal = BaseData::HealHeartTick(*WarrInfo, *card, now); heal > 0 && GroudCtl) GroudCtl->UPCoreHPFn(heal);
  }
  // This second heal applies to every role with a card. Each warrior has its own stamp, so several
  // warriors on the stage each add their share. The stamp moves on even when there is nothing to
  // heal.
  if (now - LastUpdataTime > 100) {
    LastUpdataTime = now;
    if (auto heal = BaseData::GameCapableActiveValue(CapableItemEnum::HealHeart, 0); heal && GroudCtl)
      GroudCtl->UPCoreHPFn(*heal);
  }
}

// Chooses the poem by the play: in nezhanaohai it comes from the equipment row named by
// NeZhaNowBigAttack, otherwise from the warrior's record. The flag tells a missing row from a poem
// that is merely empty. It is only ever set to true, so the caller must start it at false, and it
// may be null.
std::string WarriorGroudControll::LeadPoem(bool* missingEquipment) const {
  if (BaseData::NowGameBaseOpear == GameBaseOpearEnum::nezhanaohai) {
    const auto* row = BaseData::GameNeEquieItemDic.Find(BaseData::NeZhaNowBigAttack);
    if (row && *row) return (*row)->NePoem;
    if (missingEquipment) *missingEquipment = true;
    return {};
  }
  return WarrInfo ? WarrInfo->MyTalkPoem : std::string();
}

void WarriorGroudControll::StartPoemAttack() {
  if (flyWarrPoemItem || !GroudCtl || !GroudCtl->GroudView) return;
  bool missingEquipment = false;
  const std::string poem = LeadPoem(&missingEquipment);
  if (poem.empty()) {
    const std::string id = WarrInfo ? WarrInfo->uniqueID : std::string();
    // The flag is shared with WarrSingerAttack, so whichever method meets the empty poem first
    // gives the single warning.
    if (warnedEmptyPoem_) return;
    if (missingEquipment)
      engine::Log::Warningf("lead {}: equipment \"{}\" has no row; no poem to shoot", id, BaseData::NeZhaNowBigAttack);
    else engine::Log::Warningf("lead {}: empty poem; it does not shoot", id);
    warnedEmptyPoem_ = true;
    return;
  }
  const BallGroudBaseView& view = *GroudCtl->GroudView;
  engine::Node* node = FlyWarrAttackPre.Instantiate(view.FlyAttackParent.Get(), "warrPoemAttack");
  FlyWarrAttackItem* item = node ? node->GetComponent<FlyWarrAttackItem>() : nullptr;
  // An instance without the component is destroyed, and flyWarrPoemItem stays empty so that the
  // next attack can try again.
  if (!item) {
    if (node) GetWorld().Destroy(node);
    return;
  }
  if (view.FlyWarrPoemPos) node->SetWorldPosition(view.FlyWarrPoemPos->WorldPosition());
  item->InitFlyAttackItem(poem, this);
  flyWarrPoemItem = item;
}

// Launches one character towards the monster. The front of the poem's queue is used first; a
// random character of the record's poem is drawn only when nothing is queued.
void WarriorGroudControll::WarrSingerAttack() {
  if (!WarrInfo || !GroudCtl || !GroudCtl->GroudView) return;
  int index = -1;
  std::string character;
  FlyWarrAttackItem* poem = flyWarrPoemItem.Get();
  if (poem && !poem->WillAttackTalkList.empty()) {
    index = poem->WillAttackTalkList.front().first;
    character = poem->WillAttackTalkList.front().second;
  } else {
    const std::vector<std::string> chars = PoemCharacters(WarrInfo->MyTalkPoem);
    if (chars.empty()) {
      if (!warnedEmptyPoem_) engine::Log::Warningf("lead {}: empty poem; it does not shoot", WarrInfo->uniqueID);
      warnedEmptyPoem_ = true;
      return;
    }
    index = engine::Random::Range(0, static_cast<int>(chars.size()));
    character = chars[static_cast<std::size_t>(index)];
  }
  // Life steal and crit are settled at launch and travel with the character, so changes during its
  // flight do not affect them.
  const int lifeSteal = BaseData::LifeStealHeal();
  int crit = 0;
  // A roll below the chance is a crit: with chance 30, 29 counts and 30 does not. No number is
  // drawn when the chance is 0 or less.
  if (const int chance = WarrInfo->BaseCritePercent(); chance > 0 && GameUtilRules::WarriorGetRandomNum() < chance)
    crit = WarrInfo->BaseCriteNum();
  const BallGroudBaseView& view = *GroudCtl->GroudView;
  engine::Node* node = FlyWarrSingeAttackPre.Instantiate(view.FlyAttackParent.Get(), "warrSingeAttack");
  FlyWarrSingeAttackItem* item = node ? node->GetComponent<FlyWarrSingeAttackItem>() : nullptr;
  if (item) {
    const engine::Vec3 a =
        view.FlyWarrSingeAttackMinPos ? view.FlyWarrSingeAttackMinPos->WorldPosition() : engine::Vec3{};
    const engine::Vec3 b =
        view.FlyWarrSingeAttackMaxPos ? view.FlyWarrSingeAttackMaxPos->WorldPosition() : engine::Vec3{};
    const float x = engine::Random::Range(a.x, b.x);
    const float y = engine::Random::Range(a.y, b.y);
    node->SetWorldPosition({x, y, 0});
    // The third argument is one and a half attack times as a whole number, so 1000 becomes 1500.
    item->InitSingleFlyAttack(index, character,
                              static_cast<int>(static_cast<float>(WarrInfo->WarrNowAttackTime()) * 1.5f), this,
                              lifeSteal, crit);
  } else if (node) {
    GetWorld().Destroy(node);
  }
  // The entry is removed after use whether or not an item was created, so the same character is
  // not tried again.
  if (poem && !poem->WillAttackTalkList.empty()) poem->WillAttackTalkList.erase(poem->WillAttackTalkList.begin());
}

// Works out the damage on arrival, against the monster standing at that moment. If none is left,
// the character has no effect.
void WarriorGroudControll::DoneSingerAttack(int CritiAttackNum) {
  MonsterGroudControll* mon = StandingMonster();
  if (!WarrInfo || !mon || !mon->MonInfo) return;
  const int damage =
      combat::LeadSingleDamage(*WarrInfo, *mon->MonInfo, GroudCtl ? GroudCtl->PlayUPAttack : 1, CritiAttackNum);
  // Called after the damage is computed, so whatever it changes cannot alter this hit's number.
  BaseData::StealHPMaxOnSingleHit();
  WarrDoAttack(static_cast<int>(DamageTypeEnum::Singer), damage);
}

// Only for show: a spoken line and a short swell of the model, with no damage. A warrior without a
// seat (SitGroundNum -1) does nothing.
void WarriorGroudControll::WarrAttack() {
  if (!WarrInfo || WarrInfo->SitGroundNum == -1 || !StandingMonster()) return;
  const auto card = Card();
  if (card && !card->BattleTalkList.empty() && HpCtl) HpCtl->ShowBattleTalk(RandomLine(card->BattleTalkList));
  if (!skeleton) return;
  auto& tweens = engine::TweenManager::Of(GetWorld());
  engine::Node* model = &skeleton->GetNode();
  auto seq = tweens.NewSequence(this);
  // The model grows until 0.15 s, shrinks from 0.16 to 0.31 s, and at 0.35 s the callback resets
  // its position and the monster box's rotation.
  seq->Insert(0, tweens.ScaleTo(model, {0.07f, 0.07f, 1}, 0.15f));
  seq->Insert(0.16f, tweens.ScaleTo(model, {0.05f, 0.05f, 1}, 0.15f));
  seq->InsertCallback(0.35f, [this, model] {
    model->SetLocalPosition({0, 0, 0});
    if (GroudCtl && GroudCtl->GroudView && GroudCtl->GroudView->MonsterBigParentBox)
      GroudCtl->GroudView->MonsterBigParentBox->SetLocalEuler({0, 0, 0});
  });
}

// Handles the arrival of the whole poem. The bonuses tied to the big attack are applied first and
// the damage is computed last, so that boosts to the lead's record can count in this very hit.
void WarriorGroudControll::PoemFlyDone() {
  MonsterGroudControll* mon = StandingMonster();
  const auto card = Card();
  if (!WarrInfo || !mon || !mon->MonInfo || !card) return;
  if (BaseData::GameDpsWarrInfo) BaseData::DoBigAddBigDamageApply(*BaseData::GameDpsWarrInfo);
  if (auto heal = BaseData::DoBigAddHealAmount(); heal && GroudCtl) GroudCtl->UPCoreHPFn(*heal);
  if (auto refill = BaseData::DoBigAddDefenceRefill(); refill && !BaseData::ChorusPreDic.empty()) {
    // Healing walks a copy of the member list, so a change to the dictionary during the loop
    // cannot disturb it.
    const auto members = BaseData::ChorusPreDic.Values();
    for (const auto& m : members)
      if (m) m->ChorusHealHP(*refill);
  }
  // Has to come before LeadBigDamage, or an attack bonus given here would only be felt by later
  // hits.
  if (BaseData::GameDpsWarrInst && BaseData::GameDpsWarrInst->WarrInfo)
    BaseData::DoBigAddAttackApply(*BaseData::GameDpsWarrInst->WarrInfo);
  if (int heal = BaseData::NezhaAfterBigHit(*WarrInfo, *card, BaseData::MidHeartTotalMaxNum()); heal > 0 && GroudCtl)
    GroudCtl->UPCoreHPFn(heal);
  if (GroudCtl && GroudCtl->GroudView && GroudCtl->GroudView->MonsterRightTran)
    engine::TweenManager::Of(GetWorld())
        .ShakeRotation(GroudCtl->GroudView->MonsterRightTran.Get(), 0.6f, 10, 10, 90, true);
  mon = StandingMonster();  // a heal cannot remove it, but read it again before the hit
  if (!mon || !mon->MonInfo) return;
  const int damage = combat::LeadBigDamage(*WarrInfo, *mon->MonInfo, GroudCtl ? GroudCtl->PlayUPAttack : 1);
  engine::Log::Infof("{}==计算大攻击~SitGridBox.GroudAreaID={}~{}~HurtNum={}", WarrInfo->uniqueID,
                     WarrInfo->SitGroundNum, WarrInfo->SitGroundSortID, damage);
  WarrDoAttack(static_cast<int>(DamageTypeEnum::BigDamage), damage);
}

// The common path for single and big hits. The type arrives as a plain number, and HurtNum is the
// damage before the combat call decides what is really dealt.
void WarriorGroudControll::WarrDoAttack(int warrdamtype, int HurtNum) {
  // Hold the monster taken now: a game over inside the hit empties the dictionary.
  engine::Handle<MonsterGroudControll> mon(StandingMonster());
  if (!mon || !mon->MonInfo || !WarrInfo) return;
  StageHitStage stage(*mon);
  if (stage.Stopped()) return;
  const auto type = static_cast<DamageTypeEnum>(warrdamtype);
  combat::WarriorHitResult result;
  if (const auto& watch = StageHitRecord::Watch()) {
    // Copied before the hit, since the combat call changes the same monster, heart and pools.
    StageHitRecord record = StageHitRecord::Before(stage);
    // Wraps the live rolls, so the hit still uses real random numbers while each one is noted for
    // the observer.
    RecordingRolls rolls(HitRolls::Live());
    result = combat::WarrDoAttack(stage, rolls, WarrInfo->uniqueID, type, HurtNum);
    record.warriorType = type;
    record.hurtNum = HurtNum;
    record.warrID = WarrInfo->uniqueID;
    record.rolls = rolls.rolls;
    record.heartHits = stage.heartHits;
    record.dealt = result.dealt;
    record.dodged = result.dodged;
    watch(record);
  } else {
    result = combat::WarrDoAttack(stage, HitRolls::Live(), WarrInfo->uniqueID, type, HurtNum);
  }
  // A dodged hit changes nothing on the panel. A stopped stage means the game ended or the monster
  // was removed during the hit, so the death handling below must not run for it.
  if (result.dodged || stage.Stopped()) return;
  if (GroudCtl && GroudCtl->GroudView && GroudCtl->GroudView->BaseUIView)
    if (MonsterHPCanvasView* panel = GroudCtl->GroudView->BaseUIView->MonsterHPView.Get()) panel->ShowHP(*mon->MonInfo);
  const auto card = Card();
  const auto* row = BaseData::MonerDic.Find(mon->MonInfo->BaseMonModelID);
  const std::string monName = row && *row ? (*row)->MonsterName : std::string();
  // Logs the number handed in, which can differ from result.dealt.
  engine::Log::Infof("{}攻击{}，对{}造成了{}伤害", card ? card->WarrName : std::string(), monName, monName, HurtNum);
  EndAttackCheck();
}

// Does nothing while the monster has hit points left. At 0 or below it clears the stage first and
// tells the controller last.
void WarriorGroudControll::EndAttackCheck() {
  MonsterGroudControll* mon = StandingMonster();
  if (!mon || !mon->MonInfo || mon->MonInfo->MonNowHP > 0) return;
  // Stops every tween in this world's manager before the flying nodes are destroyed, so none keeps
  // working on a node that is gone.
  engine::TweenManager::Of(GetWorld()).KillAll();
  if (GroudCtl && GroudCtl->GroudView) {
    // Characters of both sides are destroyed, so none can land after the monster's death.
    if (GroudCtl->GroudView->FlyAttackParent) GroudCtl->GroudView->FlyAttackParent->DestroyChildren();
    if (GroudCtl->GroudView->FlyMonAttackParent) GroudCtl->GroudView->FlyMonAttackParent->DestroyChildren();
  }
  if (GroudCtl) GroudCtl->MonsterIsDead();
}

void WarriorGroudControll::WarrInstMouseEnter() {
  // The card pop-up comes with the run's pages; until then a missing one shows nothing.
  if (!SeasonPopView) return;
  SeasonPopView->GetNode().SetActive(true);
  // The handler is found by name at run time, so this code needs no knowledge of the view's own
  // type. If the class or method is missing, the view is still shown.
  if (const engine::ClassInfo* info = SeasonPopView->Class())
    if (const engine::MethodInfo* m = info->FindMethod("CardSeasonMouseEnter")) m->Invoke(*SeasonPopView, {});
}

void WarriorGroudControll::WarrInstMouseExit() {
  if (SeasonPopView) SeasonPopView->GetNode().SetActive(false);
}

void WarriorGroudControll::ChooseThisWarr() {
  engine::Log::Infof("Warr ChooseThisWarr--{}{}~{}", WarrInfo ? WarrInfo->uniqueID : std::string(),
                     EnumToString(BaseData::GroudState),
                     WarrInfo ? EnumToString(WarrInfo->WarrMoveState) : std::string());
}

void WarriorGroudControll::Bind(engine::Binder<WarriorGroudControll>& b) {
  using W = WarriorGroudControll;
  // BackThisWarr passes "RemoveThis" to Invoke as text, so the bound name must stay the same.
  b.Field("GroudCtl", &W::GroudCtl)
      .Field("skeleton", &W::skeleton)
      .Field("WarrIconTemp", &W::WarrIconTemp)
      .Field("WarrModelBox", &W::WarrModelBox)
      .Field("SketTran", &W::SketTran)
      .Field("BackBtn", &W::BackBtn)
      .Field("SeasonPopView", &W::SeasonPopView)
      .Field("HpCtl", &W::HpCtl)
      .Field("FlyWarrAttackPre", &W::FlyWarrAttackPre)
      .Field("FlyWarrSingeAttackPre", &W::FlyWarrSingeAttackPre)
      .Method("InitWarr", &W::InitWarr)
      .Method("WarrBornDone", &W::WarrBornDone)
      .Method("WarrCheck", &W::WarrCheck)
      .Method("WarrInArena", &W::WarrInArena)
      .Method("WarrOutArena", &W::WarrOutArena)
      .Method("BackThisWarr", &W::BackThisWarr)
      .Method("RemoveThis", &W::RemoveThis)
      .Method("DoneSingerAttack", &W::DoneSingerAttack)
      .Method("WarrAttack", &W::WarrAttack)
      .Method("PoemFlyDone", &W::PoemFlyDone)
      .Method("EndAttackCheck", &W::EndAttackCheck)
      .Method("WarrInstMouseEnter", &W::WarrInstMouseEnter)
      .Method("WarrInstMouseExit", &W::WarrInstMouseExit)
      .Method("ChooseThisWarr", &W::ChooseThisWarr);
}

// ---------------------------------------------------------------- name plate

void HeroHPBoxControll::InitData(const std::shared_ptr<WarriorInstInfo>& Inst) {
  WarrInfo = Inst;
  // The card the warrior's frame operation checks; nothing shown when neither list holds it.
  WarrBase = nullptr;
  if (Inst) {
    // The base card list is asked first and the owned cards only if it has no match, so the base
    // card wins when both hold the ID.
    if (const CardRef* c = BaseData::WarrCardBaseDic.Find(Inst->BaseModelID)) WarrBase = *c;
    else if (const CardRef* h = BaseData::WarrHaveCardDic.Find(Inst->BaseModelID)) WarrBase = *h;
  }
  // All backgrounds go off before one is chosen, because this runs repeatedly and the card may
  // have changed.
  for (const auto& bg : HpBgList)
    if (bg) bg->SetActive(false);
  if (!WarrBase) return;
  // Stays at -1 for any other play, which leaves the plate without a background.
  int index = -1;
  switch (WarrBase->WarrOpearName) {
    case GameBaseOpearEnum::lianhuanji: index = 0; break;
    case GameBaseOpearEnum::baishezhuan: index = 1; break;
    case GameBaseOpearEnum::zhameian: index = 2; break;
    case GameBaseOpearEnum::nezhanaohai: index = 3; break;
    default: break;
  }
  // Guards against a list with fewer entries than plays: with three backgrounds, index 3 shows
  // none.
  if (index >= 0 && index < static_cast<int>(HpBgList.size()) && HpBgList[static_cast<std::size_t>(index)])
    HpBgList[static_cast<std::size_t>(index)]->SetActive(true);
  if (AttackText) AttackText->SetText(WarrBase->WarrName);
}

// Shows a line for the given time. The background is an index into TalkBGList, and one beyond its
// end is ignored.
void HeroHPBoxControll::ShowTalk(const std::string& msg, float seconds, std::size_t background) {
  if (TalkBox) TalkBox->SetActive(true);
  if (TalkText) TalkText->SetText(msg);
  // Cancels the previous line's timer. Otherwise a new line spoken 1.5 s into a 2 s line would
  // vanish after only 0.5 s.
  CancelInvoke("HideTalkBox");
  Invoke("HideTalkBox", seconds);
  if (background < TalkBGList.size() && TalkBGList[background]) TalkBGList[background]->SetActive(true);
}

void HeroHPBoxControll::ShowInTalk(const std::string& msg) {
  // Enlarges the plate while the line is shown; HideTalkBox brings it back to normal size.
  GetNode().SetLocalScale({1.3f, 1.3f, 1.3f});
  engine::Log::Info("WarrInArena" + msg);
  ShowTalk(msg, 1, 0);
}

void HeroHPBoxControll::ShowOutTalk(const std::string& msg) {
  GetNode().SetLocalScale({1.3f, 1.3f, 1.3f});
  engine::Log::Info("WarrOutArena" + msg);
  ShowTalk(msg, 2, 1);
}

// A battle line is brief and, unlike the entry and exit lines, does not enlarge the plate.
void HeroHPBoxControll::ShowBattleTalk(const std::string& msg) { ShowTalk(msg, 0.5f, 2); }

// Undoes all that the talk methods set: the box, the enlarged scale and every background,
// whichever line was showing.
void HeroHPBoxControll::HideTalkBox() {
  if (TalkBox) TalkBox->SetActive(false);
  GetNode().SetLocalScale({1, 1, 1});
  for (const auto& bg : TalkBGList)
    if (bg) bg->SetActive(false);
}

// The plate receives the hover, but the warrior holds the pop-up, so the event is passed on.
void HeroHPBoxControll::MouseEnter() {
  if (WarrCtl) WarrCtl->WarrInstMouseEnter();
}

void HeroHPBoxControll::MouseExit() {
  if (WarrCtl) WarrCtl->WarrInstMouseExit();
}

void HeroHPBoxControll::Bind(engine::Binder<HeroHPBoxControll>& b) {
  using H = HeroHPBoxControll;
  // ShowTalk schedules and cancels "HideTalkBox" by text, so the name bound here must match both
  // calls.
  b.Field("WarrCtl", &H::WarrCtl)
      .Field("HpBgList", &H::HpBgList)
      .Field("AttackText", &H::AttackText)
      .Field("SortIDText", &H::SortIDText)
      .Field("TalkText", &H::TalkText)
      .Field("TalkBox", &H::TalkBox)
      .Field("TalkBGList", &H::TalkBGList)
      .Method("ShowInTalk", &H::ShowInTalk)
      .Method("ShowOutTalk", &H::ShowOutTalk)
      .Method("ShowBattleTalk", &H::ShowBattleTalk)
      .Method("HideTalkBox", &H::HideTalkBox)
      .Method("MouseEnter", &H::MouseEnter)
      .Method("MouseExit", &H::MouseExit);
}
