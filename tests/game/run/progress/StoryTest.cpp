/*
 * Checks the story page as a small state machine, in which StoryPageIndex is the position and each
 * position has its set of active pictures. StartStory chooses the first position; after that
 * StepClock moves on by time and NextStoryPageBtn by hand, until a finished story hands over to
 * the win page probe. Tests compare the whole set of shown pictures, which catches one left on as
 * well as one missing. The time of the last step outlives StartStory, so when a story takes its
 * first step depends on what ran before it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "PageProbe.h"
#include "game/run/progress/GamePlayStoryControll.h"
#include "game/state/BaseData.h"

namespace {

using NodeRef = GamePlayStoryControll::NodeRef;

class StoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BaseData::MidHeartNowNum = 100;
    story = w.Node("Story")->AddComponent<GamePlayStoryControll>();
    story->GroudCtl = w.controller;
    // Pairs a short name with the member it fills, so one loop can create, wire and record every
    // picture. A picture missing here would stay unwired and never turn up in Shown.
    const std::pair<const char*, NodeRef GamePlayStoryControll::*> pages[] = {
        {"2", &GamePlayStoryControll::StoryPage2},         {"2_2", &GamePlayStoryControll::StoryPage2_2},
        {"2_2_1", &GamePlayStoryControll::StoryPage2_2_1}, {"2_2_2", &GamePlayStoryControll::StoryPage2_2_2},
        {"2_3", &GamePlayStoryControll::StoryPage2_3},     {"2_4", &GamePlayStoryControll::StoryPage2_4},
        {"3", &GamePlayStoryControll::StoryPage3},         {"3_1", &GamePlayStoryControll::StoryPage3_1},
        {"3_2", &GamePlayStoryControll::StoryPage3_2},     {"3_3_1", &GamePlayStoryControll::StoryPage3_3_1},
        {"3_3_2", &GamePlayStoryControll::StoryPage3_3_2}, {"3_3_3", &GamePlayStoryControll::StoryPage3_3_3},
        {"3_3_4", &GamePlayStoryControll::StoryPage3_3_4}, {"E1", &GamePlayStoryControll::StoryEndPage1},
        {"E2", &GamePlayStoryControll::StoryEndPage2},     {"E2_1", &GamePlayStoryControll::StoryEndPage2_1},
        {"E2_3", &GamePlayStoryControll::StoryEndPage2_3}, {"E2_4", &GamePlayStoryControll::StoryEndPage2_4},
        {"E2_5", &GamePlayStoryControll::StoryEndPage2_5},
    };
    for (const auto& [name, field] : pages) {
      engine::Node* n = w.Node(name);
      n->SetActive(true);  // StartStory must hide what an earlier story left shown
      story->*field = n;
      nodes[name] = n;
    }
  }

  std::set<std::string> Shown() const {
    std::set<std::string> out;
    for (const auto& [name, node] : nodes)
      if (node->ActiveSelf()) out.insert(name);
    return out;
  }

  // Runs the clock in 0.5 s frames until the position changes; returns the frames it took (0: none
  // within 20 s).
  int FramesToNextStep() {
    // Watches for any change instead of a given position, so a skipped or extra step shows up in
    // the caller's comparison.
    const int before = story->StoryPageIndex;
    for (int frame = 1; frame <= 40; ++frame) {
      story->StepClock(0.5f);
      if (story->StoryPageIndex != before) return frame;
    }
    return 0;
  }

  ProbeWorld w;
  GamePlayStoryControll* story = nullptr;
  std::map<std::string, engine::Node*> nodes;
};

TEST_F(StoryTest, EachStoryOpensOnItsFirstPicture) {
  struct Case {
    int pagenum, position;
    std::set<std::string> shown;
  };
  // No story belongs to 4: it must hide everything and set position 0, even straight after the end
  // page at 200.
  for (const Case& c : {Case{2, 10, {"2", "2_2"}}, Case{3, 50, {"3", "3_1"}}, Case{5, 100, {"E1"}},
                        Case{6, 200, {"E2", "E2_1"}}, Case{4, 0, {}}}) {
    SCOPED_TRACE(c.pagenum);
    for (auto& [name, node] : nodes) node->SetActive(true);
    story->StartStory(c.pagenum);
    EXPECT_EQ(story->StoryPageIndex, c.position);
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(StoryTest, TimedStepsRevealPartByPartAndStopAtTheLastOne) {
  struct Step {
    int position;
    std::set<std::string> shown;
  };
  struct Case {
    int pagenum;
    std::vector<Step> steps;
  };
  // Some pictures replace the one before and others are added: 2_2 gives way to 2_2_1 and then
  // 2_2_2, while 2_3 and 2_4 join what is already there. Positions 15 and 206 to 210 still count
  // as steps although the pictures stay the same.
  const std::vector<Case> cases = {
      {2,
       {{11, {"2", "2_2_1"}},
        {12, {"2", "2_2_2"}},
        {13, {"2", "2_2_2", "2_3"}},
        {14, {"2", "2_2_2", "2_3", "2_4"}},
        {15, {"2", "2_2_2", "2_3", "2_4"}}}},
      {3,
       {{51, {"3", "3_1", "3_2"}},
        {52, {"3", "3_1", "3_2", "3_3_1"}},
        {53, {"3", "3_1", "3_2", "3_3_2"}},
        {54, {"3", "3_1", "3_2", "3_3_3"}},
        {55, {"3", "3_1", "3_2", "3_3_4"}}}},
      // 202 is passed over at once.
      {6,
       {{201, {"E2", "E2_1"}},
        {203, {"E2", "E2_1", "E2_3"}},
        {204, {"E2", "E2_1", "E2_3", "E2_4"}},
        {205, {"E2", "E2_1", "E2_3", "E2_4", "E2_5"}},
        {206, {"E2", "E2_1", "E2_3", "E2_4", "E2_5"}},
        {207, {"E2", "E2_1", "E2_3", "E2_4", "E2_5"}},
        {208, {"E2", "E2_1", "E2_3", "E2_4", "E2_5"}},
        {209, {"E2", "E2_1", "E2_3", "E2_4", "E2_5"}},
        {210, {"E2", "E2_1", "E2_3", "E2_4", "E2_5"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pagenum);
    story->StartStory(c.pagenum);
    // The first step comes within 2.5 s of the start (the gap counts from the last step of any story).
    bool first = true;
    for (const Step& s : c.steps) {
      const int frames = FramesToNextStep();
      if (first) {
        // How soon the first step comes depends on how long ago the last one was: a fresh clock
        // needs all six frames, while a gap that has already passed needs just one.
        EXPECT_GE(frames, 1);
        EXPECT_LE(frames, 6);
      } else {
        // Five frames make exactly 2.5 s, which isn't yet past the gap; the sixth, at 3 s,
        // triggers the step.
        EXPECT_EQ(frames, 6) << "steps come just over 2.5 s apart";
      }
      first = false;
      EXPECT_EQ(story->StoryPageIndex, s.position);
      EXPECT_EQ(Shown(), s.shown) << "at " << s.position;
    }
    EXPECT_EQ(FramesToNextStep(), 0) << "no step after the last";
  }
  EXPECT_TRUE(w.winPage->calls.empty()) << "the timer never ends a story";
}

TEST_F(StoryTest, FirstEndPageWaitsForItsButton) {
  story->StartStory(5);
  // Position 100 has no timed step, so 20 s of frames leave it where it is. The button then leads
  // to the same position and pictures as StartStory(6).
  EXPECT_EQ(FramesToNextStep(), 0);
  story->NextStoryPageBtn();
  EXPECT_EQ(story->StoryPageIndex, 200);
  EXPECT_EQ(Shown(), (std::set<std::string>{"E2", "E2_1"}));
}

TEST_F(StoryTest, NextRevealsTheRestThenEnds) {
  struct Case {
    int pagenum;
    int timedSteps;  // steps the timer took before the press
    int positionAfterFirst;
    std::set<std::string> shown;
  };
  const std::set<std::string> all2 = {"2", "2_2_2", "2_3", "2_4"};
  const std::set<std::string> all3 = {"3", "3_1", "3_2", "3_3_4"};
  const std::set<std::string> allEnd = {"E2", "E2_1", "E2_3", "E2_4", "E2_5"};
  // A press shows the same pictures as the timer's last step but may stop at an earlier position:
  // story 2 at 14 instead of 15, the second end page at 205 instead of 210. The step counts start
  // it from different points; four steps into story 3, for instance, is position 54 with 3_3_3
  // showing.
  const std::vector<Case> cases = {
      {2, 0, 14, all2},
      {2, 1, 14, all2},
      {2, 3, 14, all2},
      // Whichever middle part of story 3 is showing gives way to the last one.
      {3, 0, 55, all3},
      {3, 1, 55, all3},
      {3, 2, 55, all3},
      {3, 3, 55, all3},
      {3, 4, 55, all3},
      {6, 0, 205, allEnd},
      {6, 2, 205, allEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pagenum << " after " << c.timedSteps);
    w.winPage->calls.clear();
    story->StartStory(c.pagenum);
    // Asserts each step, so that a stalled timer isn't mistaken for a fault in the button.
    for (int i = 0; i < c.timedSteps; ++i) ASSERT_GT(FramesToNextStep(), 0);
    story->NextStoryPageBtn();
    EXPECT_EQ(story->StoryPageIndex, c.positionAfterFirst);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_TRUE(w.winPage->calls.empty());
    // With everything revealed, the second press ends the story, and only this one calls the win
    // page.
    story->NextStoryPageBtn();
    EXPECT_EQ(w.winPage->calls, std::vector<std::string>{"InitWinBox"});
    // Stories 2 and 3 go back to no story; the second end page keeps its position.
    EXPECT_EQ(story->StoryPageIndex, c.pagenum == 6 ? 205 : 0);
  }
}

TEST_F(StoryTest, EndingWhileTheRunIsLostReturnsToTheLoseBox) {
  w.controller->IsGameOVer = true;
  BaseData::MidHeartNowNum = 0;
  story->StartStory(2);
  // The first press reveals the rest and the second ends the story; with the run lost, that end
  // must not set up the win page.
  story->NextStoryPageBtn();
  story->NextStoryPageBtn();
  EXPECT_EQ(w.winPage->calls, std::vector<std::string>{"ShowLoseBox"});
}

TEST_F(StoryTest, ClockBeforeAnyStoryLeavesTheLastStepTimeAlone) {
  story->StoryPageIndex = -1;
  // Ten frames of 0.5 s bring NowTime to 500, so the clock counts 100 units a second. It runs on
  // without a story, but no step is recorded.
  for (int i = 0; i < 10; ++i) story->StepClock(0.5f);
  EXPECT_EQ(story->LastStoryTime, 0);
  EXPECT_EQ(story->NowTime, 500);
  story->StartStory(2);
  // Adds a single unit, making 501. Measured from a last step at 0 the gap is long over, so the
  // story moves from 10 to 11 at once and 501 becomes the new last step time.
  story->StepClock(0.01f);
  EXPECT_EQ(story->StoryPageIndex, 11) << "the gap had long passed";
  EXPECT_EQ(story->LastStoryTime, 501);
}

}  // namespace
