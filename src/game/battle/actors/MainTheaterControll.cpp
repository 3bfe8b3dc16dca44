/*
 * Runs the stage of a fight: it seats warriors, plays the entry flag, and brings chorus members on
 * and off. Seating goes through the battle controller, which builds the warrior, and this code
 * then places, scales and starts it. When the flag animation ends, or can't play, control returns
 * to the controller through WarrEndMove. Chorus members are created one at a time and registered
 * in BaseData::ChorusPreDic, which also serves to clear them at the end. A small audience talk
 * item at the bottom fades itself out and then removes itself from the controller's list.
 */
#include "game/battle/actors/MainTheaterControll.h"

#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/actors/ChorusPreControll.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/state/BaseData.h"
#include "game/state/GameTimeController.h"
#include "game/state/records/GameNeEquieItem.h"
#include "game/state/records/WarrBaseInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

// Without a clock the time reads 0, so callers need no null check of their own.
int NowTime() {
  const GameTimeController* clock = GameTimeController::Instance();
  return clock ? clock->NowTime : 0;
}

// The lead's backdrop by card id; -1 keeps the earlier one.
int BackdropIndex(const std::string& cardId) {
  if (cardId == "NE0001-N") return 0;
  if (cardId == "BAI0003-B") return 1;
  if (cardId == "ZHA0001-B") return 2;
  if (cardId == "LIAN0001-D") return 3;
  return -1;
}

// An empty skill list counts as 0, which SetChorusInGame turns into no plain members.
int FirstNumber(const std::vector<int>& numbers) { return numbers.empty() ? 0 : numbers[0]; }

}  // namespace

// Looks the controller up on first need and keeps it in GroudCtl. The result can still be null, so
// callers must test it.
BallGroudBaseControll* MainTheaterControll::Controller() {
  if (!GroudCtl)
    if (engine::Node* main = GetWorld().Find("MainControll")) GroudCtl = main->GetComponent<BallGroudBaseControll>();
  return GroudCtl.Get();
}

// Seat numbers don't follow the field names in order: the third helper is seat 6, after the two
// tanks. Any other number gives an empty handle.
MainTheaterControll::NodeRef MainTheaterControll::SeatAnchor(int PosID) const {
  switch (PosID) {
    case 1: return DpsTran;
    case 2: return Helper1Tran;
    case 3: return Helper2Tran;
    case 4: return Tank1Tran;
    case 5: return Tank2Tran;
    case 6: return Helper3Tran;
    default: return {};
  }
}

// Returns null when nobody was seated; outside the WarrEnter and WarrMove states that happens
// without a log line. Placement and scaling come before WarrBornDone and WarrCheck, so these two
// run on a warrior that already stands in its seat.
WarriorGroudControll* MainTheaterControll::WarrIntoMap(const std::shared_ptr<WarrBaseInfo>& card, int PosID) {
  if (BaseData::GroudState != GroudGameState::WarrEnter && BaseData::GroudState != GroudGameState::WarrMove)
    return nullptr;
  if (!card) {
    engine::Log::Error("WarrIntoMap: no card; nobody is seated");
    return nullptr;
  }
  BallGroudBaseControll* ctl = Controller();
  if (!ctl) {
    engine::Log::Error("WarrIntoMap: no \"MainControll\" with the battle controller");
    return nullptr;
  }
  engine::Log::Info(card->WarrName + "WarrIntoMap角色进场");
  WarriorGroudControll* warr = ctl->BornWarrToMap(card);
  if (!warr) return nullptr;
  // The entry time is stamped only once the warrior exists, so a failed birth leaves the card's
  // entry untouched.
  BaseData::WarrCardColdTimeDic.Set(card->uniqueID, NowTime());
  // A seat outside 1 to 6 skips the re-parenting, but the scaling and start calls below still run.
  if (PosID >= 1 && PosID <= 6) {
    NodeRef anchor = SeatAnchor(PosID);
    if (anchor) warr->GetNode().SetParent(anchor.Get(), false);
    else
      engine::Log::Warningf("WarrIntoMap: seat {} has no anchor in the scene; the warrior stays where it was made",
                            PosID);
  }
  // Only seat 1, the lead's, changes the backdrop. An index past the end of OperaBgList keeps the
  // current one and logs a warning, while -1 keeps it silently.
  if (PosID == 1 && OpearMidBg) {
    const int i = BackdropIndex(card->uniqueID);
    if (i >= 0 && i < static_cast<int>(OperaBgList.size()))
      OpearMidBg->sprite = OperaBgList[static_cast<std::size_t>(i)];
    else if (i >= 0)
      engine::Log::Warningf("OperaBgList holds {} backdrops; entry {} is not shown", OperaBgList.size(), i);
  }
  engine::Node& node = warr->GetNode();
  // Set after the re-parenting, so the zero is relative to the seat anchor. The scale branches
  // below may replace it with a downward offset.
  node.SetLocalPosition({0, 0, 0});
  // One model scale for every warrior of a fight, by the helper seats filled.
  if (!BaseData::GameHelperWarrInfo1) {
    // The first helper decides this branch alone: with GameHelperWarrInfo1 empty the largest scale
    // applies, even if the second helper is set.
    warr->SetModelScale(0.11f);
    node.SetLocalPosition({0, -0.4f, 0});
  } else if (BaseData::GameHelperWarrInfo2) {
    warr->SetModelScale(0.055f);
  } else {
    // One helper only: the scale and the drop of 0.2 lie between the largest model (0.11, drop
    // 0.4) and the smallest (0.055, no drop).
    warr->SetModelScale(0.082f);
    node.SetLocalPosition({0, -0.2f, 0});
  }
  if (warr->WarrInfo) warr->WarrInfo->WarrMoveState = GroudWarrMoveState::MoveDone;
  warr->WarrBornDone();
  warr->WarrCheck();
  return warr;
}

// Every path through here ends in OnAnimationComplete, at once or when the clip finishes, because
// the walk waits for it.
void MainTheaterControll::PlayInflag() {
  Controller();
  if (!InFlagSkeleton) {
    engine::Log::Warning("PlayInflag: no entry flag; the walk ends at once");
    OnAnimationComplete(nullptr);
    return;
  }
  InFlagSkeleton->GetNode().SetActive(true);
  PlayAnimationWithCallback("animation", false, 0.5f, [this](engine::TrackEntry* e) { OnAnimationComplete(e); });
}

// The callback gets the finished track entry, or null when no animation could be started, so it
// must accept both. With no skeleton at all it is not called; PlayInflag handles that case
// beforehand.
void MainTheaterControll::PlayAnimationWithCallback(const std::string& animationName, bool loop, float timeScale,
                                                    std::function<void(engine::TrackEntry*)> callback) {
  if (!InFlagSkeleton) return;
  std::shared_ptr<engine::TrackEntry> entry;
  // The skeleton is initialised here if it isn't yet valid and has a data path. An exception from
  // loading or from an unknown animation is logged and leaves entry empty, which leads to the
  // fallback below.
  if (InFlagSkeleton->IsValid() || !InFlagSkeleton->skeletonDataPath.empty()) {
    try {
      if (!InFlagSkeleton->IsValid()) InFlagSkeleton->Initialize();
      entry = InFlagSkeleton->SetAnimation(0, animationName, loop);
    } catch (const std::exception& e) {
      engine::Log::Warningf("entry flag: {}", e.what());
    }
  }
  if (!entry) {
    // No flag animation: the walk would never end; end it now.
    engine::Log::Warningf("entry flag has no animation \"{}\"; the walk ends at once", animationName);
    if (callback) callback(nullptr);
    return;
  }
  // The time scale multiplies playback speed: at the 0.5 passed by PlayInflag, a two-second clip
  // lasts four seconds.
  entry->timeScale = timeScale;
  if (callback) {
    // The callback may hold a raw pointer to this stage, as PlayInflag's does. The handle is
    // tested first, so a completion that arrives after the stage is gone does nothing.
    engine::Handle<MainTheaterControll> self(this);
    entry->Complete = [self, callback](engine::TrackEntry& e) {
      if (self) callback(&e);
    };
  }
}

// Accepts a null entry, which means the walk ended without an animation. The flag is hidden before
// the controller is told to go on.
void MainTheaterControll::OnAnimationComplete(engine::TrackEntry* entry) {
  engine::Log::Info(std::string("动画播放完成: ") + (entry ? entry->animationName : std::string("未知动画")));
  if (InFlagSkeleton) InFlagSkeleton->GetNode().SetActive(false);
  if (BallGroudBaseControll* ctl = Controller()) ctl->WarrEndMove();
  else engine::Log::Error("OnAnimationComplete: no \"MainControll\" with the battle controller");
}

void MainTheaterControll::OnAnimationCompleteNoParam() { engine::Log::Info("动画播放完成！"); }

// The chorus is set up whichever opera is being played; the opening debuff below it belongs to a
// single one, and the early returns skip only that part.
void MainTheaterControll::InitBattleStart() {
  if (BaseData::CheckWarrInPos(BaseData::ChorusWarrID)) SetChorusInGame();
  if (BaseData::NowGameBaseOpear != GameBaseOpearEnum::nezhanaohai) return;
  if (!BaseData::GameNeEquieItemDic.contains(BaseData::NeZhaNowBigAttack)) {
    engine::Log::Errorf("InitBattleStart: equipment \"{}\" has no row; no opening debuff", BaseData::NeZhaNowBigAttack);
    return;
  }
  // The emptiness test must come before First(), whose result is dereferenced directly. Only the
  // first monster in the dictionary receives the debuff.
  if (auto debuff = BaseData::NezhaEquipOpeningDebuff(); debuff && !BaseData::MonsterObjectDic.empty()) {
    const auto& mon = BaseData::MonsterObjectDic.First()->second;
    if (mon) mon->AddBadBuff(debuff->first, debuff->second, {0});
  }
}

// Builds the line-up in a fixed order, plain members first and then the coloured kinds. Assigning
// an empty dictionary only forgets earlier members; destroying their nodes is done by
// SetChorusOutGame.
void MainTheaterControll::SetChorusInGame() {
  ChorusBaseSortID = 0;
  BaseData::ChorusPreDic = {};
  const CardRef* chorus = BaseData::WarrCardBaseDic.Find(BaseData::ChorusWarrID);
  int plain = 0;
  if (!chorus || !*chorus || (*chorus)->WarrSkillTypeList.empty())
    engine::Log::Warningf("SetChorusInGame: the chorus card \"{}\" has no row or no skill; no plain members",
                          BaseData::ChorusWarrID);
  else plain = FirstNumber((*chorus)->GetSkillNum((*chorus)->WarrSkillTypeList[0], 0));
  for (int i = 0; i < plain; ++i) ChorusOneIn(0);
  using S = WarriorSkillEnum;
  // The order is significant: position k becomes member kind k + 1, matching the constants in
  // ChorusPreControll. ChorusBackClear at position 2 therefore creates kind 3, kPurple. Inserting
  // or swapping an entry changes the figures.
  const S kinds[] = {S::ChorusBackAddAttack, S::ChorusBackBoom, S::ChorusBackClear, S::ChorusBackAgain,
                     S::ChorusBackHeal};
  for (int k = 0; k < 5; ++k) {
    const int n = BaseData::ChorusBackMembers(kinds[k]);
    for (int i = 0; i < n; ++i) ChorusOneIn(k + 1);
  }
}

// Creates, places, registers and starts one member. Two counters are in play: ChorusBaseSortID
// restarts with each line-up and names the node, while WarriorChorusTotalSortID is not reset here
// and forms the dictionary key. If four members were made before a new line-up, with the total
// starting at 0, the next node is "chorus-0" but its key is "chorus-4".
void MainTheaterControll::ChorusOneIn(int chorustype) {
  engine::Log::Infof("ChorusOneIn{}", chorustype);
  if (ChorusPre.Empty()) return;
  engine::Node* node = ChorusPre.Instantiate(ChorusParentTran.Get(), "chorus-" + std::to_string(ChorusBaseSortID));
  ChorusPreControll* member = node ? node->GetComponent<ChorusPreControll>() : nullptr;
  if (!member) {
    engine::Log::Errorf("ChorusOneIn: the chorus template \"{}\" did not build a member", ChorusPre.path);
    // A node built without the member component would otherwise stay on the stage with no
    // dictionary entry to clear it by.
    if (node) GetWorld().Destroy(node);
    return;
  }
  // The start point is random within the rectangle spanned by the two anchors. A missing anchor
  // counts as the origin, so with both missing the member starts at 0, 0.
  const engine::Vec3 a = ChorusFromPos ? ChorusFromPos->WorldPosition() : engine::Vec3{};
  const engine::Vec3 b = ChorusToPos ? ChorusToPos->WorldPosition() : engine::Vec3{};
  const float x = engine::Random::Range(a.x, b.x);
  const float y = engine::Random::Range(a.y, b.y);
  node->SetWorldPosition({x, y, 0});
  // The entry, the stage link and both ids are in place before InitChorusPre, so the member can
  // rely on them while it sets up.
  BaseData::ChorusPreDic.Set(ChorusPreControll::DicKey(BaseData::WarriorChorusTotalSortID), member);
  member->MainTheaterCtl = this;
  member->ChorusSortID = ChorusBaseSortID;
  member->ChorusTotalSortID = BaseData::WarriorChorusTotalSortID;
  member->InitChorusPre(chorustype);
  // The counters advance only after a member was made, so a failed creation uses up no number.
  ChorusBaseSortID += 1;
  BaseData::WarriorChorusTotalSortID += 1;
}

// Goes from the last entry to the first and skips empty handles, since a member may already be
// gone. The dictionary is emptied once the nodes have been handed over for destruction.
void MainTheaterControll::SetChorusOutGame() {
  const auto members = BaseData::ChorusPreDic.Values();
  for (auto it = members.rbegin(); it != members.rend(); ++it)
    if (*it) GetWorld().Destroy(&(*it)->GetNode());
  BaseData::ChorusPreDic = {};
}

// All flowers are hidden before the index is checked, so a bad index or an unset entry leaves none
// showing.
void MainTheaterControll::ShowSeasonFlower(int index) {
  for (const auto& f : FlowerSeasonList)
    if (f) f->GetNode().SetActive(false);
  // The sign is tested before the cast to an unsigned index, where -1 would turn into a huge
  // number.
  if (index < 0 || index >= static_cast<int>(FlowerSeasonList.size()) ||
      !FlowerSeasonList[static_cast<std::size_t>(index)]) {
    engine::Log::Warningf("FlowerSeasonList holds {} flowers; entry {} is not shown", FlowerSeasonList.size(), index);
    return;
  }
  FlowerSeasonList[static_cast<std::size_t>(index)]->GetNode().SetActive(true);
}

// The quoted names are the keys the binder registers, separate from the C++ identifiers: renaming
// a member in code doesn't change its key, and changing a key affects whatever refers to it by
// name.
void MainTheaterControll::Bind(engine::Binder<MainTheaterControll>& b) {
  using M = MainTheaterControll;
  b.Field("GroudCtl", &M::GroudCtl)
      .Field("InFlagSkeleton", &M::InFlagSkeleton)
      .Field("DpsTran", &M::DpsTran)
      .Field("Helper1Tran", &M::Helper1Tran)
      .Field("Helper2Tran", &M::Helper2Tran)
      .Field("Helper3Tran", &M::Helper3Tran)
      .Field("Tank1Tran", &M::Tank1Tran)
      .Field("Tank2Tran", &M::Tank2Tran)
      .Field("FlowerSeasonList", &M::FlowerSeasonList)
      .Field("MidGroudBG", &M::MidGroudBG)
      .Field("OpearMidBg", &M::OpearMidBg)
      .Field("OperaBgList", &M::OperaBgList, engine::ResourceKind::Sprite)
      .Field("ChorusPre", &M::ChorusPre)
      .Field("ChorusParentTran", &M::ChorusParentTran)
      .Field("ChorusFromPos", &M::ChorusFromPos)
      .Field("ChorusToPos", &M::ChorusToPos)
      .Field("Type4EllipseCenter1", &M::Type4EllipseCenter1)
      .Field("Type4EllipseCenter2", &M::Type4EllipseCenter2)
      .Field("MoveType6FormPosList", &M::MoveType6FormPosList)
      .Field("MoveType6ToPosList", &M::MoveType6ToPosList)
      .Field("MoveType7VPosList", &M::MoveType7VPosList)
      .Field("MoveType9HalfCircleCenter", &M::MoveType9HalfCircleCenter)
      .Field("MoveType10MidCenter", &M::MoveType10MidCenter)
      .Method("PlayInflag", &M::PlayInflag)
      .Method("InitBattleStart", &M::InitBattleStart)
      .Method("SetChorusOutGame", &M::SetChorusOutGame)
      .Method("OnAnimationCompleteNoParam", &M::OnAnimationCompleteNoParam)
      .Method("ChorusOneIn", &M::ChorusOneIn);
}

// ---------------------------------------------------------------- audience

void SeePersonTalkItem::InitPersonTalk() { FadeOut(); }

// Both fades start at time 0 and run side by side. The closing callback sits at fadeDuration
// regardless of the sprites, so an item with neither sprite is still removed on time.
void SeePersonTalkItem::FadeOut() {
  auto& tweens = engine::TweenManager::Of(GetWorld());
  auto seq = tweens.NewSequence(this);
  if (bgSprite) seq->Insert(0, tweens.FadeTo(bgSprite.Get(), 0, fadeDuration));
  if (talkSprite) seq->Insert(0, tweens.FadeTo(talkSprite.Get(), 0, fadeDuration));
  seq->InsertCallback(fadeDuration, [this] { DoneTalk(); });
}

// Leaves the controller's list before the node is destroyed, so the list doesn't keep a handle to
// a dead item. Without a controller only the node is destroyed.
void SeePersonTalkItem::DoneTalk() {
  if (GroudCtl) {
    auto& list = GroudCtl->SeePersonTalkItemList;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->Get() == this) {
        // Erasing invalidates the iterator, so the loop has to stop right here.
        list.erase(it);
        break;
      }
  }
  GetWorld().Destroy(&GetNode());
}

void SeePersonTalkItem::Bind(engine::Binder<SeePersonTalkItem>& b) {
  b.Field("bgSprite", &SeePersonTalkItem::bgSprite)
      .Field("talkSprite", &SeePersonTalkItem::talkSprite)
      .Field("fadeDuration", &SeePersonTalkItem::fadeDuration)
      .Field("GroudCtl", &SeePersonTalkItem::GroudCtl)
      .Method("InitPersonTalk", &SeePersonTalkItem::InitPersonTalk)
      .Method("FadeOut", &SeePersonTalkItem::FadeOut)
      .Method("DoneTalk", &SeePersonTalkItem::DoneTalk);
}
