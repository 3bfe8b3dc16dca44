/*
 * Checks which parts of the static BaseData state each of its two resets touches. SetBaseData
 * begins a new run: it puts the per-run fields back to their start values and keeps the choices
 * that outlast a run. TurnSetBaseData clears the tallies of a fight and lets the run go on. Each
 * test calls PlayARun first, because a reset checked on untouched state would pass without doing
 * anything. A field added to BaseData therefore needs a changed value in PlayARun as well as a
 * check after the reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/state/BaseData.h"
#include "game/state/records/GameCoreEffectInst.h"
#include "game/state/records/WarrBaseInfo.h"
#include "support/StateFixture.h"

namespace {

class BaseDataResetTest : public StateTest {
 protected:
  // Leaves the state as a played, lost run would: every per-run field moved off its start value and
  // the lasting choices made.
  void PlayARun() {
    // This first group outlasts a run, and SecondRunKeepsTheLastingChoicesAndTea expects the same
    // values back after the reset.
    BaseData::ChooseGameDifficulty = 7;
    BaseData::BaoNowChorusType = WarriorSkillEnum::BaoChorus3Tail;
    BaseData::IsLoopPlaySong = true;
    BaseData::GameGold = 321;
    BaseData::CapableActiveDic.Set(CapableItemEnum::TicketUP, 2);
    // An entry with value 0 is still an entry: the reset must not drop it as if it were unset,
    // which the size check of 2 would notice.
    BaseData::CapableActiveDic.Set(CapableItemEnum::UPCoreHP, 0);

    // From here on the values belong to one run, and each differs from its start value so that a
    // forgotten reset shows.
    BaseData::GameTicketNowNum = 88;
    BaseData::GameTicketMaxNum = 5;
    BaseData::MonsterKillNum = 9;
    BaseData::GameCardNowNum = 4;
    BaseData::GameCardMaxNum = 3;
    BaseData::GameEneryNowNum = 6;
    BaseData::TurnReRollCoreNum = 0;
    BaseData::TurnReRollMonsterNum = 0;
    // Each counter sits a little past its own base: 1012 over 1000, 2016 over 2000, 4033 over 4000
    // and 3003 over 3000. A reset that swapped two bases would be noticed.
    BaseData::WarriorSortID = 1012;
    BaseData::MonsterSortID = 2016;
    BaseData::WarriorChorusTotalSortID = 4033;
    BaseData::WarriorRandCardSortID = 3003;
    BaseData::GroudState = GroudGameState::WarriorAttack;
    BaseData::IsPlaySong = true;
    BaseData::NowPlaySongName = 3;
    BaseData::ChorusDefenceChangeNum = 40;
    BaseData::GetNewCardCountNum = 2;
    BaseData::UPCardCountNum = 1;
    BaseData::NeZhaNowBigAttack = "Ne4";
    BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::zhameian;
    BaseData::NowGameBaseOpear = GameBaseOpearEnum::zhameian;
    BaseData::IsStartUp = true;  // the fight ended inside its start-up window

    // TeamSlots hands out pointers to the slots themselves, so writing through them fills the real
    // team.
    for (CardRef* slot : BaseData::TeamSlots()) *slot = std::make_shared<WarrBaseInfo>();
    auto card = std::make_shared<WarrBaseInfo>();
    // One card is shared by two dictionaries, and the reset has to empty both.
    BaseData::WarrHaveCardDic.Set("c", card);
    BaseData::WarrCardBaseDic.Set("c", card);
    BaseData::WarrTmpCardBaseDic.Set("t", std::make_shared<WarrBaseInfo>());
    BaseData::WarrCardColdTimeDic.Set("c", -300);
    BaseData::GameCoreHaveDic[CoreEffectEnum::UPCoreHP1].push_back(std::make_shared<GameCoreEffectInst>());
    // Two seats instead of four, so the reset has to restore the length of the list as well as
    // free the seats.
    BaseData::SetGameCoreList = {CoreEffectEnum::UPCoreHP1, CoreEffectEnum::none};
    BaseData::GamePlayerChooseHistoryList.emplace_back();
    // Everything is unlocked here; a new run goes back to only the first entry of each list.
    BaseData::NeUnlockList = std::vector<bool>(9, true);
    BaseData::BaoUnlockList = std::vector<bool>(10, true);
  }
};

TEST_F(BaseDataResetTest, SecondRunKeepsTheLastingChoicesAndTea) {
  PlayARun();
  BaseData::SetBaseData();
  EXPECT_EQ(BaseData::ChooseGameDifficulty, 7);
  EXPECT_EQ(BaseData::BaoNowChorusType, WarriorSkillEnum::BaoChorus3Tail);
  EXPECT_TRUE(BaseData::IsLoopPlaySong);
  EXPECT_EQ(BaseData::GameGold, 321);
  // The size is asserted first: it rules out extra entries, and an emptied dictionary stops the
  // test before at() looks for a missing key.
  ASSERT_EQ(BaseData::CapableActiveDic.size(), 2u);
  EXPECT_EQ(BaseData::CapableActiveDic.at(CapableItemEnum::TicketUP), 2);
  EXPECT_EQ(BaseData::CapableActiveDic.at(CapableItemEnum::UPCoreHP), 0);
}

TEST_F(BaseDataResetTest, SecondRunStartsTheRunFromScratch) {
  PlayARun();
  BaseData::SetBaseData();
  EXPECT_EQ(BaseData::GameTicketNowNum, 0);
  EXPECT_EQ(BaseData::GameTicketMaxNum, 9999);
  EXPECT_EQ(BaseData::MonsterKillNum, 0);
  EXPECT_EQ(BaseData::GameCardNowNum, 0);
  EXPECT_EQ(BaseData::GameCardMaxNum, 10);
  EXPECT_EQ(BaseData::GameEneryNowNum, 0);
  EXPECT_EQ(BaseData::TurnReRollCoreNum, 5);
  EXPECT_EQ(BaseData::TurnReRollMonsterNum, 1);
  EXPECT_EQ(BaseData::WarriorSortID, 1000);
  EXPECT_EQ(BaseData::MonsterSortID, 2000);
  EXPECT_EQ(BaseData::WarriorRandCardSortID, 3000);
  EXPECT_EQ(BaseData::WarriorChorusTotalSortID, 4000);
  EXPECT_EQ(BaseData::GroudState, GroudGameState::TurnStart);
  EXPECT_FALSE(BaseData::IsPlaySong);
  EXPECT_EQ(BaseData::NowPlaySongName, 0);
  EXPECT_EQ(BaseData::ChorusDefenceChangeNum, 0);
  EXPECT_EQ(BaseData::GetNewCardCountNum, 0);
  EXPECT_EQ(BaseData::UPCardCountNum, 0);
  EXPECT_EQ(BaseData::NeZhaNowBigAttack, "Ne1");
  EXPECT_EQ(BaseData::NowGameIsActiveOpear, GameWarrOpearEnum::none);
  EXPECT_EQ(BaseData::NowGameBaseOpear, GameBaseOpearEnum::none);
  EXPECT_TRUE(BaseData::GameCoreHaveDic.empty());
  EXPECT_TRUE(BaseData::WarrHaveCardDic.empty());
  EXPECT_TRUE(BaseData::WarrCardBaseDic.empty());
  EXPECT_TRUE(BaseData::WarrTmpCardBaseDic.empty());
  EXPECT_TRUE(BaseData::WarrCardColdTimeDic.empty());
  EXPECT_TRUE(BaseData::GamePlayerChooseHistoryList.empty());
  std::vector<bool> ne(9, false), bao(10, false);
  // The first entry of both lists is unlocked from the start, and the comparisons below also fix
  // their lengths at 9 and 10.
  ne[0] = bao[0] = true;
  EXPECT_EQ(BaseData::NeUnlockList, ne);
  EXPECT_EQ(BaseData::BaoUnlockList, bao);
}

TEST_F(BaseDataResetTest, EveryTeamSlotIsEmptyAndTheFourCoreSeatsAreFree) {
  PlayARun();
  BaseData::SetBaseData();
  // Compares the slot's content, not the pointer to the slot: each must hold no card at all, and
  // not a blank one.
  for (CardRef* slot : BaseData::TeamSlots()) EXPECT_EQ(*slot, nullptr);
  EXPECT_EQ(BaseData::SetGameCoreList, std::vector<CoreEffectEnum>(4, CoreEffectEnum::none));
}

TEST_F(BaseDataResetTest, StartUpWindowOfTheLastFightDoesNotCarryIntoTheNextRun) {
  // PlayARun leaves IsStartUp set, as when a fight ends inside that window, so it is the reset
  // that must clear it.
  PlayARun();
  BaseData::SetBaseData();
  EXPECT_FALSE(BaseData::IsStartUp);
}

TEST_F(BaseDataResetTest, FightResetRenewsTheTalliesOnly) {
  PlayARun();
  // PlayARun leaves the tallies alone, so they are filled here. Damage is kept twice for each
  // side, as a dictionary by type and as a list of hits, and a reset that missed one would leave
  // the two disagreeing.
  BaseData::ChorusBackNum = 4;
  BaseData::WarrThisTurnDamageDic.Set(DamageTypeEnum::Singer, 10);
  BaseData::WarrThisTurnDamageList.emplace_back(DamageTypeEnum::Singer, 10);
  BaseData::MonsterThisTurnDamageDic.Set(DamageTypeEnum::BigDamage, 30);
  BaseData::MonsterThisTurnDamageList.emplace_back(DamageTypeEnum::BigDamage, 30);
  BaseData::TurnSetBaseData();
  EXPECT_EQ(BaseData::ChorusBackNum, 0);
  EXPECT_TRUE(BaseData::WarrThisTurnDamageDic.empty());
  EXPECT_TRUE(BaseData::WarrThisTurnDamageList.empty());
  EXPECT_TRUE(BaseData::MonsterThisTurnDamageDic.empty());
  EXPECT_TRUE(BaseData::MonsterThisTurnDamageList.empty());
  // Won fights and tickets keep the values from PlayARun, 9 and 88; a fight reset that went as far
  // as SetBaseData would turn both into 0.
  EXPECT_EQ(BaseData::MonsterKillNum, 9) << "the run goes on";
  EXPECT_EQ(BaseData::GameTicketNowNum, 88);
}

}  // namespace
