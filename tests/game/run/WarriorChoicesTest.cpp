/*
 * Checks how a run offers, takes, seats and upgrades warrior cards. The tests call the free
 * functions of run_choices and read the outcome from the static tables and seats of BaseData.
 * Order matters: a run starts first, then cards go on offer, and a card can be taken while it is
 * on offer. Owning and seating are separate states, so a card may be owned without a seat.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "RunWorld.h"

namespace {

using namespace run_world;
namespace rc = run_choices;

class WarriorChoicesTest : public RunTest {};

TEST_F(WarriorChoicesTest, CandidatesFollowRoleOwnershipVersionAndOpera) {
  // LEAD-OFF and BAI0003-B get the same arguments, yet LeadCandidates lists just the second: that
  // id passes in spite of the false flag.
  AddWarriorRow("LEAD-OFF", WarrRoleEnum::dpser, GameBaseOpearEnum::baishezhuan, false);
  AddWarriorRow("BAI0003-B", WarrRoleEnum::dpser, GameBaseOpearEnum::baishezhuan, false);
  AddWarriorRow("H-OFF", WarrRoleEnum::helper, GameBaseOpearEnum::none, false);
  AddWarriorRow("H-OTHER", WarrRoleEnum::helper, GameBaseOpearEnum::none);
  BaseData::WarrModelBaseDic.at("H-OTHER")->CanRandOpearNameList = {GameBaseOpearEnum::zhameian};
  StartRun();
  Offer("H1");
  rc::TakeNewWarrior("H1");
  EXPECT_EQ(rc::LeadCandidates(), (std::vector<std::string>{"LEAD-N", "LEAD-Z", "BAI0003-B"}));
  // H1 is gone because it is owned. H-OFF and H-OTHER stay, since this list looks neither at the
  // flag nor at the opera list; NewWarriorCandidates below drops both.
  EXPECT_EQ(rc::SupportCandidates(), (std::vector<std::string>{"H2", "H3", "H4", "T1", "H-OFF", "H-OTHER"}));
  EXPECT_EQ(rc::NewWarriorCandidates(), (std::vector<std::string>{"H2", "H3", "H4", "T1"}));
}

TEST_F(WarriorChoicesTest, OffersAreCopiesThreeDistinctOrAllOfAFew) {
  // The draw is random, so twenty rounds make a repeated card likely to show.
  for (int round = 0; round < 20; ++round) {
    const auto offers = rc::OfferWarriors({"H1", "H2", "H3", "H4", "T1"}, false);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(std::set<std::string>(offers.begin(), offers.end()).size(), 3u);
    // An offer replaces the table of offered cards, and its keys keep the order of the returned
    // ids.
    EXPECT_EQ(BaseData::WarrTmpCardBaseDic.Keys(), offers);
  }
  EXPECT_EQ(rc::OfferWarriors({"H3", "H1"}, false), (std::vector<std::string>{"H3", "H1"}));
  BaseData::WarrTmpCardBaseDic.at("H1")->SkillLevelNum = 4;
  EXPECT_EQ(BaseData::WarrModelBaseDic.at("H1")->SkillLevelNum, 0) << "the table row is untouched";
  EXPECT_TRUE(rc::OfferWarriors({}, false).empty());
  // An empty offer also clears what the previous one left.
  EXPECT_TRUE(BaseData::WarrTmpCardBaseDic.empty());
}

TEST_F(WarriorChoicesTest, TheLeadSetsTheRunAndSupportersTakeTheFirstFreeHelperSeat) {
  StartRun();
  EXPECT_EQ(BaseData::GameDpsWarrInfo->uniqueID, "LEAD-N");
  EXPECT_EQ(BaseData::NowGameBaseOpear, GameBaseOpearEnum::nezhanaohai);
  EXPECT_EQ(BaseData::MidHeartMaxNum, 300);
  // The table holds the time of last use. At clock 0 a last use at -120 counts as 120 elapsed, so
  // a cool-down of 120 is already over.
  EXPECT_EQ(BaseData::WarrCardColdTimeDic.at("LEAD-N"), -120);
  EXPECT_EQ(BaseData::GameHelperWarrInfo1, nullptr);

  // With true the whole list goes on offer instead of a draw of three; all four cards are taken
  // below.
  rc::OfferWarriors({"H1", "H2", "H3", "T1"}, true);
  EXPECT_FALSE(rc::ChooseLead("H1")) << "not a lead";
  for (const char* id : {"H1", "T1", "H3"}) ASSERT_TRUE(rc::TakeSupportWarrior(id));
  EXPECT_FALSE(rc::TakeSupportWarrior("H1")) << "already owned";
  EXPECT_EQ(BaseData::GameHelperWarrInfo1->uniqueID, "H1");
  EXPECT_EQ(BaseData::GameHelperWarrInfo2->uniqueID, "T1");
  EXPECT_EQ(BaseData::GameHelperWarrInfo3->uniqueID, "H3");
  ASSERT_TRUE(rc::TakeSupportWarrior("H2"));
  EXPECT_FALSE(BaseData::CheckWarrInPos("H2")) << "a fourth supporter sits nowhere";
  // The lead plus four supporters make 5: the unseated H2 counts, the refused calls do not.
  EXPECT_EQ(BaseData::GameCardNowNum, 5);
  EXPECT_EQ(BaseData::GetNewCardCountNum, 5);
  EXPECT_FALSE(rc::JoinRun("H4")) << "not on offer";
}

TEST_F(WarriorChoicesTest, TheEditorSeatsOnlyOwnedUnseatedSupportersInFreeSeats) {
  StartRun();
  rc::OfferWarriors({"H1", "T1"}, true);
  ASSERT_TRUE(rc::TakeSupportWarrior("H1"));
  ASSERT_TRUE(rc::TakeSupportWarrior("T1"));
  // Seats here are numbered 1 and 2 for the tank seats and 3 to 5 for helper seats 1 to 3, so T1
  // sits in 4.
  EXPECT_FALSE(rc::SeatWarrior("T1", 1)) << "already seated in helper seat 2";
  ASSERT_TRUE(rc::UnseatWarrior(4));
  EXPECT_FALSE(rc::UnseatWarrior(4));
  EXPECT_FALSE(rc::SeatWarrior("T1", 3)) << "helper seat 1 is taken";
  EXPECT_FALSE(rc::SeatWarrior("LEAD-N", 1)) << "the lead stays the lead";
  EXPECT_FALSE(rc::SeatWarrior("H2", 1)) << "not owned";
  EXPECT_FALSE(rc::SeatWarrior("T1", 6));
  EXPECT_TRUE(rc::SeatWarrior("T1", 2));
  EXPECT_EQ(BaseData::GameTankerWarrInfo2->uniqueID, "T1");
  EXPECT_TRUE(rc::UnseatWarrior(2));
  EXPECT_TRUE(BaseData::WarrHaveCardDic.contains("T1")) << "an unseated card stays owned";
}

TEST_F(WarriorChoicesTest, TheSkillUpgradeRaisesOnlyASeatedCardWithSkills) {
  StartRun();
  Offer("H1");
  rc::TakeNewWarrior("H1");
  Win(4);
  // This index is not the editor's seat number: 0 is the lead, 1 is helper seat 1 and 2 is helper
  // seat 2, which is empty here.
  EXPECT_FALSE(rc::UpgradeSkill(2)) << "free seat";
  EXPECT_FALSE(rc::UpgradeSkill(4));
  EXPECT_FALSE(rc::UpgradeSkill(-1));
  BaseData::GameDpsWarrInfo->WarrSkillTypeList.clear();
  EXPECT_FALSE(rc::UpgradeSkill(0)) << "no skill to raise";
  EXPECT_TRUE(rc::UpgradeSkill(1));
  EXPECT_EQ(BaseData::GameHelperWarrInfo1->SkillLevelNum, 1);
  // The raised card's id goes into the newest history record under upwarr.
  EXPECT_EQ(BaseData::GamePlayerChooseHistoryList.back().at(GamePlayerChooseEnum::upwarr),
            std::vector<std::string>{"H1"});
}

TEST_F(WarriorChoicesTest, AnOperaActivatesOnceAndDressesTheLead) {
  StartRun();
  Win(2);
  Offer("H2");
  // The result names an opera activated by this very take, which is why H3 below yields none
  // although one was activated before.
  EXPECT_EQ(rc::TakeNewWarrior("H2"), kOpera);
  EXPECT_EQ(BaseData::NowGameIsActiveOpear, kOpera);
  EXPECT_EQ(BaseData::GameDpsWarrInfo->SkinModelID, "opera-skin");
  Win(6);
  Offer("H3");
  EXPECT_EQ(rc::TakeNewWarrior("H3"), GameWarrOpearEnum::none);
  EXPECT_TRUE(BaseData::GamePlayerChooseHistoryList.back().at(GamePlayerChooseEnum::activeopera).empty());
}

TEST_F(WarriorChoicesTest, TheNewWarriorReRollIsUsefulOnlyWithMoreThanThreeCandidates) {
  StartRun();
  EXPECT_TRUE(rc::NewWarriorReRollUseful()) << "5 candidates";
  rc::OfferWarriors({"H1", "H2"}, true);
  ASSERT_TRUE(rc::TakeSupportWarrior("H1"));
  ASSERT_TRUE(rc::TakeSupportWarrior("H2"));
  // An offer shows at most three cards, so with 5 - 2 = 3 candidates another draw could bring no
  // other card.
  EXPECT_FALSE(rc::NewWarriorReRollUseful()) << "3 candidates show the same";
}

}  // namespace
