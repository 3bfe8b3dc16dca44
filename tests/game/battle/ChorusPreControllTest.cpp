/*
 * Drives chorus members over a hand-built stage and checks where each formation puts and moves
 * them, how their defence pool refills, and what they do when knocked back or leaving. A test
 * chooses the formation or the team's skill first, then creates a member, whose initialisation
 * reads the formation, and steps frames or calls its leave methods. Members share the stage, the
 * lead's card and static BaseData, so a later block in a test sees what earlier ones changed. Hits
 * on the monster arrive in the hits list of the base fixture.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "BattleFixture.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/WorldSprites.h"
#include "game/battle/actors/ChorusPreControll.h"
#include "game/battle/actors/MainTheaterControll.h"
#include "game/battle/actors/WarriorGroudControll.h"
#include "game/state/records/WarriorInstInfo.h"

namespace {

using engine::Vec3;
// Equals the default step of Frames, so a speed times kFrame is the distance covered in one frame.
constexpr float kFrame = 1.0f / 60;

// Adds to the battle world a lead card, a disabled stage and anchors at round coordinates, so that
// expected positions can be worked out by hand.
class ChorusTest : public BattleWorldTest {
 protected:
  void SetUp() override {
    BattleWorldTest::SetUp();
    lead = SeatLead("ZHA0001-B");
    stage = world->CreateNode("Stage")->AddComponent<MainTheaterControll>();
    stage->SetEnabled(false);
    stage->GroudCtl = controller;
    stage->ChorusFromPos = Anchor("ChorusFromPos", {-3, -1, 0});
    stage->ChorusToPos = Anchor("ChorusToPos", {3, 1, 0});
    stage->Type4EllipseCenter1 = Anchor("Ellipse1", {-2, 0, 0});
    stage->Type4EllipseCenter2 = Anchor("Ellipse2", {2, 0, 0});
    stage->MoveType9HalfCircleCenter = Anchor("HalfCircle", {0, 0, 0});
    stage->MoveType10MidCenter = Anchor("MoveLineMid", {0, 0, 0});
    // Each pair shares its x and differs in y, so index 2 leads from (-2, 2) to (-2, -2).
    for (int i = 0; i < 8; ++i) {
      stage->MoveType6FormPosList.push_back(Anchor("Form6-" + std::to_string(i), {-4.0f + i, 2, 0}));
      stage->MoveType6ToPosList.push_back(Anchor("To6-" + std::to_string(i), {-4.0f + i, -2, 0}));
    }
    // Nine points along the x axis from 0 to 4, half a unit apart.
    for (int i = 0; i < 9; ++i) stage->MoveType7VPosList.push_back(Anchor("V7-" + std::to_string(i), {0.5f * i, 0, 0}));
    view->MoveCircleCenter = Anchor("MoveCircleCenter", {1, 1, 0});
    view->FlyWarrPoemAttackTargetPos = Anchor("PoemTarget", {4, 0, 0});
    view->FlyMonAttackParent = Anchor("FlyMonAttackParent", {0, 0, 0});
    parent = world->CreateNode("ChorusParent");
  }

  // Creates a member the way the tests need it: the stage, both ids and the dictionary entry are
  // set before InitChorusPre, which places the member from them. The total id is 4000 plus the
  // sort id, so sort id 0 is stored as chorus-4000. The formation must already be chosen.
  ChorusPreControll& Member(int sortID, int kind = ChorusPreControll::kPlain, Vec3 at = {0.5f, 0.25f, 0}) {
    engine::Node* n = world->CreateNode("chorus-" + std::to_string(sortID), parent);
    n->SetWorldPosition(at);
    auto* m = n->AddComponent<ChorusPreControll>();
    m->MainTheaterCtl = stage;
    m->ChorusSortID = sortID;
    m->ChorusTotalSortID = 4000 + sortID;
    BaseData::ChorusPreDic.Set(ChorusPreControll::DicKey(m->ChorusTotalSortID), m);
    m->InitChorusPre(kind);
    return *m;
  }

  void Formation(WarriorSkillEnum f) { BaseData::BaoNowChorusType = f; }
  // Adds one more holder of the skill to the lead's own card.
  void TeamHolds(WarriorSkillEnum skill) { lead->WarrSkillTypeList.push_back(skill); }
  static Vec3 At(const ChorusPreControll& m) { return m.GetNode().WorldPosition(); }
  static float Dist(Vec3 a, Vec3 b) { return (a - b).Length(); }

  std::shared_ptr<WarrBaseInfo> lead;
  MainTheaterControll* stage = nullptr;
  engine::Node* parent = nullptr;
};

TEST_F(ChorusTest, MemberStartsWithAFullPoolAndShowsIt) {
  engine::Node* text = world->CreateNode("DefenceNumText");
  auto* label = text->AddComponent<engine::WorldText>();
  engine::Node* n = world->CreateNode("chorus-0", parent);
  auto* m = n->AddComponent<ChorusPreControll>();
  // Wired before InitChorusPre, so the label can show the starting pool without a frame being run.
  m->DefenceNumText = label;
  m->MainTheaterCtl = stage;
  m->InitChorusPre(0);
  EXPECT_EQ(m->ChorusHPNum, 70);  // the chorus lead's second number at level 0
  EXPECT_EQ(label->text, "70");
  EXPECT_TRUE(m->IsMove);
  EXPECT_EQ(m->IsStartAttack, 0);
  EXPECT_EQ(m->ChorusType, 51);
}

// Where each formation puts a member at creation, and where one frame later.
TEST_F(ChorusTest, FormationsStartAndMoveAsLaidOut) {
  {  // 52: created at radius 2 (MoveCircleRadius), circling at 2.5 from the first frame
    Formation(WarriorSkillEnum::BaoChorus2OneCircle);
    ChorusPreControll& m = Member(1);  // r = 2: angle 180
    EXPECT_LT(Dist(At(m), Vec3{3, 1, 0}), 1e-4f);
    Frames(1);
    // The first frame moves the member out to radius 2.5 and turns it by 40 degrees a second, from
    // 180 to about 180.67.
    EXPECT_NEAR(Dist(At(m), Vec3{1, 1, 0}), 2.5f, 1e-4f);
    EXPECT_NEAR(m.MoveCircleAngle, 180 + 40 * kFrame, 1e-3f);
  }
  {  // 53: a figure eight about the world origin, 1 to each side and 2 up and down
    Formation(WarriorSkillEnum::BaoChorus3Tail);
    ChorusPreControll& m = Member(3, 0, {5, 5, 0});  // r = 3: phase 1.5 pi
    // At creation the member is only shifted from its given place, by 1 in y and 0.3 in z. The
    // first frame then puts it on the curve.
    EXPECT_LT(Dist(At(m), Vec3{5, 6, 0.3f}), 1e-4f);
    Frames(1);
    // The phase grows by one radian a second. Just past 1.5 pi, sin(2t) is about -0.033 and 2
    // sin(t) about -2, so the member is near the bottom of the eight.
    const float t = 1.5f * 3.14159265f + kFrame;
    EXPECT_LT(Dist(At(m), Vec3{std::sin(2 * t), 2 * std::sin(t), 0}), 1e-3f);
  }
  {  // 54: even members round centre 1, odd round centre 2, radii 2 and 1
    Formation(WarriorSkillEnum::BaoChorus4TwinLong);
    ChorusPreControll& even = Member(0);
    ChorusPreControll& odd = Member(1);
    Frames(1);
    // Both turn 80 degrees a second, or 1.33 degrees in a frame. The even member is then at about
    // (0, 0.023) and the odd one at about (4, 0.023).
    const float a0 = 80 * kFrame * 3.14159265f / 180, a1 = (360 + 80 * kFrame - 360) * 3.14159265f / 180;
    EXPECT_LT(Dist(At(even), Vec3{-2 + 2 * std::cos(a0), std::sin(a0), 0}), 1e-3f);
    EXPECT_LT(Dist(At(odd), Vec3{2 + 2 * std::cos(a1), std::sin(a1), 0}), 1e-3f);  // r = 2: 360 wraps to 0
  }
  {  // 55 stays where it was created
    Formation(WarriorSkillEnum::BaoChorus5HeLong);
    ChorusPreControll& m = Member(0, 0, {1, 2, 0});
    Frames(3);
    EXPECT_EQ(At(m), (Vec3{1, 2, 0}));
  }
  {  // 56: from its place in the first list towards the same place in the second
    Formation(WarriorSkillEnum::BaoChorus6CheSiMen);
    // Sort id 10 wraps round the eight places to index 2.
    ChorusPreControll& m = Member(10);  // index 2
    EXPECT_EQ(At(m), (Vec3{-2, 2, 0}));
    EXPECT_EQ(m.currentTarget, (Vec3{-2, -2, 0}));
    Frames(1);
    EXPECT_NEAR(At(m).y, 2 - 1.8f * kFrame, 1e-4f);
  }
  {  // 59: on the half circle to the centre's right
    Formation(WarriorSkillEnum::BaoChorus9HalfCircle);
    ChorusPreControll& m = Member(1, 0, {0, 0, 0.7f});  // r = 2: 90 degrees, level with the centre
    // The half circle sets x and y, at radius 2.5, and keeps the member's own z of 0.7.
    EXPECT_LT(Dist(At(m), Vec3{2.5f, 0, 0.7f}), 1e-4f);
  }
}

TEST_F(ChorusTest, FenceRisesTurnsAtTheTopAndAddsOneStepAtTheBottom) {
  Formation(WarriorSkillEnum::BaoChorus8Fence);
  // One frame at 1.5 units a second adds 0.025, so 2.59 becomes 2.615 and passes the top.
  ChorusPreControll& m = Member(0, 0, {0, 2.59f, 0});
  Frames(1);  // reaches the top: turns down
  EXPECT_EQ(m.direction, -1);
  // The expected x is computed from the y actually reached, so the check does not depend on the
  // exact height of the turn.
  EXPECT_NEAR(At(m).x, std::sin(2 * At(m).y), 1e-5f);
  // Placed just above the bottom to skip the way down. The next frame gives -2.49 - 0.025 + 0.3 =
  // -2.215.
  m.GetNode().SetWorldPosition({0, -2.49f, 0});
  Frames(1);  // reaches the bottom: turns up and adds 0.3
  EXPECT_EQ(m.direction, 1);
  EXPECT_NEAR(At(m).y, -2.49f - 1.5f * kFrame + 0.3f, 1e-4f);
}

TEST_F(ChorusTest, HalfCircleSwingsBetweenTopAndBottom) {
  Formation(WarriorSkillEnum::BaoChorus9HalfCircle);
  ChorusPreControll& m = Member(3);  // r = 3: 135 degrees
  // Start values outside the angle's range, so the first frame replaces both.
  float lo = 1000, hi = -1000;
  for (int i = 0; i < 600; ++i) {
    Frames(1);
    lo = std::min(lo, m.HalfCircleNowAngle);
    hi = std::max(hi, m.HalfCircleNowAngle);
    EXPECT_GE(At(m).x, -1e-4f);  // never left of the centre
  }
  // Exact equality holds because the angle stops at its limits instead of overshooting by part of
  // a step.
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 180);
}

TEST_F(ChorusTest, KeyHeadWalksItsListDownThenUpWithAPauseAtEachEnd) {
  Formation(WarriorSkillEnum::BaoChorus7KeyHead);
  ChorusPreControll& m = Member(7);
  EXPECT_EQ(At(m), (Vec3{3.5f, 0, 0}));
  // Starts with the first target, 8, since the member is created at index 7. Twenty entries then
  // cover the way down to 0, back up to 8 and three steps down again.
  std::vector<int> visited{m.NextPosID};
  int pauses = 0;
  for (int i = 0; i < 900 && visited.size() < 20; ++i) {
    const int before = m.NextPosID;
    Frames(1);
    // A change of target is recorded. Otherwise a frame spent standing on either end point counts
    // towards the pause, so pauses is a number of frames.
    if (m.NextPosID != before) visited.push_back(m.NextPosID);
    else if (Dist(At(m), m.currentTarget) == 0 && (before == 0 || before == 8)) ++pauses;
  }
  EXPECT_THAT(visited, ::testing::ElementsAre(8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5));
  EXPECT_GE(pauses, 2);
}

TEST_F(ChorusTest, ShortAnchorListsWarnAndTheMemberStandsStill) {
  // Index 6 no longer exists in a list of five, nor index 3 in a list of two, although the other
  // list of that pair still has all eight places.
  stage->MoveType7VPosList.resize(5);
  stage->MoveType6ToPosList.resize(2);
  engine::LogCapture log;
  Formation(WarriorSkillEnum::BaoChorus7KeyHead);
  ChorusPreControll& key = Member(6, 0, {9, 9, 0});
  Formation(WarriorSkillEnum::BaoChorus6CheSiMen);
  ChorusPreControll& gate = Member(3, 0, {8, 8, 0});
  Frames(30);
  // One warning over thirty frames: it comes at creation and is not repeated on each step.
  EXPECT_EQ(log.Count("MoveType7VPosList"), 1);
  EXPECT_EQ(log.Count("MoveType6FormPosList"), 1);
  EXPECT_EQ(At(key), (Vec3{9, 9, 0}));
  EXPECT_EQ(At(gate), (Vec3{8, 8, 0}));
}

TEST_F(ChorusTest, MoveLineMembersOwnATopLevelMarkerThatLeavesWithThem) {
  Formation(WarriorSkillEnum::BaoChorus10MoveLine);
  std::vector<ChorusPreControll*> members;
  for (int i = 0; i < 10; ++i) members.push_back(&Member(i));
  auto markers = [&] {
    int n = 0;
    // Looks at root nodes only, so a marker parented to its member would not be counted.
    for (engine::Node* root : world->RootNodes()) n += root->Name() == ChorusPreControll::kMoveLineMarkerName;
    return n;
  };
  EXPECT_EQ(markers(), 10);
  // From + (To - From) / 4.01 x r, with r by sort id mod 8: the ninth and tenth start as the first two.
  EXPECT_EQ(members[8]->MoveType10BasePos->WorldPosition(), members[0]->MoveType10BasePos->WorldPosition());
  EXPECT_EQ(members[9]->MoveType10BasePos->WorldPosition(), members[1]->MoveType10BasePos->WorldPosition());
  // For the second member r is 2, which puts its marker at about (-0.007, -0.002), almost halfway
  // between the two corners.
  EXPECT_LT(Dist(members[1]->MoveType10BasePos->WorldPosition(), Vec3{-3 + 6 / 4.01f * 2, -1 + 2 / 4.01f * 2, 0}),
            1e-5f);
  EXPECT_EQ(members[1]->MoveType10BasePos->Parent(), nullptr);
  // Out to the middle, then back to its own marker.
  for (int i = 0; i < 400; ++i) Frames(1);
  EXPECT_TRUE(members[1]->HasTarget());

  // Both ways of leaving must take the marker along, which is why one member is hidden and the
  // other destroyed directly.
  members[0]->HideThisChorus();            // leaves by a knock-back
  world->Destroy(&members[1]->GetNode());  // cleared at a fight's end
  Frames(1);
  EXPECT_EQ(markers(), 8);
  for (int i = 2; i < 10; ++i) world->Destroy(&members[static_cast<std::size_t>(i)]->GetNode());
  Frames(1);
  EXPECT_EQ(markers(), 0);
}

TEST_F(ChorusTest, LineWalksBetweenTheTwoCorners) {
  Formation(WarriorSkillEnum::BaoChorus1Line);
  ChorusPreControll& m = Member(0, 0, {3, 0.9f, 0});
  EXPECT_EQ(m.currentTarget, (Vec3{3, 1, 0}));
  // At 0.033 units a frame the 0.1 is covered in three frames, and the fourth leaves room for the
  // turn.
  Frames(4);  // arrives at To (0.1 away at 2 units a second), turns to From
  EXPECT_EQ(m.currentTarget, (Vec3{-3, -1, 0}));
}

TEST_F(ChorusTest, GateFormationRefillsEachIntervalDuringTheFightOnly) {
  Formation(WarriorSkillEnum::BaoChorus6CheSiMen);  // every 5 game seconds, 10 back
  ChorusPreControll& m = Member(0);
  m.ChorusHPNum = 45;
  BaseData::GroudState = GroudGameState::WarriorAttack;
  // Each 0.02 s frame is 2 ticks, so 800 ticks pass here. The refill stamp stays at 0 meanwhile,
  // and the first fighting frame refills at once.
  Frames(400, 0.02f);  // 8 s, not fighting yet
  EXPECT_EQ(m.ChorusHPNum, 45);
  BaseData::GroudState = GroudGameState::WarriorDoAttack;
  Frames(1, 0.02f);  // more than 500 ticks since the last refill stamp (0)
  EXPECT_EQ(m.ChorusHPNum, 55);
  // The wait must be longer than 500 ticks, not equal to it: 250 frames make exactly 500, and the
  // next frame refills.
  Frames(250, 0.02f);  // exactly 500 ticks later: not yet
  EXPECT_EQ(m.ChorusHPNum, 55);
  Frames(1, 0.02f);
  EXPECT_EQ(m.ChorusHPNum, 65);
  m.ChorusHPNum = 68;
  // 504 ticks since the last refill, enough for one more. 68 + 10 would be 78, so the cap shows.
  Frames(252, 0.02f);
  EXPECT_EQ(m.ChorusHPNum, 70);  // capped
  BaseData::_TimeIsPause = true;
  m.ChorusHPNum = 10;
  Frames(600, 0.02f);  // the game clock stands: no refill
  EXPECT_EQ(m.ChorusHPNum, 10);
}

TEST_F(ChorusTest, HealIsCutByTheMonsterAndNeverLowersOrOverfillsThePool) {
  MonsterInstInfo& mon = StandMonster();
  ChorusPreControll& m = Member(0);
  m.ChorusHPNum = 20;
  m.ChorusHealHP(100);
  EXPECT_EQ(m.ChorusHPNum, 70);  // capped at the maximum
  mon.AddOneAbility(MonsterAbilityEnum::DownRecoverDefenceAndCoreEffect);
  const int cut = BaseData::GetMonsterAbilityTerm(MonsterAbilityEnum::DownRecoverDefenceAndCoreEffect);
  ASSERT_GT(cut, 0);
  // The loop ends because each added ability raises the term, which the assertion above has shown
  // to be positive.
  while (BaseData::GetMonsterAbilityTerm(MonsterAbilityEnum::DownRecoverDefenceAndCoreEffect) <= 100)
    mon.AddOneAbility(MonsterAbilityEnum::DownRecoverDefenceAndCoreEffect);  // stacked past 100 %
  m.ChorusHPNum = 20;
  // With a cut of, say, 120 %, a heal of 30 would come out as -6. The pool must stay at 20 instead
  // of shrinking.
  m.ChorusHealHP(30);
  EXPECT_EQ(m.ChorusHPNum, 20);
}

TEST_F(ChorusTest, EmptiedMemberWithoutBoomLeavesAtOnceAndItsSlotIsReused) {
  ChorusPreControll& a = Member(0);
  Member(1);
  Member(2);
  a.ChorusHPNum = 0;
  a.BackThisChorus();
  EXPECT_FALSE(BaseData::ChorusPreDic.ContainsKey("chorus-4000"));
  EXPECT_TRUE(a.GetNode().IsDestroyed());
  Member(3);
  // Keys come in slot order, not in order of insertion: the fourth member takes the slot the first
  // one freed and is listed first.
  EXPECT_THAT(BaseData::ChorusPreDic.Keys(), ::testing::ElementsAre("chorus-4003", "chorus-4001", "chorus-4002"));
}

TEST_F(ChorusTest, BoomMemberFliesAtTheMonsterHitsOncePerHolderThenLeaves) {
  StandMonster();
  TeamHolds(WarriorSkillEnum::ChorusBackBoom);
  ChorusPreControll& m = Member(0);
  m.BackThisChorus();
  EXPECT_EQ(m.IsStartAttack, 1);
  EXPECT_FALSE(m.IsMove);
  // A flying member keeps its dictionary entry until it has hit and left.
  EXPECT_TRUE(BaseData::ChorusPreDic.ContainsKey("chorus-4000"));
  m.BackThisChorus();  // a second knock-back while flying does nothing
  // After one second it is still on its way. Two more seconds bring the single hit, one because
  // the skill was added once.
  Frames(60);
  EXPECT_TRUE(hits.empty());
  Frames(120);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].num, 30);
  EXPECT_EQ(hits[0].hurtType, 2);
  EXPECT_EQ(hits[0].type, DamageTypeEnum::Chorus);
  // The hit is credited to the lead, although a chorus member dealt it.
  EXPECT_EQ(hits[0].warrID, "ZHA0001-B");
  EXPECT_FALSE(BaseData::ChorusPreDic.ContainsKey("chorus-4000"));
}

TEST_F(ChorusTest, BoomWithNoMonsterLeftSkipsTheHitAndStillLeaves) {
  TeamHolds(WarriorSkillEnum::ChorusBackBoom);
  ChorusPreControll& m = Member(0);
  m.BackThisChorus();
  // The flight runs its course without a target, and the entry is gone once it ends.
  Frames(200);
  EXPECT_TRUE(hits.empty());
  EXPECT_TRUE(BaseData::ChorusPreDic.empty());
}

TEST_F(ChorusTest, ClearDestroysTheMonstersCharactersInTheAir) {
  StandMonster();
  TeamHolds(WarriorSkillEnum::ChorusBackClear);
  engine::Node* air = view->FlyMonAttackParent.Get();
  for (int i = 0; i < 3; ++i) world->CreateNode("monsterSingeAttack", air);
  world->CreateNode("monsterPoemAttack", air);
  Member(0).BackThisChorus();
  // Characters are picked by node name, so the poem node stays. The others are gone from the
  // parent at once, without a frame.
  EXPECT_EQ(air->ChildCount(), 1);
  EXPECT_TRUE(hits.empty());  // damage only with the limao opera active
}

TEST_F(ChorusTest, ClearUnderLiMaoHitsTheMonsterForEachCharacterOnlyWithALeadStanding) {
  StandMonster();
  TeamHolds(WarriorSkillEnum::ChorusBackClear);
  BaseData::NowGameIsActiveOpear = GameWarrOpearEnum::limao;
  engine::Node* air = view->FlyMonAttackParent.Get();
  // Called once for each half of the test, as the first clearing empties the air.
  auto threeInTheAir = [&] {
    for (int i = 0; i < 3; ++i) world->CreateNode("monsterSingeAttack", air);
  };
  threeInTheAir();
  engine::LogCapture log;
  Member(0).BackThisChorus();  // no lead on the stage: the characters go, nothing is dealt
  EXPECT_EQ(air->ChildCount(), 0);
  EXPECT_TRUE(hits.empty());
  EXPECT_TRUE(log.Contains("ChorusBackClear: no lead on the stage"));

  BaseData::WarrHaveCardDic.Set(lead->uniqueID, lead);
  auto* warrior = world->CreateNode("lead")->AddComponent<WarriorGroudControll>();
  // Disabled, so the warrior only supplies its attack value and runs no flow of its own.
  warrior->SetEnabled(false);
  warrior->WarrInfo = std::make_shared<WarriorInstInfo>();
  warrior->WarrInfo->InitWarrInst(*lead);
  BaseData::GameDpsWarrInst = warrior;
  threeInTheAir();
  Member(1).BackThisChorus();
  ASSERT_EQ(hits.size(), 1u);
  // Three characters give one hit of three times the lead's attack, not three separate hits.
  EXPECT_EQ(hits[0].num, 3 * warrior->WarrInfo->TotalAttack());
  EXPECT_EQ(hits[0].type, DamageTypeEnum::Chorus);
}

TEST_F(ChorusTest, WithoutABattleControllerMembersThatNeedTheViewWarnAndStandStill) {
  // The view's node still exists, but members reach it through the controller, so removing the
  // controller is enough to cut them off.
  world->Destroy(&controller->GetNode());
  Frames(1);
  engine::LogCapture log;
  Formation(WarriorSkillEnum::BaoChorus2OneCircle);
  ChorusPreControll& m = Member(0, 0, {7, 7, 0});
  Frames(10);
  EXPECT_TRUE(log.Contains("MoveCircleCenter"));
  EXPECT_EQ(At(m), (Vec3{7, 7, 0}));
  TeamHolds(WarriorSkillEnum::ChorusBackClear);
  m.BackThisChorus();
  EXPECT_TRUE(log.Contains("ChorusBackClear: no battle view"));
  // The failed skill does not hold the member back: it still leaves the dictionary.
  EXPECT_TRUE(BaseData::ChorusPreDic.empty());
}

TEST_F(ChorusTest, KnockBackSkillsThatNeedAMonsterOrALeadWarnAndCarryOn) {
  TeamHolds(WarriorSkillEnum::ChorusBackHeal);
  engine::LogCapture log;
  Member(0).BackThisChorus();
  EXPECT_TRUE(log.Contains("ChorusBackHeal: no monster stands"));
  EXPECT_TRUE(BaseData::ChorusPreDic.empty());

  MonsterInstInfo& mon = StandMonster();
  Member(1).BackThisChorus();
  ASSERT_EQ(mon.BadBuffList.size(), 1u);
  EXPECT_EQ(mon.BadBuffList[0].buff, GameMonsterBuffEnum::B_Weak);
  // The source is named by the member's sort id, 1, and not by its total id, 4001.
  EXPECT_EQ(mon.BadBuffList[0].fromID, "Chorus-1");
}

TEST_F(ChorusTest, LeaveEffectsByFormation) {
  MonsterInstInfo& mon = StandMonster();
  {  // 57: every leaving member adds attack to the lead's card, for the run
    Formation(WarriorSkillEnum::BaoChorus7KeyHead);
    // Read before anyone leaves; each of the two members adds 1 to it.
    const int before = lead->BaseAttack;
    Member(0).HideThisChorus();
    Member(1).HideThisChorus();
    EXPECT_EQ(lead->BaseAttack, before + 2);
  }
  {  // 58: the pool maximum rises for members from then on
    Formation(WarriorSkillEnum::BaoChorus8Fence);
    Member(2).HideThisChorus();
    EXPECT_EQ(BaseData::ChorusDefenceChangeNum, 3);
    // The shared change of 3 is added to the base pool of 70 when a new member is created.
    EXPECT_EQ(Member(3).ChorusHPNum, 73);
  }
  {  // 59: the monster's next attack comes 300 ticks later
    Formation(WarriorSkillEnum::BaoChorus9HalfCircle);
    mon.LastAttackTime = 50;
    Member(4).HideThisChorus();
    EXPECT_EQ(mon.LastAttackTime, 350);
  }
  {  // 55: each member gives a stack of the formation's debuff and takes it back when it leaves
    Formation(WarriorSkillEnum::BaoChorus5HeLong);
    ChorusPreControll& a = Member(5);
    Member(6);
    // Two members of this formation stand, so the debuff carries two stacks until one of them
    // leaves.
    ASSERT_FALSE(mon.BadBuffList.empty());
    EXPECT_EQ(mon.BadBuffList.back().buff, GameMonsterBuffEnum::B_Vulnerability);
    EXPECT_EQ(mon.BadBuffList.back().stacks, 2);
    a.HideThisChorus();
    EXPECT_EQ(mon.BadBuffList.back().stacks, 1);
  }
  {  // with no monster standing the lookups fail, are logged, and the member still leaves
    // Releases the record mon refers to, so mon must not be used after this line.
    MonsterLeaves();
    engine::LogCapture log;
    Formation(WarriorSkillEnum::BaoChorus9HalfCircle);
    ChorusPreControll& m = Member(7);
    m.HideThisChorus();
    EXPECT_TRUE(m.GetNode().IsDestroyed());
    EXPECT_TRUE(log.Contains("BaoChorus9HalfCircle: no monster"));
  }
}

TEST_F(ChorusTest, FigureThatFailsToLoadWarnsAndTheMemberStays) {
  engine::Node* n = world->CreateNode("chorus-0", parent);
  engine::Node* figure = world->CreateNode("Figure", n);
  auto* ske = figure->AddComponent<engine::SkeletonAnimation>();
  auto* m = n->AddComponent<ChorusPreControll>();
  m->skeleton = ske;
  // The red kind takes its figure from this path, which does not exist, so loading fails inside
  // InitChorusPre.
  m->redSkeleton = "Skeleton/no/such/SkeletonData";
  m->MainTheaterCtl = stage;
  engine::LogCapture log;
  m->InitChorusPre(ChorusPreControll::kRed);
  EXPECT_TRUE(log.Contains("figure failed to load"));
  EXPECT_FALSE(n->IsDestroyed());
  Frames(3);
  // The member still received its full pool, so a failed figure costs only its looks.
  EXPECT_EQ(m->ChorusHPNum, 70);
}

}  // namespace
