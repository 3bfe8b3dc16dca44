/*
 * Plays a story as numbered positions, with StoryPageIndex saying how far it has come and its
 * number range saying which page is up. StartStory clears the display and hands over to a
 * ShowStory method, which sets the first position of its page. From there StepClock raises the
 * index and Reveal switches the nodes for the new position. NextStoryPageBtn works on the same
 * index: where parts are still to come it jumps to the full page, otherwise it moves on. EndStory
 * hides the view and passes control to the win page.
 */
#include "game/run/progress/GamePlayStoryControll.h"

#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"
#include "game/battle/controller/BallGroudBaseControll.h"
#include "game/display/GUIManager.h"
#include "game/display/GameUIController.h"
#include "game/run/progress/WinPageReturn.h"

namespace {

using NodeRef = GamePlayStoryControll::NodeRef;

void SetShown(std::initializer_list<const NodeRef*> nodes, bool shown) {
  for (const NodeRef* node : nodes)
    if (*node) (*node)->SetActive(shown);
}

// A step is due once the clock has moved more than this many units past the last one.
constexpr int kStepGap = 250;

// Positions from which the clock may take a step, so the last ones reached lie one above the
// ranges: 15, 55 and 210. Position 100 is outside, so the first end page waits for the button.
bool InTimedRange(int p) { return (p >= 10 && p <= 14) || (p >= 50 && p <= 54) || (p >= 200 && p <= 209); }

}  // namespace

void GamePlayStoryControll::StartStory(int pagenum) {
  engine::Log::Info("StartStory:" + std::to_string(pagenum));
  StoryPageIndex = 0;
  // Hiding everything first lets a story start over whatever an earlier one left shown. An
  // unlisted page number, such as 4, leaves these parts hidden at position 0, where the clock
  // reveals nothing.
  SetShown({&StoryPage2, &StoryPage2_2, &StoryPage2_2_1, &StoryPage2_2_2, &StoryPage2_3, &StoryPage2_4, &StoryPage3,
            &StoryPage3_1, &StoryPage3_2, &StoryPage3_3_1, &StoryPage3_3_2, &StoryPage3_3_3, &StoryPage3_3_4,
            &StoryEndPage1, &StoryEndPage2, &StoryEndPage2_1, &StoryEndPage2_3, &StoryEndPage2_4, &StoryEndPage2_5},
           false);
  switch (pagenum) {
    case 2: ShowStoryPage2(); break;
    case 3: ShowStoryPage3(); break;
    case 5: ShowStoryEndPage1(); break;
    case 6: ShowStoryEndPage2(); break;
    default: break;
  }
}

void GamePlayStoryControll::ShowStoryPage2() {
  StoryPageIndex = 10;
  SetShown({&StoryPage2, &StoryPage2_2}, true);
}

void GamePlayStoryControll::ShowStoryPage3() {
  StoryPageIndex = 50;
  SetShown({&StoryPage3, &StoryPage3_1}, true);
}

void GamePlayStoryControll::ShowStoryEndPage1() {
  StoryPageIndex = 100;
  SetShown({&StoryEndPage1}, true);
}

void GamePlayStoryControll::ShowStoryEndPage2() {
  StoryPageIndex = 200;
  SetShown({&StoryEndPage2, &StoryEndPage2_1}, true);
}

// Applies one position's change on top of what earlier positions left shown, so they must be
// passed in order. 15 and 206 to 210 have no case and leave the page as it is.
void GamePlayStoryControll::Reveal(int position) {
  switch (position) {
    case 11:
      SetShown({&StoryPage2_2}, false);
      SetShown({&StoryPage2_2_1}, true);
      break;
    case 12:
      SetShown({&StoryPage2_2_1}, false);
      SetShown({&StoryPage2_2_2}, true);
      break;
    case 13: SetShown({&StoryPage2_3}, true); break;
    case 14: SetShown({&StoryPage2_4}, true); break;
    case 51: SetShown({&StoryPage3_2}, true); break;
    case 52: SetShown({&StoryPage3_3_1}, true); break;
    case 53:
      SetShown({&StoryPage3_3_1}, false);
      SetShown({&StoryPage3_3_2}, true);
      break;
    case 54:
      SetShown({&StoryPage3_3_2}, false);
      SetShown({&StoryPage3_3_3}, true);
      break;
    case 55:
      SetShown({&StoryPage3_3_3}, false);
      SetShown({&StoryPage3_3_4}, true);
      break;
    case 201: SetShown({&StoryEndPage2_1}, true); break;
    // The index is moved inside the step, so it goes 201, 203, 204. The log line in StepClock has
    // already printed 202 by then.
    case 202:
      // The second end page has no part of its own at 202.
      StoryPageIndex = 203;
      SetShown({&StoryEndPage2_3}, true);
      break;
    case 204: SetShown({&StoryEndPage2_4}, true); break;
    case 205: SetShown({&StoryEndPage2_5}, true); break;
    default: break;
  }
}

void GamePlayStoryControll::StepClock(float dt) {
  CurrentTime += dt * TimeSpeed;
  NowTime = static_cast<int>(std::floor(CurrentTime));
  // At the default speed of 100 units a second the gap of 250 must be exceeded, so a step comes
  // after a little over 2.5 seconds. One call takes at most one step, however large dt is.
  if (NowTime - LastStoryTime <= kStepGap) return;
  if (StoryPageIndex < 0) return;
  if (InTimedRange(StoryPageIndex)) {
    StoryPageIndex += 1;
    engine::Log::Info("StoryPageIndex:" + std::to_string(StoryPageIndex));
    Reveal(StoryPageIndex);
  }
  // Moves on even when no step was taken, so time spent at an untimed position does not pile up
  // into a step.
  LastStoryTime = NowTime;
}

void GamePlayStoryControll::Update() { StepClock(GetWorld().Time().dt); }

void GamePlayStoryControll::NextStoryPageBtn() {
  const int p = StoryPageIndex;
  // Position 14 already shows the full page, so a press at 12 completes it and the next press, at
  // 14 or 15, takes the branch below and ends the story.
  if (p < 14) {
    SetShown({&StoryPage2_2, &StoryPage2_2_1}, false);
    SetShown({&StoryPage2_2_2, &StoryPage2_3, &StoryPage2_4}, true);
    StoryPageIndex = 14;
  } else if (p <= 49) {
    // 0 lies outside the timed ranges, so the clock reveals nothing more once the story is over.
    StoryPageIndex = 0;
    EndStory();
  } else if (p <= 54) {
    // Whichever of the three middle parts the timer reached gives way to the last one.
    SetShown({&StoryPage3_3_1, &StoryPage3_3_2, &StoryPage3_3_3}, false);
    SetShown({&StoryPage3_1, &StoryPage3_2, &StoryPage3_3_4}, true);
    StoryPageIndex = 55;
  } else if (p <= 99) {
    StoryPageIndex = 0;
    EndStory();
  } else if (p == 100) {
    StartStory(6);
  } else if (p <= 199) {
    // nothing between the end pages
  } else if (p <= 204) {
    SetShown({&StoryEndPage2_1, &StoryEndPage2_3, &StoryEndPage2_4, &StoryEndPage2_5}, true);
    StoryPageIndex = 205;
  } else {
    EndStory();
  }
}

// A missing controller is passed on as null, which ShowWinPage answers by doing nothing.
void GamePlayStoryControll::EndStory() {
  engine::Log::Info("EndStory");
  BallGroudBaseControll* controller = GroudCtl.Get();
  if (controller && controller->GameUICtl)
    controller->GameUICtl->HideUIPage(GUIManager::ViewCategory::GamePlay, GUIManager::VieName::GamePlayStoryView);
  win_page_return::ShowWinPage(controller);
}

void GamePlayStoryControll::Bind(engine::Binder<GamePlayStoryControll>& b) {
  using S = GamePlayStoryControll;
  b.Field("GroudCtl", &S::GroudCtl)
      .Field("StoryPage2", &S::StoryPage2)
      .Field("StoryPage2_2", &S::StoryPage2_2)
      .Field("StoryPage2_2_1", &S::StoryPage2_2_1)
      .Field("StoryPage2_2_2", &S::StoryPage2_2_2)
      .Field("StoryPage2_3", &S::StoryPage2_3)
      .Field("StoryPage2_4", &S::StoryPage2_4)
      .Field("StoryPage3", &S::StoryPage3)
      .Field("StoryPage3_1", &S::StoryPage3_1)
      .Field("StoryPage3_2", &S::StoryPage3_2)
      .Field("StoryPage3_3_1", &S::StoryPage3_3_1)
      .Field("StoryPage3_3_2", &S::StoryPage3_3_2)
      .Field("StoryPage3_3_3", &S::StoryPage3_3_3)
      .Field("StoryPage3_3_4", &S::StoryPage3_3_4)
      .Field("StoryEndPage1", &S::StoryEndPage1)
      .Field("StoryEndPage2", &S::StoryEndPage2)
      .Field("StoryEndPage2_1", &S::StoryEndPage2_1)
      .Field("StoryEndPage2_3", &S::StoryEndPage2_3)
      .Field("StoryEndPage2_4", &S::StoryEndPage2_4)
      .Field("StoryEndPage2_5", &S::StoryEndPage2_5)
      .Field("StoryPageIndex", &S::StoryPageIndex)
      .Field("LastStoryTime", &S::LastStoryTime)
      .Field("CurrentTime", &S::CurrentTime)
      .Field("NowTime", &S::NowTime)
      .Field("TimeSpeed", &S::TimeSpeed)
      .Method("StartStory", &S::StartStory)
      .Method("ShowStoryPage2", &S::ShowStoryPage2)
      .Method("ShowStoryPage3", &S::ShowStoryPage3)
      .Method("ShowStoryEndPage1", &S::ShowStoryEndPage1)
      .Method("ShowStoryEndPage2", &S::ShowStoryEndPage2)
      .Method("NextStoryPageBtn", &S::NextStoryPageBtn)
      .Method("EndStory", &S::EndStory);
}
