/*
 * Plays the battle scene through its real flow and checks the states, pages, tallies and log lines
 * it leaves behind. Most tests start the battle, seat a lead with PrepareRun, close the guide to
 * bring the monster on, and step until GroudState reaches the wanted value. To reach rare outcomes
 * quickly they write BaseData directly, such as the kill count, the heart or the cheat flag, and
 * the point at which they do so matters because the flow reads these values as it runs.
 */
#include "BattleSceneFixture.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Node.h"
#include "game/battle/actors/ChorusPreControll.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/battle/fly/FlyMonAttackItem.h"
#include "game/battle/fly/FlyWarrAttackItem.h"
#include "game/state/records/MonsterInstInfo.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

using S = GroudGameState;
using VN = GUIManager::VieName;

// The states a run of frames went through, each once, in order.
std::vector<S> Distinct(const std::vector<S>& states) {
  // Drops only neighbouring repeats, so a state entered again later shows up again: A, A, B, A
  // gives A, B, A.
  std::vector<S> out;
  for (S s : states)
    if (out.empty() || out.back() != s) out.push_back(s);
  return out;
}

TEST_F(BattleSceneTest, ShippedSceneHoldsEveryListAndAnchorAndBothTemplatesBuild) {
  StartBattle();
  const BallGroudBaseView& view = *ctl->GroudView;
  const MainTheaterControll& stage = *view.MainTheaterCtl;
  EXPECT_EQ(view.TheaterBgList.size(), 4u);
  EXPECT_GE(view.GuideStepBox.size(), 1u);
  EXPECT_EQ(stage.FlowerSeasonList.size(), 4u);
  EXPECT_EQ(stage.OperaBgList.size(), 4u);
  EXPECT_EQ(stage.MoveType6FormPosList.size(), 8u);
  EXPECT_EQ(stage.MoveType6ToPosList.size(), 8u);
  EXPECT_EQ(stage.MoveType7VPosList.size(), 9u);
  for (const auto& seat :
       {stage.DpsTran, stage.Helper1Tran, stage.Helper2Tran, stage.Helper3Tran, stage.Tank1Tran, stage.Tank2Tran})
    EXPECT_TRUE(seat);
  for (const auto& a : {view.FlyWarrPoemPos, view.FlyMonAttackMidPos, view.FlyMonPoemTargerPos, view.FlyAttackParent,
                        view.FlyMonAttackParent, view.MonsterRightTran, view.WarrTran, view.SeePersonParent})
    EXPECT_TRUE(a);

  for (const char* path : {"Prefabs/MonsterV3/boss_1", "Prefabs/warrior/warriorMapPre"}) {
    engine::Node* n = world->Instantiate(path, nullptr, "probe");
    ASSERT_NE(n, nullptr) << path;
    EXPECT_TRUE(n->GetComponent<MonsterGroudControll>() || n->GetComponent<WarriorGroudControll>()) << path;
    world->Destroy(n);
  }
  // The battle start reset the speed of an earlier run and opened the run-start page.
  EXPECT_EQ(GameTimeController::Instance()->TimeSpeed, 100);
  EXPECT_TRUE(BaseData::_TimeIsPause);
  EXPECT_EQ(BaseData::GroudState, S::TurnStart);
  // The sixteen places are four acts of four: three level rows, then that act's own monster. Ids
  // count up from Mons2000 by place, so place 15 is Mons2015.
  ASSERT_EQ(BaseData::MonsterInstList.size(), 16u);
  EXPECT_EQ(BaseData::MonsterInstList.front()->uniqueID, "Mons2000");
  EXPECT_EQ(BaseData::MonsterInstList.back()->uniqueID, "Mons2015");
  const char* rows[] = {"level1001", "level2001",   "level3001", "Monster1001", "level1001", "level2001",
                        "level3001", "Monster1002", "level1001", "level2001",   "level3001", "Monster1003",
                        "level1001", "level2001",   "level3001", "Monster1004"};
  for (int p = 0; p < 16; ++p)
    EXPECT_EQ(BaseData::MonsterInstList[static_cast<std::size_t>(p)]->BaseMonModelID, rows[p]) << p;
}

TEST_F(BattleSceneTest, SeatingIsRefusedOutsideTheEntryAndTurnStartWithoutALeadSpawnsNothing) {
  StartBattle();
  auto card = BaseData::WarrModelBaseDic.at("ZHA0001-B")->Clone();
  // The state is still TurnStart here, so seating returns null and registers no warrior.
  EXPECT_EQ(ctl->GroudView->MainTheaterCtl->WarrIntoMap(card, 1), nullptr);
  EXPECT_TRUE(BaseData::WarrInstObjectDic.empty());
  // PrepareRun was not called, so there is no lead: the turn start logs that once and leaves the
  // state as it was.
  ctl->TurnStartFn();
  EXPECT_TRUE(BaseData::MonsterObjectDic.empty());
  EXPECT_EQ(BaseData::GroudState, S::TurnStart);
  EXPECT_EQ(log.Count("no lead card"), 1);
  ctl->MonsterIsDead();  // no monster standing: logged, nothing changes
  EXPECT_EQ(BaseData::MonsterKillNum, 0);
  EXPECT_EQ(BaseData::GroudState, S::TurnStart);
}

TEST_F(BattleSceneTest, CardInBoxFillsHelperSlotsOnce) {
  StartBattle();
  PrepareRun("ZHA0001-B");
  EXPECT_EQ(BaseData::GameHelperWarrInfo1, nullptr);  // a lead card fills no supporting slot
  std::vector<std::string> helpers;
  for (const auto& [id, card] : BaseData::WarrModelBaseDic)
    if (card->RoleType == WarrRoleEnum::helper) helpers.push_back(id);
  ASSERT_GE(helpers.size(), 4u);
  // Four helpers go in for three slots, so the fourth must not push out an earlier one.
  for (std::size_t i = 0; i < 4; ++i) {
    BaseData::WarrTmpCardBaseDic.Set(helpers[i], BaseData::WarrModelBaseDic.at(helpers[i])->Clone());
    ctl->CardInBox(helpers[i]);
  }
  ctl->CardInBox(helpers[0]);  // again: no second slot, the first cool-down kept
  EXPECT_EQ(BaseData::GameHelperWarrInfo1->uniqueID, helpers[0]);
  EXPECT_EQ(BaseData::GameHelperWarrInfo2->uniqueID, helpers[1]);
  EXPECT_EQ(BaseData::GameHelperWarrInfo3->uniqueID, helpers[2]);
  EXPECT_FALSE(BaseData::WarrCardColdTimeDic.contains("NOSUCHCARD"));
  // An unknown id is logged and must not end up among the owned cards.
  ctl->CardInBox("NOSUCHCARD");
  EXPECT_EQ(log.Count("in neither card list"), 1);
  EXPECT_FALSE(BaseData::WarrHaveCardDic.contains("NOSUCHCARD"));
}

TEST_F(BattleSceneTest, OneFightRunsThroughTheStatesInOrderToTheKill) {
  StartBattle();
  PrepareRun("ZHA0001-B");
  BaseData::IsCheatAttack = true;  // the lead's first landed hit kills
  CloseGuide();
  // Closing the guide starts the fight at once: the state has changed and the monster stands
  // before another frame runs. StartBattle steps the world without recording, so TurnStart does
  // not appear in states.
  EXPECT_EQ(BaseData::GroudState, S::WarrEnter);
  EXPECT_FALSE(BaseData::MonsterObjectDic.empty());
  // At most 3600 frames, which is 60 seconds of world time.
  ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == S::TurnDone; }, 60 * 60));
  std::vector<S> expected{S::WarrEnter, S::WarrMove,     S::WarriorAttack, S::WarriorDoAttack,
                          S::RemoveObj, S::WarrOutArena, S::TurnDone};
  // Without the flag's skeleton (the generated art not mounted) the walk ends in the frame it starts.
  if (log.Count("entry flag has no animation") == 1) expected.erase(expected.begin() + 1);
  EXPECT_EQ(Distinct(states), expected);
  EXPECT_EQ(BaseData::MonsterKillNum, 1);
  EXPECT_TRUE(BaseData::MonsterObjectDic.empty());
  EXPECT_TRUE(BaseData::WarrInstObjectDic.empty());
  // The strip passes straight on to the win page.
  EXPECT_FALSE(ViewVisible(VN::ChangeOpearPlay));
  EXPECT_TRUE(ViewVisible(VN::WinLoseBox));
  EXPECT_FALSE(ViewVisible(VN::GamePlayStoryView));
  // The lead's damage tally is the sum of its hits.
  int sum = 0;
  // The list and the dictionary are separate tallies that must agree. List entries of 30 and 12
  // for one type, for example, match a single dictionary entry of 42. With an empty dictionary the
  // list must add up to 0.
  for (const auto& [type, damage] : BaseData::WarrThisTurnDamageList) sum += damage;
  EXPECT_EQ(sum, BaseData::WarrThisTurnDamageDic.Count() ? [] {
    int s = 0;
    for (const auto& [t, d] : BaseData::WarrThisTurnDamageDic) s += d;
    return s;
  }() : 0);
}

TEST_F(BattleSceneTest, TheSixteenthKillOpensTheEndStory) {
  StartBattle();
  PrepareRun("ZHA0001-B");
  BaseData::IsCheatAttack = true;
  // Set before CloseGuide, because the kill count also picks the place of the next monster: 15
  // brings on the last one, and its death makes 16.
  BaseData::MonsterKillNum = 15;
  CloseGuide();
  ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == S::TurnDone; }, 60 * 60));
  EXPECT_EQ(BaseData::MonsterKillNum, 16);
  EXPECT_TRUE(ViewVisible(VN::GamePlayStoryView));
  EXPECT_FALSE(ViewVisible(VN::ChangeOpearPlay));
}

TEST_F(BattleSceneTest, AFightLostByHeartDamageEndsOnceWithTheLosePage) {
  StartBattle();
  PrepareRun("ZHA0001-B");
  CloseGuide();
  ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == S::WarriorDoAttack; }, 60 * 10));
  // Two hits reaching 0 in one frame: a big hit and a normal one.
  BaseData::MidHeartNowNum = 5;
  // Taken before the hits because the game over removes the monster from MonsterObjectDic while
  // the later calls still go to it.
  auto& mon = *BaseData::MonsterObjectDic.First()->second;
  mon.MonPoemFlyDone(1, 0);
  mon.MonPoemFlyDone(3, 0);
  mon.MonsterDoAttack(50, 3);
  EXPECT_TRUE(ctl->IsGameOVer);
  EXPECT_EQ(BaseData::GroudState, S::WarrOutArena);
  EXPECT_TRUE(BaseData::_TimeIsPause);
  EXPECT_TRUE(BaseData::MonsterObjectDic.empty());
  // A game over handled twice would log a third pause, so this count shows that the further hits
  // did not end the fight again.
  EXPECT_EQ(log.Count("TimeIsPause"), 2);  // the battle start and the game over, nothing more
  world->Step(kDt);
  EXPECT_TRUE(ViewVisible(VN::WinLoseBox));
  EXPECT_TRUE(ctl->SeePersonTalkItemList.empty());
  EXPECT_EQ(ctl->GroudView->RoundBigBox->LocalEuler(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(ctl->GroudView->FlyAttackParent->ChildCount(), 0);
  EXPECT_EQ(ctl->GroudView->FlyMonAttackParent->ChildCount(), 0);
  // The condition never holds, so all 120 frames run and the result is ignored.
  RunUntil([] { return false; }, 120);  // nothing left calls into the removed monster
  EXPECT_EQ(BaseData::GroudState, S::WarrOutArena);
}

TEST_F(BattleSceneTest, PoemsFlyCharacterByCharacterAndTheBigAttacksFollowTheWholePoem) {
  StartBattle();
  PrepareRun("LIAN0001-D");  // no chorus: every monster hit reaches the heart
  CloseGuide();
  // A huge heart maximum and, below, a huge monster health keep both sides alive long enough for
  // whole poems to be recited.
  BaseData::MidHeartMaxNum = 1000000;
  ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == S::WarriorDoAttack; }, 60 * 10));
  // Filled to the total maximum, so the later check that the heart is below it proves that monster
  // hits landed.
  BaseData::MidHeartNowNum = BaseData::MidHeartTotalMaxNum();
  auto mon = BaseData::MonsterObjectDic.First()->second;
  mon->MonInfo->MonTotalHP = mon->MonInfo->MonNowHP = 100000000;
  bool monsterPoemSeen = false, leadPoemSeen = false;
  // The poem items exist only for a while, so the condition doubles as a probe: it looks for them
  // before every step and remembers a sighting. The run ends once both big attacks are logged,
  // within 7200 frames.
  ASSERT_TRUE(RunUntil(
      [&] {
        if (mon->flyMonPoemAttackItem) monsterPoemSeen = true;
        if (BaseData::GameDpsWarrInst && BaseData::GameDpsWarrInst->flyWarrPoemItem) leadPoemSeen = true;
        return log.Count("mon IsAttack") >= 1 && log.Count("PoemIsAttack") >= 1;
      },
      60 * 120));
  EXPECT_TRUE(monsterPoemSeen);
  EXPECT_TRUE(leadPoemSeen);
  EXPECT_GT(BaseData::WarrThisTurnDamageDic.at(DamageTypeEnum::Singer), 0);
  EXPECT_GT(BaseData::WarrThisTurnDamageDic.at(DamageTypeEnum::BigDamage), 0);
  EXPECT_TRUE(BaseData::MonsterThisTurnDamageDic.contains(DamageTypeEnum::BigDamage));
  EXPECT_LT(BaseData::MidHeartNowNum, BaseData::MidHeartTotalMaxNum());
  // Killed with characters in flight: nothing calls back into it afterwards (ASan watches).
  BaseData::IsCheatAttack = true;
  // The cheat is switched on in mid-fight, so the next landed hit of the lead kills the monster
  // while characters may still be flying.
  ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == S::TurnDone; }, 60 * 60));
}

}  // namespace

namespace {

TEST_F(BattleSceneTest, AMissingMonsterRowStopsTheBattleStartBeforeTheRunStartChoice) {
  // A player's own copy of the monster table without the last act's monster.
  std::ifstream in(std::filesystem::path(OPERA_SOURCE_DIR) / "assets/JSON/cn/RoundMonster3.json");
  nlohmann::json rows = nlohmann::json::parse(in);
  // A row without a uniqueID reads as an empty string and is kept.
  rows.erase(std::remove_if(rows.begin(), rows.end(),
                            [](const nlohmann::json& r) { return r.value("uniqueID", "") == "Monster1004"; }),
             rows.end());
  std::filesystem::create_directories(user.path() / "JSON/cn");
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // StartBattle reads the tables.
  std::ofstream(user.path() / "JSON/cn/RoundMonster3.json") << rows.dump();
  StartBattle();
  EXPECT_EQ(log.Count("no row \"Monster1004\" for place 15"), 1);
  // One missing row, even at the last place, leaves the whole list empty rather than fifteen
  // monsters long.
  EXPECT_TRUE(BaseData::MonsterInstList.empty());
  EXPECT_FALSE(ViewVisible(GUIManager::VieName::FirstWarrChooseView));
  // The way home still works.
  ctl->BackHome();
  EXPECT_NO_THROW(world->Step(kDt));
}

TEST_F(BattleSceneTest, NoMonsterPastTheSixteenthPlace) {
  StartBattle();
  PrepareRun("LIAN0001-D");
  // Places run from 0 to 15, so sixteen kills ask for place 16. TurnStartFn and ContineGetNewMon
  // each log the miss once, which gives the count of 2 below.
  BaseData::MonsterKillNum = 16;
  ctl->TurnStartFn();
  EXPECT_TRUE(BaseData::MonsterObjectDic.empty());
  EXPECT_EQ(BaseData::GroudState, GroudGameState::TurnStart);
  ctl->ContineGetNewMon();
  EXPECT_EQ(log.Count("no monster at place 16"), 2);
}

}  // namespace
