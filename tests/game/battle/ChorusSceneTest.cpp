/*
 * Plays fights through the battle scene frame by frame and checks the chorus members, their
 * move-line markers and the core icons on the display. StartFight brings the scene to the
 * WarriorDoAttack state and fetches the display. Tests then read or edit the static BaseData state
 * and let RunUntil step the scene until a condition holds. Members, Markers and PoolSum look at
 * the live state on each call, so values to be compared across frames have to be saved first.
 */
#include "BattleSceneFixture.h"

#include <gmock/gmock.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/ui/UiText.h"
#include "game/battle/actors/ChorusPreControll.h"
#include "game/battle/actors/MonsterGroudControll.h"
#include "game/battle/hud/CoreIconItem.h"
#include "game/battle/hud/GameBaseUIView.h"
#include "game/battle/hud/WarrOneInfoItem.h"
#include "game/state/records/GameCoreEffectBaseItem.h"
#include "game/state/records/MonsterInstInfo.h"

namespace {

using S = GroudGameState;

// The chorus and the display through the shipped battle scene, one fight at a time.
class ChorusScene : public BattleSceneTest {
 protected:
  // Picks the formation after PrepareRun and before the frames that lead up to the fight, so the
  // members are already lined up by it when the state turns to WarriorDoAttack. It returns void
  // because gtest's ASSERT macros need that.
  void StartFight(WarriorSkillEnum formation = WarriorSkillEnum::BaoChorus1Line) {
    StartBattle();
    PrepareRun("ZHA0001-B");
    BaseData::BaoNowChorusType = formation;
    CloseGuide();
    ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == S::WarriorDoAttack; }, 60 * 20));
    ui = ctl->GroudView->BaseUIView.Get();
    ASSERT_NE(ui, nullptr);
  }
  // Keeps the dictionary's order and skips empty handles, so index 1 is the member in the second
  // slot. The pointers are borrowed: call again after a member has left.
  std::vector<ChorusPreControll*> Members() const {
    std::vector<ChorusPreControll*> out;
    for (const auto& [key, m] : BaseData::ChorusPreDic)
      if (m) out.push_back(m.Get());
    return out;
  }
  // Adds each name comparison as 0 or 1. Only nodes at the root of the world are looked at, so a
  // marker placed under another node would not be counted.
  int Markers() const {
    int n = 0;
    for (engine::Node* root : world->RootNodes()) n += root->Name() == ChorusPreControll::kMoveLineMarkerName;
    return n;
  }
  // A member that has left the dictionary adds nothing, so the sum falls both when a pool shrinks
  // and when a member goes. Six fresh members of 70 give 420.
  int PoolSum() const {
    int sum = 0;
    for (auto* m : Members()) sum += m->ChorusHPNum;
    return sum;
  }

  // Owned by the scene; null until StartFight has found the display.
  GameBaseUIView* ui = nullptr;
};

TEST_F(ChorusScene, TheChorusLeadFieldsThreePlainAndThreeGreenMembers) {
  StartFight();
  const auto members = Members();
  // Stops here on a wrong count, because the loop below indexes members 0 to 5.
  ASSERT_EQ(members.size(), 6u);
  EXPECT_THAT(BaseData::ChorusPreDic.Keys(), ::testing::ElementsAre("chorus-4000", "chorus-4001", "chorus-4002",
                                                                    "chorus-4003", "chorus-4004", "chorus-4005"));
  for (int i = 0; i < 6; ++i) {
    const ChorusPreControll& m = *members[static_cast<std::size_t>(i)];
    EXPECT_EQ(m.ChorusSortID, i);
    EXPECT_EQ(m.ChorusHPNum, 70);
    ASSERT_TRUE(m.skeleton);
    // Kind 0 keeps the template's figure; kind 1 wears the green one.
    EXPECT_EQ(m.skeleton->skeletonDataPath == m.greenSkeleton, i >= 3) << i;
  }
  // The lead's rows show the chorus once the display refreshes.
  ASSERT_TRUE(RunUntil([&] { return ui->WarrOneInfoDic.ContainsKey(WarrOneInfoTypeEnum::ChorusNum); }, 60 * 5));
  const WarrOneInfoItem* row = ui->WarrOneInfoDic.at(WarrOneInfoTypeEnum::ChorusNum).Get();
  ASSERT_NE(row, nullptr);
  // Only the end of the row is compared, since the label before it depends on the language. The
  // leading space matters: a row ending in "16" does not end in " 6".
  EXPECT_THAT(row->InfoText->text, ::testing::EndsWith(" 6"));
  // The row shows the pool of one member, 70, not the 420 of all six.
  EXPECT_THAT(ui->WarrOneInfoDic.at(WarrOneInfoTypeEnum::ChorusHP)->InfoText->text, ::testing::EndsWith(" 70"));
}

TEST_F(ChorusScene, MembersTakeTheMonstersHitsBeforeTheHeart) {
  StartFight();
  const int heart = BaseData::MidHeartNowNum;
  const int pools = PoolSum();
  // Stops on the first frame in which the sum is below its starting value, so the heart is
  // compared right after the first hit on the chorus.
  ASSERT_TRUE(RunUntil([&] { return PoolSum() < pools; }, 60 * 30)) << "no monster hit reached the chorus";
  EXPECT_EQ(BaseData::MidHeartNowNum, heart);
}

TEST_F(ChorusScene, AMemberSentBackFreesItsSlotForTheNextOne) {
  StartFight();
  ChorusPreControll* second = Members()[1];
  // Emptying the pool and calling BackThisChorus by hand gives the departure without waiting for a
  // monster's hit.
  second->ChorusHPNum = 0;
  second->BackThisChorus();
  EXPECT_EQ(BaseData::ChorusPreDic.Count(), 5u);
  ctl->GroudView->MainTheaterCtl->ChorusOneIn(0);
  // The newcomer is numbered on from the last member (4006 after 4005) but stands in the freed
  // second place, so key numbers follow creation while positions follow slots.
  EXPECT_THAT(BaseData::ChorusPreDic.Keys(), ::testing::ElementsAre("chorus-4000", "chorus-4006", "chorus-4002",
                                                                    "chorus-4003", "chorus-4004", "chorus-4005"));
  EXPECT_EQ(Members()[1]->ChorusSortID, 6);
}

TEST_F(ChorusScene, MoveLineMarkersLeaveWithTheirMembersAtTheFightsEnd) {
  StartFight(WarriorSkillEnum::BaoChorus10MoveLine);
  EXPECT_EQ(Markers(), 6);
  // Set only after the markers are counted, so the fight cannot be cut short before that check.
  BaseData::IsCheatAttack = true;
  ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == S::TurnDone; }, 60 * 60));
  EXPECT_TRUE(BaseData::ChorusPreDic.empty());
  EXPECT_EQ(Markers(), 0);
}

// Every formation through a whole fight in which members are knocked back: nothing the chorus
// code logs is a warning or an error (a missing figure only while the art is not built).
class EveryFormation : public ChorusScene, public ::testing::WithParamInterface<WarriorSkillEnum> {};

TEST_P(EveryFormation, RunsAWholeFightWithoutWarnings) {
  StartFight(GetParam());
  auto* monster = BaseData::MonsterObjectDic.First()->second.Get();
  ASSERT_NE(monster, nullptr);
  // Caps the health without raising it: 900 becomes 400, while 250 stays 250.
  monster->MonInfo->MonNowHP = std::min(monster->MonInfo->MonNowHP, 400);
  for (auto* m : Members()) m->ChorusHPNum = 6;  // knocked back by the first hits
  // Drops what the start of the fight logged, so only lines from here on are judged.
  log.Clear();
  ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == S::TurnDone || BaseData::MonsterKillNum > 0; }, 60 * 300));
  // Read before the further wait for TurnDone: by then the dictionary is expected to be empty, and
  // a count below six would prove nothing about members being knocked back.
  EXPECT_LT(Members().size(), 6u);  // some were knocked back
  ASSERT_TRUE(RunUntil([] { return BaseData::GroudState == S::TurnDone; }, 60 * 10));
  // Until the art is built into the mounted roots, the figures' own loading warnings are expected.
  const bool artBuilt = fs->Exists("Skeleton/chorus/plain/SkeletonData.json");
  std::vector<std::string> chorusWarnings;
  for (const engine::LogLine& line : log.Lines()) {
    if (line.level < engine::Log::Level::Warning) continue;
    // Leaving out the first letter matches both "Chorus" and "chorus", paths such as
    // "Skeleton/chorus/" included.
    const bool chorus = line.text.find("horus") != std::string::npos;
    const bool missingArt = line.text.find("figure failed to load") != std::string::npos ||
                            line.text.find("Skeleton/chorus/") != std::string::npos;
    if (chorus && (artBuilt || !missingArt)) chorusWarnings.push_back(line.text);
  }
  EXPECT_THAT(chorusWarnings, ::testing::IsEmpty());
  EXPECT_TRUE(BaseData::ChorusPreDic.empty());
  EXPECT_EQ(Markers(), 0);
}

// The enum's name becomes the test's suffix; gtest wants such names unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formations, EveryFormation,
                         ::testing::Values(WarriorSkillEnum::BaoChorus1Line, WarriorSkillEnum::BaoChorus2OneCircle,
                                           WarriorSkillEnum::BaoChorus3Tail, WarriorSkillEnum::BaoChorus4TwinLong,
                                           WarriorSkillEnum::BaoChorus5HeLong, WarriorSkillEnum::BaoChorus6CheSiMen,
                                           WarriorSkillEnum::BaoChorus7KeyHead, WarriorSkillEnum::BaoChorus8Fence,
                                           WarriorSkillEnum::BaoChorus9HalfCircle,
                                           WarriorSkillEnum::BaoChorus10MoveLine),
                         [](const auto& info) { return EnumToString(info.param); });

TEST_F(ChorusScene, ACoreTakenShowsItsIconOnceThePauseButtonIsPressed) {
  StartFight();
  BaseData::GetNewCoreInst(*BaseData::GameCoreEffectBaseDic.at(CoreEffectEnum::DefenceUP50), -1);
  EXPECT_FALSE(ui->UpCoreBtn->interactable);  // nothing owned when the scene starts
  // Taking a core does not redraw the list by itself; the icon comes with the click on pause
  // below.
  EXPECT_EQ(ui->CoreListTran->ChildCount(), 0);
  engine::UiTestDriver driver(*world);
  ASSERT_TRUE(driver.Click("GameBaseUI/PauseBtn"));
  EXPECT_TRUE(BaseData::_TimeIsPause);
  ASSERT_EQ(ui->CoreListTran->ChildCount(), 1);
  EXPECT_EQ(ui->CoreListTran->Child(0)->Name(), "core-DefenceUP50");
  EXPECT_TRUE(ui->UpCoreBtn->interactable);
  ASSERT_TRUE(driver.Click("GameBaseUI/ContinueBtn"));
  EXPECT_FALSE(BaseData::_TimeIsPause);
  // The core is still owned here, so the button depends on the pause as well as on owning
  // something.
  EXPECT_FALSE(ui->UpCoreBtn->interactable);
}

}  // namespace
